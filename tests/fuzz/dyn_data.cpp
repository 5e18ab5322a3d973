// Feeds what libFuzzer makes up to the data that the server pushes while the game runs: patches to the rules and
// tables, the festivals and the news. runner.h tells how an input is read.
#include "core/io/compression.h"
#include "core/records/bson.h"
#include "data/loading/dyn_data_loader.h"
#include "data/rows/unit.h"
#include "fuzz/runner.h"
#include "support/data/test_data.h"

namespace velmor::fuzz {
namespace {

constexpr DynDataId kIds[] = {DynDataId::Game, DynDataId::Festival, DynDataId::FestivalNews};

Bytes Payload(std::string_view json) { return Deflate(Bson::Dump(Json::Parse(json))); }

const Bytes& SeedFor(uint8_t choice) {
  static const Bytes patch = Payload(R"({"GameRule": {"NewsSlotCount": 5, "GoldMax": 1000},
      "TipTable": [{"Id": 820001, "TipText": "Hello"}], "UnitTable_Status": [{"Id": 200001, "Hp": 5}]})");
  static const Bytes events = Payload(R"([
      {"Id": 1, "Type": "News", "EndTime": "9000-01-01T00:00:00", "Countries": ["All"]},
      {"Id": 2, "Type": "Notification", "EndTime": "9000-01-01T00:00:00", "Countries": ["KR"]}])");
  return choice % 3 == 0 ? patch : events;
}

void Decode(uint8_t choice, const Bytes& input) {
  // The tables start empty for every input, so that one input never depends on those before it.
  TestData data;
  data.Table<Unit>(R"([{"Id": 200001, "Name": "Wren"}])");
  DynDataLoader().OnDataReady(kIds[choice % 3], input);
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
