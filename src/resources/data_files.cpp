/*
 * Reads tables as text, decrypts them, and passes them to a `DataLoader` or straight to the code
 * that installs them. Two readers differ only in their source, bundle or built-in folder, and
 * `MakeLoader` wraps either one. Missing text is passed along as none, up to the point where a
 * loader or a guard deals with it.
 */
#include "resources/data_files.h"

#include "battle/skills/status/crowd_control_state.h"
#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/guard.h"
#include "core/log.h"
#include "engine/scene/asset_source.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/resource_category.h"

namespace velmor::DataFiles {
namespace {

constexpr Logger kLog("ResourceManager");

using Text = std::optional<std::string>;

Text Decrypted(const Text& text) {
  return text ? AesEncryptor::AesDecrypt(*text, G::Passphrases().TableDataAesKey) : std::nullopt;
}

Text ReadBundledTable(const std::string& name) {
  return LoadFileFromAssetBundle("tables", name + ".json", Cipher::Encrypted);
}

Text ReadBuiltInTable(const std::string& name) { return Decrypted(LoadFileFromResources("Tables/" + name + ".json")); }

// Both lambdas outlive this call. `purpose` is captured as a view, so its characters must live as
// long as the loader; the callers here pass string literals.
DataLoader MakeLoader(Text (*read)(const std::string&), std::string_view purpose) {
  DataLoader loader;
  loader.OnLoad = [read](const std::string& name) {
    Text text = read(name);
    // A missing table becomes an empty `DocumentData` here rather than an exception.
    return text ? DocumentData(std::move(*text)) : DocumentData();
  };
  loader.OnError = [purpose](const std::string& name, const std::exception& error) {
    kLog.GameErrorFormat(purpose, "DataLoader exception.", "DataName={0}, Error={1}", name, error.what());
  };
  return loader;
}

bool LoadClientOnlyTable(const std::string& name, const std::function<void(std::string_view)>& install) {
  return RunGuarded("Loading " + name, [&] {
    const Text text = ReadBundledTable(name);
    // Thrown inside the guard, so that missing text and an error from `install` take the same way
    // out.
    if (!text) throw ContentError("it is missing or cannot be decrypted");
    install(*text);
  });
}

enum class TableSet { All, Tutorial };

// A loader built here lives as long as its load.
ValueTask<bool> ProcessLoadWith(std::optional<Ref<DataLoader>> given, TableSet tables) {
  DataLoader built;
  if (!given) built = BuildDataLoader();
  // A loader that was given but is already gone means false; it is not replaced by a new one.
  if (given && !*given) co_return false;
  DataLoader& loader = given ? **given : built;
  co_return co_await (tables == TableSet::All ? loader.LoadAsync() : loader.LoadTutorialDataAsync()) == true;
}

}  // namespace

Text LoadFileFromAssetBundle(const std::string& bundleName, const std::string& assetName, Cipher cipher) {
  Text text = G::AssetBundleManager().LoadAsset(bundleName, assetName);
  return cipher == Cipher::Encrypted ? Decrypted(text) : text;
}

Text LoadFileFromResources(const std::string& fileName) { return G::Assets().Read(fileName); }

DataLoader BuildDataLoader() { return MakeLoader(ReadBundledTable, "ProcessLoadGameData"); }

ValueTask<bool> ProcessLoadTableData(std::optional<Ref<DataLoader>> loader) {
  return ProcessLoadWith(loader, TableSet::All);
}

ValueTask<bool> ProcessLoadTutorialTableData(std::optional<Ref<DataLoader>> loader) {
  return ProcessLoadWith(loader, TableSet::Tutorial);
}

bool LoadGameData() { return BuildDataLoader().Load(); }

void LoadTableDataInResources() { MakeLoader(ReadBuiltInTable, "LoadGameDataInResources").LoadInResources(); }

bool LoadClientOnlyTables() {
  // The second table is tried only when the first has loaded, because `&&` stops at the first
  // false.
  return LoadClientOnlyTable("ResourceCategoryTable",
                             [](std::string_view text) { G::ResourceCategories().Load(text); }) &&
         LoadClientOnlyTable("CrowdControlStateTable", CrowdControlState::Load);
}

}  // namespace velmor::DataFiles
