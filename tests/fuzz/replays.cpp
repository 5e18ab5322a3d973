// Feeds what libFuzzer makes up to the reader of replay files, which other players share, and plays what it accepts
// for a while, as the replay scene would: a file that passes the reader's checks must not break the battle. runner.h
// tells how an input is read. Choice 0 is a whole file; choice 1 is the document inside the zlib stream, which edits
// would otherwise nearly always spoil at the stream's checksum.
#include "battle/simulation/room/offline_command_channel.h"
#include "battle_ui/flow/loading/battle_loader.h"
#include "battle_ui/replay/playback/replay_game_controller.h"
#include "battle_ui/replay/store/replay_context.h"
#include "battle_ui/replay/store/replay_file.h"
#include "core/events/event_system.h"
#include "core/io/compression.h"
#include "core/io/file.h"
#include "data/rules/game_rule.h"
#include "engine/scene/asset_source.h"
#include "fuzz/runner.h"
#include "model/player_state.h"
#include "protocol/room/room_messages.h"
#include "support/battle/starter_battles.h"
#include "support/core/content_folders.h"

namespace velmor::fuzz {
namespace {

// Long enough for both sides to have spawned champions and cast spells, short enough for many runs a second.
constexpr float kRecordedSeconds = 18;
// The replay's start, with its walk along the lane, comes before its first tick.
constexpr float kPlayedSeconds = kRecordedSeconds + 10;

// The maps, which the reader loads by name to check a replay's teams against.
class MapFiles final : public AssetSource {
 public:
  std::optional<std::string> Read(std::string_view file) override {
    constexpr std::string_view kFolder = "Map/";
    if (!file.starts_with(kFolder)) return std::nullopt;
    return ReadFileText(SourceFolder() / "content/templates/Map" / file.substr(kFolder.size()));
  }
};

struct Playground {
  StarterBattleContent Content;
  Service<EventSystem> Events;
  Service<PlayerState> Player;
  Service<MapFiles, AssetSource> Maps;
};

Playground& World() {
  static Playground world;
  return world;
}

class Recorder final : public GameControlListener {
 public:
  ReplayMessageList Messages;

  void AddReplayMessage(const RoomMessagePtr& message) override { Messages.push_back(message); }
};

// The first seconds of a bot battle, recorded as the battle scene records one, with its end and its result.
ReplayMessageList RecordBattle() {
  staged::Options options = World().Content.DrawBattle(1);
  StagedBattle battle(std::move(options));
  Recorder recorder;
  battle.AddListener(recorder);
  battle.Start();
  battle.RunSeconds(kRecordedSeconds);
  battle.RemoveListener(recorder);

  auto finish = std::make_shared<RbFinishGame>();
  finish->ExecutionTick = battle.Clock.GameControlTick + 1;
  finish->WinnerSide = TeamSide::PlayerLeft;
  finish->EndType = BattleEndType::SummonerDead;
  finish->MapName = battle.Context.MapObjectName;
  recorder.Messages.push_back(finish);

  auto result = std::make_shared<PcGameResult>();
  result->GameModeType = battle.Context.GameMode;
  result->BattleRecord = BattleRecord{.GameMode = battle.Context.GameMode,
                                      .TeamDatas = battle.Context.TeamDatas,
                                      .WinnerSide = TeamSide::PlayerLeft,
                                      .RandomSeed = battle.Context.RandomSeed,
                                      .Version = GameRule::ReplayFileVersion,
                                      .MapName = battle.Context.MapObjectName};
  recorder.Messages.push_back(result);
  return recorder.Messages;
}

const Bytes& SeedFor(uint8_t choice) {
  static const Bytes file = ReplayFile::Encode(RecordBattle());
  static const Bytes document = Inflate(file, ReplayFile::kMaxInflatedSize);
  return choice % 2 == 0 ? file : document;
}

// As the replay scene sets the battle up and runs it, without a window.
void Play(const ReplayMessageList& messages) {
  GameContext context = MakeReplayContext(*ReplayFile::FindResult(messages)->BattleRecord);
  // The loading picks a map for a record that names none.
  if (context.MapObjectName.empty()) context.MapObjectName = GameRule::Data().SupportedMapTemplateNames.at(0);
  OfflineCommandChannel channel;
  BattleView view;
  DateTime now = DateTime::FromCalendar(2026, 1, 1);
  ReplayGameController battle({.Context = context,
                               .Map = BattleLoader::LoadMapDescription(context.MapObjectName),
                               .Channel = channel,
                               .View = view,
                               .ServiceNow = [&] { return now; }});
  battle.Init();
  battle.StartReplay(messages);
  staged::RunUntil(battle, now, [&] { return battle.IsBattleFinished(); }, kPlayedSeconds);
}

void Decode(uint8_t choice, const Bytes& input) {
  World();
  const std::optional<ReplayMessageList> messages = ReplayFile::Decode(choice % 2 == 0 ? input : Deflate(input));
  if (messages) Play(*messages);
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
