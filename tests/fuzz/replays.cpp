// Feeds what libFuzzer makes up to the reader of replay files, which other players share. runner.h tells how an input
// is read.
#include "battle_ui/replay/store/replay_file.h"
#include "fuzz/runner.h"
#include "protocol/room/room_messages.h"
#include "support/data/starter_data.h"

namespace velmor::fuzz {
namespace {

Bytes MakeReplay() {
  auto start = std::make_shared<RcStartGame>();
  start->StartTime = DateTime::FromCalendar(2017, 3, 4, 5, 6, 7, DateTimeKind::Utc);
  auto result = std::make_shared<PcGameResult>();
  result->GameModeType = GameModeType::Pvp;
  result->BattleRecord = BattleRecord{.GameMode = GameModeType::Pvp, .Version = 1, .MapName = "Map"};
  return ReplayFile::Encode({start, result});
}

const Bytes& SeedFor(uint8_t) {
  static const Bytes seed = MakeReplay();
  return seed;
}

void Decode(uint8_t, const Bytes& input) {
  static const StarterData data;
  static_cast<void>(ReplayFile::Decode(input));
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
