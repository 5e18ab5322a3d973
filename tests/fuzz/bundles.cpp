// Feeds what libFuzzer makes up to the readers of what the download server sends: the bundle list, and the archives
// themselves. runner.h tells how an input is read.
#include "fuzz/runner.h"
#include "pack/zip_writer.h"
#include "resources/bundles/asset_bundle.h"
#include "resources/bundles/bundle_list.h"

namespace velmor::fuzz {
namespace {

const std::string kEntries[] = {"ui/button.xml", "art/별.png", "empty"};

const Bytes& SeedFor(uint8_t choice) {
  static const Bytes list = ToBytes(R"({"BuildTime": "2017-03-04", "BuildTarget": "windows",
      "AssetBundleListVersion": 37, "TotalBundleSize": 300, "BundleList": [
      {"Name": "ui", "Version": 2, "Size": 100, "Crc": 5, "Hash": "ab", "Dependencies": []},
      {"Name": "art/units", "Version": 1, "Size": 200, "Crc": 6, "Hash": "cd", "Dependencies": ["ui"]}]})");
  static const Bytes archive = ToBytes(pack::WriteZip(
      {{kEntries[0], "<Button name=\"Ok\"/>"}, {kEntries[1], std::string(3000, 'x')}, {kEntries[2], ""}}));
  return choice % 2 == 0 ? list : archive;
}

void Decode(uint8_t choice, const Bytes& input) {
  if (choice % 2 == 0) return static_cast<void>(DeserializeAssetBundleListInfo(AsText(input)));
  const auto bundle = AssetBundle::Open(std::string(AsText(input)));
  if (!bundle) return;
  for (const std::string& name : kEntries) static_cast<void>(bundle->Read(name));
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
