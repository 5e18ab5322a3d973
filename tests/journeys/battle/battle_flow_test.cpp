#include "app/application_component.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "battle_ui/flow/reports/battle_info_collector.h"
#include "battle_ui/flow/reports/battle_quests.h"
#include "battle_ui/flow/result/game_result_dialog.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/text/format.h"
#include "core/time/clock.h"
#include "data/rows/campaign.h"
#include "data/rows/player_icon.h"
#include "data/rows/quest.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "engine/system/screen.h"
#include "model/rules/decks.h"
#include "net/room/room_events.h"
#include "net/session/session.h"
#include "protocol/messages/user.h"
#include "protocol/room/room_messages.h"
#include "resources/resource_manager.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/rooms.h"
#include "support/net/server/link.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

using namespace BattleSteps;

class BattleFlowTest : public GameTest {
 protected:
  // A spell of the hand that lands wherever it is dropped, without a unit to aim at.
  static BattleSpellCardSlot& AreaSpellSlot() {
    for (BattleSpellCardSlot* slot : Scene()->UiHandler->SpellCardButtons()) {
      if (slot->BattleSpellCard && !LoadSkillDescription(slot->BattleSpellCard->SpellCard)->IsSingleTargeting)
        return *slot;
    }
    throw std::logic_error("No spell of the hand lands on the ground");
  }
  // The middle of the field.
  static Vec2 FieldPoint() { return Screen::Size * Vec2(0.5f, 0.55f); }

  // Ends the campaign battle that has started with that result, as it arrives, and waits for the result's dialog.
  void EndCampaignWith(GameResult outcome) {
    WaitForStart(*this);
    PcGameResult result;
    result.Result = outcome;
    result.GameModeType = GameModeType::Campaign;
    G::EventSystem().Trigger(GameResultReceivedEvent{result});
    G::EventSystem().Trigger(EndSequenceFinishedEvent{});
    WaitForResult(*this);
  }
};

// Counts the scenes loaded by name.
struct SceneLoads : Referable {
  SceneLoads() {
    G::Scenes().SceneLoaded.Add(this, [this](const std::string& name) { ++Counts[name]; });
  }
  std::map<std::string, int> Counts;
};

TEST_F(BattleFlowTest, ADeckWithAnEmptyChampionPlaceIsLoadedAndPlayedWithoutIt) {
  StartOffline({.Edit = [](TrackableUserContext& uc) {
    UserTeam team = UserExtensions::GetMainTeam(uc);
    team.ChampionCardId2 = 0;
    uc.Teams.Set(UserExtensions::GetMainTeamId(uc), team);
  }});
  EnterCampaign();
  WaitFor("GameLoadingDialog");
  Wait(1);
  EXPECT_TRUE(Sees("Ally/ChampionCardSlots/ChampionCardSlotSmall02"));
  EXPECT_FALSE(Sees("Ally/ChampionCardSlots/ChampionCardSlotSmall03"));
  WaitForStart(*this);
  EXPECT_EQ(Battle().MyTeamHandler->TeamData.ChampionCardInfos.size(), 2);
}

// Only a mode that the scene cannot play has no controller. The loading dialog takes no back key, so the player is
// taken home rather than left behind it.
TEST_F(BattleFlowTest, ABattleOfAModeWithoutAControllerIsLoggedAndLeftForHome) {
  StartOffline();
  EnterCampaign();
  G::GameContext().GameMode = GameModeType::WaveDefence;
  ExpectError("[Game][ProcessCreateGameController() : Failed to create gamecontroller] GameMode=WaveDefence");
  WaitFor(ByText(Nls::Str(ResultCode::Fail)));
  WaitForScene("MainScene");
  EXPECT_FALSE(Sees("GameLoadingDialog"));
}

// A result that names no winner, and has no honour points, still ends the battle with a banner and a way home.
TEST_F(BattleFlowTest, AnAbortedResultPlaysTheDrawAndLetsThePlayerLeave) {
  StartOffline();
  EnterCampaign();
  EndCampaignWith(GameResult::Abort);
  EXPECT_TRUE(Sees("Draw"));
  EXPECT_EQ(TextOf("Ally/Score"), "0");
  EXPECT_EQ(TextOf("Enemy/Score"), "0");
  GoHome(*this);
}

// Each side shows the picture of its icon's id, also an icon that stands for the player's social network picture.
TEST_F(BattleFlowTest, TheResultShowsThePictureOfEachPlayersIconId) {
  StartOffline();
  const PlayerIcon& social = *std::ranges::find(PlayerIcon::Table(), PlayerIconType::Social, &PlayerIcon::IconType);
  EnterCampaign();
  std::ranges::find(G::GameContext().TeamDatas, G::Uid(), &PlayerTeamData::Id)->PlayerIconId = social.Id;
  EndCampaignWith(GameResult::Victory);
  const auto pictureOf = [this](const std::string& side) {
    const Image& icon = Get(side + "/AccountInfo/Icon").Require<Image>();
    return icon.Sprite ? icon.Sprite->Name() : "none";
  };
  EXPECT_EQ(pictureOf("Ally"), Format("IconPlayer/{0}", social.Id));
  EXPECT_EQ(pictureOf("Enemy"), Format("IconPlayer/{0}", Battle().EnemyTeamHandler->TeamData.PlayerIconId));
}

// The menu's pictures stay loaded through a battle. What the battle loaded for itself, its map, its sounds, is let go
// of on the way home, together with its tweens, and the next battle loads it again.
TEST_F(BattleFlowTest, TheWayHomeUnloadsWhatOnlyTheBattleLoaded) {
  using enum ResourceCategoryType;
  StartOffline();
  OpenCampaignStages(*this);
  const std::string group = std::to_string(CampaignGroup::Table().begin()->Id);
  ASSERT_TRUE(G::PreLoader().IsAlreadyCaching(IllustCampaignGroup, group));
  WaitAndTap("CampaignSlot");
  WaitForStart(*this);
  const std::string map = G::GameContext().MapObjectName;
  ASSERT_TRUE(G::PreLoader().IsAlreadyCaching(Map, map));
  ASSERT_TRUE(G::Templates().IsLoaded(AssetName(Map, map)));
  ASSERT_TRUE(G::ResourceManager().FindAudioController("GameScene_SFX"));
  float shown = 0;
  const Tween lasting = Tweens::Number(G::ApplicationComponent(), 0, 1, 1000, [&](float value) { shown = value; });

  Back();
  AnswerBox(Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다."), QuestionResult::Yes);
  WaitForResult(*this);
  const Task running = G::AppTasks().Start(RunForAWhile());
  GoHome(*this);
  EXPECT_TRUE(lasting.IsDone());
  EXPECT_LT(shown, 0.5f);
  EXPECT_EQ(running.Status(), TaskStatus::Stopped);
  EXPECT_FALSE(G::PreLoader().IsAlreadyCaching(Map, map));
  EXPECT_FALSE(G::Templates().IsLoaded(AssetName(Map, map)));
  EXPECT_FALSE(G::ResourceManager().FindAudioController("GameScene_SFX"));
  EXPECT_TRUE(G::PreLoader().IsAlreadyCaching(IllustCampaignGroup, group));

  WaitAndTap("CampaignSlot");
  WaitForStart(*this);
  EXPECT_TRUE(G::PreLoader().IsAlreadyCaching(Map, G::GameContext().MapObjectName));
  EXPECT_TRUE(G::ResourceManager().FindAudioController("GameScene_SFX"));
}

// The first back key on the result takes the way home and leaves the result to close as the menu comes in. A second
// one, at any moment of that close, must neither take the way home again nor leave the result half-faded over a menu
// that takes no touch.
TEST_F(BattleFlowTest, ASecondBackKeyAfterTheResultLeavesTheMenuUsable) {
  StartOffline();
  OpenCampaignStages(*this);
  for (int tenths = 2; tenths <= 15; ++tenths) {
    SCOPED_TRACE("second back key " + std::to_string(tenths * 100) + " ms after the menu appears");
    WaitAndTap("CampaignSlot");
    WaitForStart(*this);
    Back();
    AnswerBox(Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다."), QuestionResult::Yes);
    WaitForResult(*this);
    const SceneLoads loads;
    Back();
    WaitForScene(SceneName::Main);
    Wait(static_cast<float>(tenths) / 10);
    Back();
    // Longer than the result's way out, and than another way home would take.
    Wait(3);

    EXPECT_EQ(loads.Counts, (std::map<std::string, int>{{SceneName::Main, 1}})) << "one way home";
    EXPECT_EQ(G::Scenes().CurrentScene(), SceneName::Main);
    EXPECT_FALSE(G::UiManager().FindFromDialogRoot("GameResultDialog"));
    EXPECT_FALSE(G::UiManager().GetLastModalHandle());
    EXPECT_EQ(G::UiManager().CurtainCount(), 0);
    // The menu comes back on the stages, and a key that reached it once the result had gone took it a step back. A tap
    // waits until nothing covers what it taps, and fails when something stays on it.
    if (G::ActivePageNavigator()->CurrentPageName() == "Home") {
      OpenCampaignStages(*this);
    } else if (!Sees("CampaignSlot")) {
      WaitAndTap("CampaignGroupSlot");
    }
  }
  WaitAndTap("CampaignSlot");
  WaitFor("GameLoadingDialog");
}

// The way home fades in with the result, and the back key waits for it as Home does; the deck details are there from
// the start, grey until they can be opened with it.
TEST_F(BattleFlowTest, HomeFadesInWithTheResultAndTheDeckDetailsAreThereAtOnce) {
  StartOffline();
  EnterCampaign();
  WaitForStart(*this);
  Back();
  AnswerBox(Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다."), QuestionResult::Yes);
  WaitFor("GameResultDialog");
  Wait(0.5f);
  Screenshot("battle_result_appearing");
  EXPECT_LT(Get("GoHomeButton").Require<CanvasGroup>().Alpha, 0.1f);
  const CustomButton& decks = Get("DeckDetailButton").Require<CustomButton>();
  EXPECT_FALSE(decks.GetNode().GetComponent<CanvasGroup>());
  EXPECT_TRUE(Sees("DeckDetailButton"));
  EXPECT_FALSE(decks.Interactable);
  EXPECT_TRUE(decks.DisabledLook);
  Back();
  Step(2);
  EXPECT_FALSE(G::ScreenTransitionManager().InTransition());
  EXPECT_TRUE(Sees("GameResultDialog"));
  WaitForResult(*this);
  EXPECT_GE(Get("GoHomeButton").Require<CanvasGroup>().Alpha, 0.9f);
  EXPECT_TRUE(decks.Interactable);
  Back();
  WaitForScene(SceneName::Main);
}

// The back key and Home leave the result once between them, however they follow each other: a second way home would
// stop what the first has just set going. The scene holds the back key back while it changes, so the dialog is asked
// directly here.
TEST_F(BattleFlowTest, TheResultIsLeftOnceWhicheverWayIsTakenSecond) {
  StartOffline();
  enum class Way { BackKey, Home };
  const auto take = [](GameResultDialog& dialog, Way way) {
    if (way == Way::BackKey) return dialog.OnEscapeButtonClick();
    dialog.Accessor.GoHomeButton->OnClick();
  };
  for (const Way first : {Way::BackKey, Way::Home}) {
    for (const Way second : {Way::BackKey, Way::Home}) {
      SCOPED_TRACE(fmt::format("{} then {}", first == Way::Home ? "Home" : "back key",
                               second == Way::Home ? "Home" : "back key"));
      EnterCampaign();
      WaitForStart(*this);
      Back();
      AnswerBox(Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다."), QuestionResult::Yes);
      WaitForResult(*this);
      const SceneLoads loads;
      const Ref<GameResultDialog> dialog = G::UiManager().FindFromDialogRoot<GameResultDialog>();
      ASSERT_TRUE(dialog);
      take(*dialog, first);
      const Tween lasting = Tweens::Number(G::ApplicationComponent(), 0, 1, 1000, [](float) {});
      const Task running = G::AppTasks().Start(RunForAWhile());
      // A moment later, while the battle is still there.
      Wait(0.25f);
      ASSERT_TRUE(dialog);
      take(*dialog, second);
      WaitForScene(SceneName::Main);
      Wait(3);
      EXPECT_TRUE(lasting.IsPlaying());
      EXPECT_TRUE(running.IsRunning());
      EXPECT_EQ(loads.Counts, (std::map<std::string, int>{{SceneName::Main, 1}}));
      lasting.Kill();
      running.Stop();
    }
  }
}

// Escape with a card held opens the surrender box, which takes the card from the finger: let go over the box's No, it
// is back in the hand, its mana unspent, and the battle goes on.
TEST_F(BattleFlowTest, ACardHeldWhenTheSurrenderBoxOpensGoesBackToTheHand) {
  StartOffline();
  EnterCampaign();
  WaitForStart(*this);
  TeamHandler& me = *Battle().MyTeamHandler;
  const int full = G::GameContext().MaxSpellMana;
  StepUntil([&] { return me.Mana.TotalMana == full; }, 30, "the mana to fill");
  BattleSpellCardSlot& slot = AreaSpellSlot();
  const BattleSpellCard& card = *slot.BattleSpellCard;
  const Vec2 home = PointOf(slot);

  ASSERT_TRUE(LetGoOnTheBoxOfTheBackKey(*this, home, FieldPoint(),
                                        Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다.")));
  EXPECT_EQ(me.Mana.TotalMana, full);
  EXPECT_TRUE(me.Deck.IsInHand(card));
  EXPECT_EQ(slot.BattleSpellCard, &card);
  EXPECT_LT(Distance(PointOf(slot), home), 1);
  EXPECT_FALSE(Sees("InputArea"));
  Screenshot("battle_surrender_card_back");
  ASSERT_TRUE(Sees("MessageBoxDialog"));
  WaitAndTap("MessageBoxDialog/SecondButton");
  WaitUntilGone("MessageBoxDialog");
  EXPECT_FALSE(Battle().IsBattleEnding());

  // The card plays as ever once the box has gone.
  Drag(home, FieldPoint());
  StepUntil([&] { return !me.Deck.IsInHand(card); }, 2, "the card to be cast");
  EXPECT_LT(me.Mana.TotalMana, full);
}

class OnlineBattleFlowTest : public OnlineGameTest {
 protected:
  void SetUp() override { StartOnline(); }
};

// The scene is there, but the battle is still loading.
TEST_F(OnlineBattleFlowTest, ARoomThatExpiresBeforeTheBattleIsSetUpLeadsToTheTitle) {
  WaitAndTap("StartButton");
  StepUntil([] { return Scene() != nullptr; }, 30, "the battle scene");
  ASSERT_FALSE(Scene()->Controller);
  G::EventSystem().Trigger(RoomExpiredEvent{});
  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; });
  AnswerBox(Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요."));
  WaitForScene(SceneName::Main);
}

TEST_F(OnlineBattleFlowTest, TheSearchAndAnOpponentsDropCountTheirSeconds) {
  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog");
  Wait(1.2f);
  EXPECT_EQ(TextOf("GameMatchingDialog/Calling/Text"), Format("1 {0}", Nls::Str("초(Sec)")));
  Screenshot("matching");

  WaitForStart(*this);
  auto pause = std::make_shared<RcPauseGame>();
  pause->DisconnectedUserUid = Battle().EnemyTeamHandler->Id;
  pause->GameEndTimeTicks = Clock::ServiceNow().AddSeconds(20.4).Ticks;
  Battle().Messages.AddMessage(pause);
  WaitFor("DisconnectionDialog");
  EXPECT_EQ(TextOf("DisconnectionDialog/Info/Timeout/Text"), Nls::Format("남은 시간 {0}초", 20));
  Wait(5.5f);
  EXPECT_EQ(TextOf("DisconnectionDialog/Info/Timeout/Text"), Nls::Format("남은 시간 {0}초", 15));
  Screenshot("disconnection");
  Battle().Messages.AddMessage(std::make_shared<RcResumeGame>());
  WaitUntilGone("DisconnectionDialog");
  EXPECT_FALSE(Battle().IsGamePaused());
}

// Closing the dialog gives up waiting for the line to come back: the title at once, not after the countdown.
TEST_F(OnlineBattleFlowTest, TheBackKeyOnTheOwnDropLeavesForTheTitleAtOnce) {
  WaitAndTap("StartButton");
  WaitForStart(*this);
  Server.AcceptsConnections = false;
  Account().Link->Cut();
  WaitFor("DisconnectionDialog");
  EXPECT_FALSE(Sees("DisconnectionDialog/Info"));
  Wait(1);
  Screenshot("disconnection_own");
  Back();
  // Its fade takes a second or so.
  WaitUntilGone("DisconnectionDialog", 2);
  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; }, 1, "the title");
  Server.AcceptsConnections = true;
  AnswerBox(Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요."));
  WaitForScene(SceneName::Main);
}

struct OwnDrop {
  std::string Name;
  // The end has been decided when the line goes, and has not come back from the room.
  bool IsDecided;
  // What the server makes of each try to come back.
  std::function<void(server::TestServer&)> Break;
};

const OwnDrop kOwnDrops[] = {
    {"Undecided_EveryTryDropped", false, [](auto& server) { server.AcceptsConnections = false; }},
    {"Undecided_Silent", false, [](auto& server) { server.IsSilent = true; }},
    {"Decided_EveryTryDropped", true, [](auto& server) { server.AcceptsConnections = false; }},
    {"Decided_Silent", true, [](auto& server) { server.IsSilent = true; }},
};

void PrintTo(const OwnDrop& drop, std::ostream* out) { *out << drop.Name; }

class OwnDropTest : public OnlineBattleFlowTest, public testing::WithParamInterface<OwnDrop> {};

// Half a minute from the drop, whether the server says nothing or takes each try and lets it go at once: a line that
// closes before the session is bound again is no way back into the battle, and does not start the wait anew.
TEST_P(OwnDropTest, LeadsToTheTitleHalfAMinuteAfterTheCut) {
  WaitAndTap("StartButton");
  WaitForStart(*this);
  GetParam().Break(Server);
  const DateTime cut = Time.UtcNow();
  Account().Link->Cut();
  if (GetParam().IsDecided) Battle().OnGiveUp();
  WaitFor("DisconnectionDialog");

  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; }, 40, "the title");
  const double waited = (Time.UtcNow() - cut).TotalSeconds();
  EXPECT_GE(waited, 30);
  EXPECT_LT(waited, 31.5);
  Server.AcceptsConnections = true;
  Server.IsSilent = false;
  AnswerBox(Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요."));
  WaitForScene(SceneName::Main);
}

INSTANTIATE_TEST_SUITE_P(DecidedOrNot, OwnDropTest, testing::ValuesIn(kOwnDrops),
                         [](const auto& info) { return info.param.Name; });

// The room may have gone on while the line was down: the client asks where it stands, and the pause that the drop
// brought is forgotten.
TEST_F(OnlineBattleFlowTest, ALineThatDropsWhileTheBattleLoadsAsksTheRoomAndStartsUnpaused) {
  WaitAndTap("StartButton");
  StepUntil([] { return Scene() != nullptr; }, 30, "the battle scene");
  Account().Link->Cut();
  StepUntil([&] { return !Server.ReceivedOf<PqGetRoomState>().empty(); }, 60, "the question to the room");
  WaitForStart(*this);
  Wait(1);
  EXPECT_FALSE(Battle().IsGamePaused());
  EXPECT_FALSE(Sees("DisconnectionDialog"));
}

TEST_F(OnlineBattleFlowTest, ARankedBattleIsGivenUpOnlyFromItsThirdMinuteAndOnlyOnAYes) {
  WaitAndTap("StartButton");
  WaitForStart(*this);
  // Minions alone on both sides: nobody wins before the question can be put.
  Battle().Commands.SetAiActive(Battle().EnemyTeamHandler->Id, false);
  Tap("SurrenderButton");
  WaitFor(ByText(Nls::Str("대전 게임에서는 2분 이후부터 항복할 수 있습니다.")));
  EXPECT_FALSE(G::UiManager().GetLastModalHandle());

  StepUntil([] { return Battle().Clock.PlayTime() >= 120; }, 130, "two minutes of play");
  const std::string question = Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다.");
  Tap("SurrenderButton");
  WaitFor(ByText(question));
  // The back key goes to the question, not to the battle.
  Back();
  WaitUntilGone(ByText(question));
  EXPECT_FALSE(Battle().IsBattleEnding());
  Tap("SurrenderButton");
  AnswerBox(question, QuestionResult::No);
  EXPECT_FALSE(Battle().IsBattleEnding());

  Tap("SurrenderButton");
  AnswerBox(question, QuestionResult::Yes);
  WaitForResult(*this);
  EXPECT_TRUE(Sees("Defeat"));
}

// A room that falls apart before the start may be searched for again, and the search can then be called off once more.
TEST_F(OnlineBattleFlowTest, ASearchWhoseRoomFallsApartIsTakenUpAgainOrGivenUp) {
  Server.State<server::Rooms>().BotWaitSeconds = 1000;
  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog/CancelButton");
  Account().Push(PcEnteringInPvpBattleRoom{});
  WaitUntilGone("GameMatchingDialog/CancelButton");
  Back();
  Wait(0.5f);
  EXPECT_THAT(Server.ReceivedOf<PqCancelMatch>(), testing::IsEmpty());

  const std::string question = Nls::Str("전투 상대를 찾는데 지연되고 있습니다.\n지금 다시 찾으시겠습니까?");
  Account().Push(PcExitPvpBattleRoomBeforeStart{});
  AnswerBox(question, QuestionResult::Yes);
  StepUntil([&] { return Server.ReceivedOf<PqRequestMatch>().size() == 2; });
  WaitFor("GameMatchingDialog/CancelButton");
  EXPECT_EQ(TextOf("GameMatchingDialog/Calling/Text"), Format("0 {0}", Nls::Str("초(Sec)")));

  Account().Push(PcExitPvpBattleRoomBeforeStart{});
  AnswerBox(question, QuestionResult::No);
  WaitUntilGone("GameMatchingDialog");
  EXPECT_THAT(Server.ReceivedOf<PqRequestMatch>(), testing::SizeIs(2));
}

constexpr int kDailyDrill = 420001;

TEST_F(OnlineBattleFlowTest, QuestProgressStopsAtTheMostThatItsByteHolds) {
  // No quest that we ship is that long: the byte, not the goal, has to stop it.
  Quest& quest = const_cast<Quest&>(Quest::Table()[kDailyDrill]);
  const Quest shipped = quest;
  quest.Type = QuestType::DefeatMinionCount;
  quest.Goal = 255;
  UserQuest progress = Account().Uc.Quests[kDailyDrill];
  progress.Progress = 250;
  Account().Uc.Quests.Set(kDailyDrill, progress);
  StepUntil([] { return G::Uc().Quests[kDailyDrill].Progress == 250; });

  BattleInfoCollector& collector = G::BattleInfoCollector();
  for (int i = 0; i < 10; ++i) collector.CountDefeatMinion(TeamSide::PlayerRight);
  UpdateQuest({.MyTeamSide = TeamSide::PlayerLeft, .GameMode = GameModeType::Pvp}, GameResult::Victory, collector);
  StepUntil([&] { return !Server.ReceivedOf<PqUdpateQuest>().empty(); });
  EXPECT_EQ(Server.ReceivedOf<PqUdpateQuest>().back().Progress, 255);
  quest = shipped;
}

}  // namespace
}  // namespace velmor
