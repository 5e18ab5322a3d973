#include "battle/simulation/control/game_control_listener.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/unit_object.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "battle_ui/replay/store/record_files.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/records/bson.h"
#include "core/time/frame_time.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "net/session/session.h"
#include "net/transport/communicator.h"
#include "protocol/messages/matching.h"
#include "support/battle_ui/notice_columns.h"
#include "support/core/bson_elements.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/online_game_test.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using namespace BattleSteps;

// What a battle and its replay must agree on at the moment that it ends.
class EndWatcher final : public GameControlListener {
 public:
  explicit EndWatcher(GameController& battle) : _battle(&battle) { battle.AddListener(*this); }
  ~EndWatcher() override {
    if (_battle) _battle->RemoveListener(*this);
  }

  std::optional<uint64_t> Fingerprint;

  void OnBattleFinished() override {
    uint64_t hash = static_cast<uint64_t>(_battle->Clock.GameControlTick);
    _battle->Units.ForEach([&](const UnitObject& unit) {
      hash = (hash ^ static_cast<uint64_t>(unit.TableId)) * 0x100000001b3;
      hash = (hash ^ static_cast<uint64_t>(unit.Hp)) * 0x100000001b3;
    });
    Fingerprint = hash;
  }

 private:
  Ref<GameController> _battle;
};

const char* BannerOf(GameResult result) {
  return result == GameResult::Victory ? "Victory" : result == GameResult::Defeat ? "Defeat" : "Draw";
}

// The same recording with one text of it changed, as a hostile file could have it.
Bytes Rewritten(const ReplayMessageList& messages, std::string_view from, std::string_view to) {
  std::string text = Bson::Parse(Inflate(ReplayFile::Encode(messages)), Bson::Root::Array).Dump();
  text.replace(text.find(from), from.size(), to);
  return Deflate(Bson::Dump(Json::Parse(text)));
}

class ReplayTest : public OnlineGameTest {
 protected:
  void SetUp() override { StartOnline(); }

  void SetSpeed(std::string_view speed) {
    while (TextOf("SpeedButton/Text") != speed) Tap("SpeedButton");
    EXPECT_FLOAT_EQ(G::Time().TimeScale, std::stof(std::string(speed.substr(1))));
  }

  // Watches the replay that is on the screen to its end, at the speed that the label shows.
  uint64_t WatchToTheEnd(std::string_view speed) {
    WaitForStart(*this);
    EndWatcher watcher(Battle());
    SetSpeed(speed);
    WaitForResult(*this, kWholeBattle);
    EXPECT_FLOAT_EQ(G::Time().TimeScale, 1);
    return watcher.Fingerprint.value_or(0);
  }
};

TEST_F(ReplayTest, ARankedBattlePlaysBackFromTheLogToTheSameEndAtEverySpeedAndAgain) {
  WaitAndTap("StartButton");
  WaitForStart(*this);
  EndWatcher live(Battle());
  StartAutoPlay();
  WaitForResult(*this, kWholeBattle);
  ASSERT_TRUE(live.Fingerprint);
  Wait(3);
  Screenshot("battle_result_ranked");
  GoHome(*this);

  ASSERT_THAT(G::BattleRecordContext().BattleRecords, testing::Not(testing::IsEmpty()));
  const BattleRecord record = G::BattleRecordContext().BattleRecords.front();
  const GameResult result = GameRule::GetGameResult(record.WinnerSide, TeamOf(record.TeamDatas, G::Uid()).Side);
  Open("BattleLogDialog");
  Wait(0.5f);
  Screenshot("battle_log");
  EXPECT_EQ(TextOf("BattleLogSlot/ResultText"), Nls::Str(result == GameResult::Victory  ? "VICTORY"
                                                         : result == GameResult::Defeat ? "DEFEAT"
                                                                                        : "DRAW"));
  WaitAndTap("BattleLogSlot/ReplayButton");
  WaitFor("GameLoadingDialog");
  Wait(1.2f);
  Screenshot("replay_loading");

  // Paused, nothing moves on.
  WaitForStart(*this);
  Wait(2);
  Screenshot("replay_running");
  // Both sides' notices run down the edges here, and leave every base in sight.
  for (const StructureMark& mark : StructureMarks(Battle(), *BattleVisuals::Current())) {
    for (const bool isLocalSide : {true, false})
      EXPECT_FALSE(NoticeColumn(isLocalSide).Contains(Vec2(ScreenToCanvas(mark.OnScreen)))) << mark.Name;
  }
  Tap("PauseButton");
  EXPECT_TRUE(Sees("PlayButton"));
  EXPECT_FALSE(Sees("PauseButton"));
  const int pausedAt = Battle().Clock.GameControlTick;
  Wait(1);
  EXPECT_EQ(Battle().Clock.GameControlTick, pausedAt);
  Tap("PlayButton");
  EXPECT_TRUE(Sees("PauseButton"));

  for (std::string_view speed : {"x1", "x2", "x4"}) {
    SCOPED_TRACE(speed);
    if (speed != "x1") {
      const Task running = G::AppTasks().Start(RunForAWhile());
      WaitAndTap("PlayAgainButton");
      // The result fades out under the loading dialog. What the application ran for the run before has stopped.
      EXPECT_TRUE(Sees("GameResultDialog"));
      EXPECT_EQ(running.Status(), TaskStatus::Stopped);
      WaitFor("GameLoadingDialog");
      WaitForStart(*this);
      EXPECT_EQ(TextOf("SpeedButton/Text"), "x1");
    }
    EXPECT_EQ(WatchToTheEnd(speed), *live.Fingerprint);
    EXPECT_TRUE(Sees(BannerOf(result)));
    EXPECT_TRUE(G::GameContext().IsReplay);
    if (speed == "x4") Screenshot("replay_result");
  }

  // Back to where the replay was started.
  Back();
  WaitForScene("MainScene");
  WaitFor("BattleLogDialog");
  EXPECT_FALSE(G::GameContext().IsReplay);

  // The file that was played is a replay; the same naming a class that is no message, or without its record, is not.
  std::optional<ReplayMessageList> messages = ReplayFile::Read(RecordFiles::GetReplayDataPath(record));
  ASSERT_TRUE(messages);
  EXPECT_TRUE(ReplayFile::Decode(ReplayFile::Encode(*messages)));
  EXPECT_FALSE(ReplayFile::Decode(
      Rewritten(*messages, "GameCommon.Message.RcStartGame, velmor", "GameCommon.Message.UserData, velmor")));
  ReplayMessageList recordless = *messages;
  for (auto& message : recordless) {
    if (const auto* result = dynamic_cast<const PcGameResult*>(message.get())) {
      auto copy = std::make_shared<PcGameResult>(*result);
      copy->BattleRecord.reset();
      message = copy;
    }
  }
  EXPECT_FALSE(ReplayFile::Decode(ReplayFile::Encode(recordless)));

  // A file that an earlier build wrote, with the integers that fit in 32 bits as narrow ones, plays to the same end.
  const std::filesystem::path file = RecordFiles::GetReplayDataPath(record);
  WriteFileAtomically(file, Deflate(WithNarrowIntegers(Inflate(ReadFileBytes(file).value()))));
  WaitAndTap("BattleLogSlot/ReplayButton");
  EXPECT_EQ(WatchToTheEnd("x4"), *live.Fingerprint);
  Back();
  WaitFor("BattleLogDialog");

  // The stop button leaves at once, at normal speed and as no replay, for where the replay was started.
  WaitAndTap("BattleLogSlot/ReplayButton");
  WaitForStart(*this);
  SetSpeed("x4");
  Tap("StopButton");
  EXPECT_FLOAT_EQ(G::Time().TimeScale, 1);
  EXPECT_FALSE(G::GameContext().IsReplay);
  WaitForScene("MainScene");
  WaitFor("BattleLogDialog");

  // A session that ends under a fast replay leaves the clock at its pace for the title.
  WaitAndTap("BattleLogSlot/ReplayButton");
  WaitForStart(*this);
  SetSpeed("x4");
  G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; });
  EXPECT_FLOAT_EQ(G::Time().TimeScale, 1);
  EXPECT_FALSE(G::GameContext().IsReplay);
}

}  // namespace
}  // namespace velmor
