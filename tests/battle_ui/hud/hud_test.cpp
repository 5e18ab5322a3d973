#include <fmt/format.h>

#include <functional>

#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/hud/cards/game_scene_spell.h"
#include "battle_ui/hud/cards/mana_bar.h"
#include "battle_ui/hud/notices/battle_notice.h"
#include "battle_ui/hud/notices/game_scene_notice.h"
#include "battle_ui/hud/top/game_scene_emotion.h"
#include "battle_ui/visuals/overlays/hp_slider.h"
#include "core/locale/nls.h"
#include "data/rows/campaign.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/render/rays/colliders.h"
#include "engine/system/screen.h"
#include "resources/settings/application_config.h"
#include "support/battle_ui/played_field.h"

namespace velmor {
namespace {

using namespace starter;

class HudTest : public PlayedFieldTest {
 protected:
  void Hurt(UnitObject& unit, int damage) {
    Battle->Apply(fmt::format(R"({{"$type": "BehaviourDescDamage",
                                  "DamageDescription": {{"DamageType": "Fixed", "BaseDamage": {}}}}})",
                              damage),
                  *(unit.IsAlly ? Theirs() : Mine()).Summoner, {&unit});
    Wait(0.4f);
  }

  void OpponentCasts(int spellCardId) {
    Battle->Raise(&GameControlListener::OnSpellCardCasted, Theirs().Id, spellCardId, 4, false, Spot(-6, 3));
  }

  std::vector<BattleNotice*> FeedEntries(Inactive inactive = Inactive::Skip) {
    return Hud->GetNode().GetComponentsInChildren<BattleNotice>(inactive);
  }
};

TEST_F(HudTest, TheClockCountsDownAndHandsOverToTheCountdowns) {
  Play();
  Screenshot("hud_start");
  SkipToSecond(30);
  EXPECT_EQ(TextOf("Timer"), "2:30");
  const SpritePtr calmFrame = Get("Timer/Frame").Require<Image>().Sprite;
  SkipToSecond(120);
  EXPECT_NE(Get("Timer/Frame").Require<Image>().Sprite, calmFrame);
  WaitFor(ByText("60 " + Nls::Str("초 후 전투 종료")));
  SkipToSecond(149);
  EXPECT_EQ(TextOf("Timer"), "0:31");
  SkipToSecond(169);
  EXPECT_FALSE(Sees("Timer"));
  EXPECT_EQ(TextOf("CountDown"), "11");
  SkipToSecond(170);
  EXPECT_FALSE(Sees("CountDown"));
  EXPECT_EQ(TextOf("CountDownInCenter"), "10");
  Wait(0.4f);
  Screenshot("hud_countdown");

  StepUntil([&] { return Battle->IsBattleFinished(); }, 15);
  Wait(0.5f);
  for (const char* part : {"CountDownInCenter", "GameSceneSpell", "GameSceneChampion", "SurrenderButton"})
    EXPECT_FALSE(Sees(part)) << part;
}

TEST_F(HudTest, TheSurrenderButtonStaysInReachWhenThePanelHasLeft) {
  Play();
  EXPECT_TRUE(CanReach("SurrenderButton"));
  Wait(7);
  EXPECT_GT(PointOf("Ally/Nickname").y, Screen::Height);
  EXPECT_LT(PointOf("SurrenderButton").y, Screen::Height - 30);
  EXPECT_TRUE(CanReach("SurrenderButton"));
}

TEST_F(HudTest, ALongNameWithoutAGuildStaysReadableBesideTheRating) {
  // A campaign's bot goes by the stage's name and has no guild.
  Label& name = Get("Enemy/Nickname").Require<Label>();
  std::string longest;
  for (const Campaign& stage : Campaign::Table())
    if (name.GetSizeOfWord(stage.Name) > name.GetSizeOfWord(longest)) longest = stage.Name;
  for (PlayerTeamData& team : Options.Context.TeamDatas) {
    if (team.Id == Options.Context.LocalUid) continue;
    team.Nickname = longest;
    team.GuildName.reset();
    team.TierRating = 0;
  }
  Play();
  Screenshot("hud_long_name");
  EXPECT_EQ(name.Text, longest);
  EXPECT_GE(name.Layout().FontSize, 15);
  EXPECT_LE(name.Layout().LineCount, 2);
  EXPECT_FALSE(RectOf("Enemy/Nickname").Overlaps(RectOf("Enemy/Rating")));
  // With a guild, the name keeps to its own line above it.
  EXPECT_EQ(Get("Ally/Nickname").Require<Label>().Layout().LineCount, 1);
  EXPECT_FALSE(RectOf("Ally/Nickname").Overlaps(RectOf("Ally/GuildName")));
}

// A guild's name that came empty is no guild: the player's name takes its room.
TEST_F(HudTest, AnEmptyGuildNameIsNoGuild) {
  for (PlayerTeamData& team : Options.Context.TeamDatas) {
    if (team.Id != Options.Context.LocalUid) team.GuildName = "";
  }
  Play();
  EXPECT_TRUE(Get("Enemy/Nickname").Require<Label>().Wrap);
  EXPECT_FALSE(Get("Ally/Nickname").Require<Label>().Wrap);
  EXPECT_LE(Get("Enemy/Nickname").OffsetMin().y, Get("Enemy/GuildName").OffsetMin().y);
}

TEST_F(HudTest, TheFirstDamageBringsInTheBarsAndAnArrowPointsAtWhatIsOutOfSight) {
  Play();
  EXPECT_FALSE(Sees("Ally/Hp"));
  Hurt(*Theirs().Summoner, Theirs().Summoner->Hp / 4);
  EXPECT_EQ(TextOf("Ally/Hp/HpPercent"), "100%");
  EXPECT_EQ(TextOf("Enemy/Hp/HpPercent"), "75%");
  EXPECT_FALSE(Sees("GuardianHitUis"));

  FieldCamera().MoveBy({50, 0, 0});
  Hurt(*Mine().Summoner, Mine().Summoner->Hp * 4 / 5);
  EXPECT_GT(PointOf("GuardianHitUis").x, 0);
  Screenshot("hud_hit");
  FieldCamera().MoveBy({-100, 0, 0});
  Step(2);
  EXPECT_LT(PointOf("GuardianHitUis").x, 0);
  WaitUntilGone("GuardianHitUis", 3);
  EXPECT_FALSE(Sees("AllyGuardianHit"));
}

// The share is rounded to the nearest whole per cent, not cut, and kept between none and all.
TEST_F(HudTest, TheSummonersShareOfHitPointsIsRoundedToAWholePerCent) {
  Play();
  // The first wound brings the bar in.
  Hurt(*Theirs().Summoner, 1);
  HpSlider& slider = Get("Enemy/Hp").Require<HpSlider>();
  slider.MaxHp = 1000;
  for (const auto& [hp, shown] : {std::pair(333.0f, "33%"),
                                  {755.0f, "76%"},
                                  {994.0f, "99%"},
                                  {995.0f, "100%"},
                                  {0.0f, "0%"},
                                  {1200.0f, "100%"},
                                  {-50.0f, "0%"}}) {
    slider.SetHp(hp);
    EXPECT_EQ(TextOf("Enemy/Hp/HpPercent"), shown) << hp;
  }
}

// The cards cover the bottom of the screen, so a unit behind them is out of sight as much as one off the screen.
TEST_F(HudTest, TheArrowAlsoPointsAtWhatIsBehindTheCards) {
  Play();
  UnitObject& summoner = *Mine().Summoner;
  const auto standAt = [&](float screenY) {
    summoner.Position = GetHitPosition(*CameraController::CurrentCamera(), "Ground", {640, screenY}).value();
    ASSERT_NEAR(OnScreen(summoner.Position).y, screenY, 0.01f);
  };
  standAt(400);
  Hurt(summoner, summoner.Hp / 10);
  EXPECT_LT(PointOf("GuardianHitUis").x, 0);
  standAt(149.9f);
  Step(1);
  EXPECT_GT(PointOf("GuardianHitUis").x, 0);
  standAt(150.1f);
  Step(1);
  EXPECT_LT(PointOf("GuardianHitUis").x, 0);
}

TEST_F(HudTest, AnEmotionIsSaidAndTheButtonRests) {
  Play();
  WaitAndTap("GameSceneEmotion/Button");
  Wait(0.3f);
  Battle->Raise(&GameControlListener::OnEmotionExpressed, Theirs().Id, EmotionType::Threat);
  // The speaker's panel comes in anew from above, although it was still in sight.
  EXPECT_EQ(Get("Enemy/AccountInfo").AnchoredPosition().y, 100);
  Wait(0.3f);
  Screenshot("hud_emotions");
  Tap("Thanks");
  WaitFor("Ally/SpeechBalloon");
  EXPECT_EQ(TextOf("Ally/SpeechBalloon"), SummonerCard::Table()[100001].EmotionThanks);
  Wait(0.3f);
  Tap("GameSceneEmotion/Button");
  EXPECT_FALSE(Sees("Thanks"));
  Wait(3.2f);
  EXPECT_FALSE(Sees("SpeechBalloon"));
  Tap("GameSceneEmotion/Button");
  EXPECT_TRUE(Sees("Thanks"));
}

TEST_F(HudTest, IgnoresEmotionsThatAreFilteredOrMakeNoSense) {
  Play();
  Battle->Raise(&GameControlListener::OnEmotionExpressed, 4711, EmotionType::Greet);
  Battle->Raise(&GameControlListener::OnEmotionExpressed, Theirs().Id, static_cast<EmotionType>(9));
  Battle->UiHandler->OnPlayerReleased(4711);
  G::Config().EmotionFilter = true;
  Battle->Raise(&GameControlListener::OnEmotionExpressed, Theirs().Id, EmotionType::Greet);
  Step(5);
  EXPECT_FALSE(Sees("SpeechBalloon"));
  EXPECT_TRUE(FeedEntries().empty());
  Play();
  EXPECT_FALSE(Sees("GameSceneEmotion"));
}

TEST_F(HudTest, TheGaugeAndTheSlotsFollowTheMana) {
  Play();
  const ManaBarAccessor& bar = Ui->SpellUis->Accessor.ManaBar->Accessor;
  Battle->GamePaused = true;
  SetMana(3.5f);
  Wait(0.3f);
  EXPECT_EQ(TextOf("CurrentManaText"), "3");
  EXPECT_EQ(TextOf("ManaBar/Speed"), "X 1");
  EXPECT_FLOAT_EQ(bar.PreGauge->FillAmount, 0.35f);
  EXPECT_FLOAT_EQ(bar.Gauge->FillAmount, 0.3f);
  EXPECT_EQ(SpellSlot(kFootmen).CurrentLayout(), BattleSpellCardSlot::Layout::Normal);
  EXPECT_EQ(SpellSlot(kFireball).CurrentLayout(), BattleSpellCardSlot::Layout::ManaLack);
  EXPECT_FLOAT_EQ(SpellSlot(kFireball).Accessor.CoolTimeImage->FillAmount, 0.125f);

  SetMana(10);
  Wait(2.5f);
  EXPECT_GT(bar.ManaIcon->LocalScale().x, 1.2f);
  EXPECT_TRUE(Sees("ui_chargeMana"));
  SetMana(8);
  Step();
  EXPECT_EQ(bar.ManaIcon->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(bar.Gauge->FillAmount, 0.8f);

  // Coming back in, the gauge plays the rise of the bars it holds at the next change of mana.
  Ui->Hide(false);
  Ui->Show();
  SetMana(8.1f);
  Step(3);
  EXPECT_GT(bar.ManaIcon->LocalScale().x, 1);
}

// A slot is hit where it is drawn: shrunk, its edge is no longer part of it. Locked, it still bounces once it can be
// played.
TEST_F(HudTest, ASlotIsHitAtItsDrawnSizeAndALockedOneStillBounces) {
  Play();
  BattleSpellCardSlot& slot = SpellSlot(kFireball);
  const Vec2 nearTheEdge =
      PointOf(slot) + CanvasToScreen(Vec3(slot.GetNode().Size().x * 0.4f, 0, 0)) - CanvasToScreen(Vec3(0));
  EXPECT_TRUE(slot.IsInSlotArea(nearTheEdge));
  slot.GetNode().SetLocalScale(0.5f);
  EXPECT_FALSE(slot.IsInSlotArea(nearTheEdge));
  EXPECT_FALSE(slot.IsInSlotOriginalArea(nearTheEdge));
  slot.GetNode().SetLocalScale(1);

  Battle->GamePaused = true;
  SetMana(0);
  Step(2);
  slot.Lock();
  SetMana(10);
  Step(3);
  EXPECT_EQ(slot.CurrentLayout(), BattleSpellCardSlot::Layout::Normal);
  EXPECT_GT(slot.GetNode().LocalScale().x, 1);
}

TEST_F(HudTest, ThePanelOverTheFingerStaysOnTheScreenAboveTheCancelStripAndCountsTheMissingMana) {
  Play();
  SetMana(3.5f);
  const Vec2 home = PointOf(SpellSlot(kFireball));
  TouchDown(home);
  Step();
  const Node& strip = Get("CancelArea");
  const float stripTop = PointOf("CancelArea").y + strip.Size().y / 2;
  for (const Vec2& finger :
       {Vec2(Screen::Width - 4, Screen::Height - 4), Vec2(4, Screen::Height / 2), Vec2(Screen::Width / 2, 2), home}) {
    TouchMove(finger);
    Step();
    const Vec2 middle = PointOf("IndicatorDescription");
    const Vec2 half = Get("IndicatorDescription").Size() / 2.0f;
    EXPECT_GE(middle.x - half.x, -0.5f) << finger.x << ", " << finger.y;
    EXPECT_LE(middle.x + half.x, Screen::Width + 0.5f) << finger.x << ", " << finger.y;
    EXPECT_LE(middle.y + half.y, Screen::Height + 0.5f) << finger.x << ", " << finger.y;
    EXPECT_GE(middle.y - half.y, stripTop - 0.5f) << finger.x << ", " << finger.y;
  }
  // The mana is counted at its next change, within half a second.
  EXPECT_FALSE(Sees("IndicatorDescription/ManaUis"));
  Wait(0.5f);
  EXPECT_EQ(TextOf("IndicatorDescription/ManaUis"), "3/4");
  TouchUp();
  Step();
  EXPECT_FALSE(Sees("IndicatorDescription"));
}

TEST_F(HudTest, ThePreviewedCardIsDealtIntoTheEmptiedSlot) {
  MyTeamData().SpellCardIds = {kStarfall, kFootmen, kScouts, kFireball, kHealingLight, kOgre, kFlameWall};
  Play();
  SetMana(10);
  BattleSpellCardSlot& slot = *Ui->SpellCardButtons()[1];
  const Vec2 home = PointOf(slot);
  const SpritePtr previewed = Get("NextSpell/Icon").Require<Image>().Sprite;
  Drag(home, OnScreen(Spot(-8, 0)));
  EXPECT_FALSE(Sees(slot));
  WaitFor(slot, 2);
  EXPECT_TRUE(Sees("NextSpell/CoolTimeText"));
  Wait(0.6f);
  EXPECT_EQ(slot.Accessor.Icon->Sprite, previewed);
  EXPECT_LT(Distance(PointOf(slot), home), 1);
  EXPECT_TRUE(Mine().Deck.IsInHand(*slot.BattleSpellCard));
}

TEST_F(HudTest, TheUltimateCountsDownToItsUnlockAndWithoutOneTheHandClosesTheGapOnce) {
  Play();
  SkipToSecond(40);
  EXPECT_EQ(TextOf("UltimateSpellCardSlot/CoolTimeText"), "5");
  SkipToSecond(45);
  EXPECT_FALSE(Ui->UltimateSpellCardSlot()->IsLocked());
  EXPECT_EQ(Ui->SpellCardButtons().size(), 5u);
  const float x = PointOf(*Ui->SpellCardButtons()[0]).x;

  std::erase(MyTeamData().SpellCardIds, kStarfall);
  for (int battle = 0; battle < 2; ++battle) {
    Play();
    EXPECT_FALSE(Sees("UltimateSpellCardSlot"));
    EXPECT_NEAR(PointOf(*Ui->SpellCardButtons()[0]).x, x - 154, 0.5f);
  }
}

TEST_F(HudTest, AFallenChampionShowsTheLongerOfItsTwoWaits) {
  using enum BattleChampionSlot::Layout;
  Play();
  BattleChampionSlot& slot = ChampionSlot(0);
  EXPECT_EQ(slot.CurrentLayout(), Spawnable);
  Battle->Kill(Battle->SpawnChampion(Mine(), kBramble, -10));
  Step(2);
  EXPECT_EQ(slot.CurrentLayout(), InCoolTime);
  EXPECT_EQ(TextOf(*slot.Accessor.Portrait_CoolTimeText), "10");
  Mine().Mana.TotalChampionMana = 250;
  Step();
  EXPECT_EQ(slot.CurrentLayout(), ManaLack);
  EXPECT_EQ(TextOf(*slot.Accessor.Portrait_CoolTimeText), "15");
}

TEST_F(HudTest, AnnouncementsQueueAndWorkAgainInTheNextBattle) {
  for (int battle = 0; battle < 2; ++battle) {
    Play();
    WaitUntilGone("Event");
    Battle->Kill(*Theirs().GuardTowers[0]);
    Battle->Kill(*Mine().GuardTowers[0]);
    Wait(0.5f);
    EXPECT_EQ(TextOf("Event/Title"), Nls::Str("적 타워 파괴"));
    Screenshot("hud_event");
    Wait(2);
    EXPECT_EQ(TextOf("Event/Title"), Nls::Str("타워 파괴됨"));
    Battle->ExitGame();
    EXPECT_FALSE(Sees("Event"));
  }
}

TEST_F(HudTest, TheFeedShowsTheOpponentsLastSixMovesAndReusesItsEntries) {
  Play();
  Battle->Raise(&GameControlListener::OnSpawnChampion, Mine().Id, kBramble);
  Battle->Raise(&GameControlListener::OnSpawnChampion, Theirs().Id, kWren);
  OpponentCasts(kFootmen);
  Wait(0.15f);
  EXPECT_EQ(FeedEntries().size(), 1u);
  EXPECT_FALSE(Sees("SpellNotice"));
  OpponentCasts(kStarfall);
  Battle->Raise(&GameControlListener::OnActiveSkillExecuted, Theirs().Id, Battle->SpawnChampion(Theirs(), kPyra, -2));
  Wait(1.3f);
  EXPECT_TRUE(Sees("SpellNotice") && Sees("PassiveSkillNotice"));
  Screenshot("hud_feed");

  for (int i = 0; i < 10; ++i) OpponentCasts(kFootmen);
  Wait(4);
  Screenshot("hud_feed_full");
  EXPECT_EQ(FeedEntries().size(), 6u);
  EXPECT_EQ(FeedEntries(Inactive::Include).size(), 7u);
  EXPECT_FALSE(Sees("SpellNotice"));
  Wait(21);
  EXPECT_TRUE(FeedEntries().empty());
}

// The way home stops every tween, at any point of an entry's way out: the entry is put away all the same, and the next
// move uses it again.
TEST_F(HudTest, AnEntryStoppedOnItsWayOutIsStillPutAwayForTheNextMove) {
  Play();
  for (const float killedAfter : {0.0f, 0.1f, 0.18f}) {
    SCOPED_TRACE(killedAfter);
    OpponentCasts(kFootmen);
    Wait(19.9f);
    ASSERT_EQ(FeedEntries().size(), 1u);
    const Node& entry = FeedEntries().front()->GetNode();
    const float resting = entry.AnchoredPosition().x;
    StepUntil([&] { return entry.AnchoredPosition().x != resting; }, 1, "the entry to leave");
    Wait(killedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_TRUE(FeedEntries().empty());
  }
  EXPECT_EQ(FeedEntries(Inactive::Include).size(), 1u);
}

// A card held over the field shrinks away; stopped before, during or at the end of that, it is put away as well, and
// back at full size with the next touch.
TEST_F(HudTest, ACardStoppedWhileItShrinksAwayIsPutAwayAndComesBack) {
  Play();
  BattleSpellCardSlot& slot = *Ui->SpellCardButtons()[1];
  for (const float killedAfter : {0.0f, 0.05f, 0.09f}) {
    SCOPED_TRACE(killedAfter);
    slot.OnButtonPressed();
    slot.OnButtonPressing();
    Wait(killedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_FALSE(Sees(slot));
    slot.ResetFormat();
    Step();
    EXPECT_TRUE(Sees(slot));
    EXPECT_EQ(slot.GetNode().LocalScale().x, 1);
  }
}

// The card dealt into a slot whose last card is still shrinking away takes over from that shrink, and flies in and
// stays rather than being put away with the card before.
TEST_F(HudTest, ACardDealtIntoASlotThatStillShrinksFliesInAndStays) {
  Play();
  BattleSpellCardSlot& slot = *Ui->SpellCardButtons()[1];
  const Vec3 deck = Ui->SpellCardButtons()[0]->GetNode().Position();
  const Vec2 home = PointOf(slot);
  slot.OnButtonPressed();
  slot.OnButtonPressing();
  Wait(0.05f);
  slot.FlyIn(deck);
  Wait(1);
  EXPECT_TRUE(Sees(slot));
  EXPECT_LT(Distance(PointOf(slot), home), 1);
  EXPECT_FLOAT_EQ(slot.GetNode().LocalScale().x, 1);
}

// The way home stops every tween. Words in a balloon and the message of a cancelled action stopped at any point are
// gone all the same; a second one that takes the place of the first stays for its own time.
TEST_F(HudTest, WordsAndMessagesStoppedAtAnyPointAreGone) {
  Play();
  const struct {
    const char* Shown;
    std::function<void()> Show;
    float Seconds;
  } owners[] = {
      {"Enemy/SpeechBalloon",
       [&] { Battle->Raise(&GameControlListener::OnEmotionExpressed, Theirs().Id, EmotionType::Greet); }, 3.3f},
      {"CancelledAction",
       [&] { Battle->Raise(&GameControlListener::OnNoticeAboutCancelledAction, std::string("Not now")); }, 1.5f},
  };
  for (const auto& owner : owners) {
    for (const float stoppedAfter : {0.0f, owner.Seconds / 2, owner.Seconds - 0.05f}) {
      SCOPED_TRACE(fmt::format("{} after {}", owner.Shown, stoppedAfter));
      owner.Show();
      Wait(stoppedAfter);
      G::Animations().KillTweens();
      Step();
      EXPECT_FALSE(Sees(owner.Shown));
    }
    owner.Show();
    Wait(owner.Seconds / 2);
    owner.Show();
    Wait(owner.Seconds * 0.75f);
    EXPECT_TRUE(Sees(owner.Shown)) << owner.Shown;
    Wait(owner.Seconds / 2);
    EXPECT_FALSE(Sees(owner.Shown)) << owner.Shown;
  }
}

// Folding the emotion slots, stopped half-way, still puts them away, and the button fans them out again.
TEST_F(HudTest, SlotsStoppedWhileTheyFoldArePutAwayAndFanOutAgain) {
  Play();
  WaitFor("GameSceneEmotion/Button");
  for (const float stoppedAfter : {0.0f, 0.05f, 0.09f}) {
    SCOPED_TRACE(stoppedAfter);
    Tap("GameSceneEmotion/Button");
    Wait(0.3f);
    ASSERT_TRUE(Sees("Thanks"));
    Tap("GameSceneEmotion/Button");
    Wait(stoppedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_FALSE(Sees("Thanks"));
    // The button takes no second tap at once.
    Wait(0.3f);
  }
}

// A slot's one-shot effect is gone after its half second, also when its wait is stopped.
TEST_F(HudTest, AOneShotEffectStoppedAtAnyPointIsGone) {
  Play();
  for (const float stoppedAfter : {0.0f, 0.25f, 0.45f}) {
    SCOPED_TRACE(stoppedAfter);
    ChampionSlot(0).ShowResetCooldownEffect();
    Step();
    ASSERT_EQ(CountShown("ui_championResetCool"), 1);
    Wait(stoppedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_EQ(CountShown("ui_championResetCool"), 0);
  }
}

// A part of the HUD stopped on its way out is switched off, and comes back whole; one called back while it leaves
// stays.
TEST_F(HudTest, APartStoppedOnItsWayOutIsSwitchedOffAndComesBack) {
  Play();
  GameSceneEmotion& bar = *Ui->EmotionUis;
  for (const float stoppedAfter : {0.0f, 0.2f, 0.38f}) {
    SCOPED_TRACE(stoppedAfter);
    bar.OnHide(0.4f);
    Wait(stoppedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_FALSE(Sees("GameSceneEmotion"));
    bar.OnShow(0.4f);
    Wait(0.5f);
    EXPECT_TRUE(CanReach("GameSceneEmotion/Button"));
  }
  bar.OnHide(0.4f);
  Wait(0.2f);
  bar.OnShow(0.4f);
  Wait(0.5f);
  EXPECT_TRUE(CanReach("GameSceneEmotion/Button"));
}

// Without their templates the bar has no slots and the feed no entries; the battle goes on around them.
TEST_F(HudTest, ABrokenSlotOrEntryTemplateLeavesThatPartEmptyAndTheRestPlaying) {
  for (const char* file : {"UiTemplateGameScene/BattleChampionSlot.xml", "UiTemplateGameScene/BattleNotice.xml"}) {
    Assets.Files[file] = "<Broken";
  }
  AllowErrors("Error parsing");
  ExpectError("Battle Champion Slot Load Fail");
  Play();
  EXPECT_TRUE(Ui->ChampionSlots().empty());
  EXPECT_FALSE(Ui->SpellCardButtons().empty());

  for (int i = 0; i < 3; ++i) OpponentCasts(kFootmen);
  Battle->Raise(&GameControlListener::OnSpawnChampion, Theirs().Id, kWren);
  Wait(1.5f);
  EXPECT_TRUE(FeedEntries(Inactive::Include).empty());
  Tap("GameSceneChampion");
  Wait(0.5f);
  EXPECT_FALSE(Battle->IsBattleFinished());
}

TEST_F(HudTest, AReplaysFeedReportsDeathsWithOrWithoutAKiller) {
  Options.Context.IsReplay = true;
  Play();
  EXPECT_FALSE(Sees("SurrenderButton"));
  Battle->Kill(*Mine().GuardTowers[0]);
  Battle->Kill(Battle->SpawnChampion(Theirs(), kPyra, -2), Mine().Summoner);
  Wait(0.5f);
  EXPECT_EQ(TextOf("AllyBattle/KillInfo"), Nls::Str("Destroy"));
  EXPECT_FALSE(Sees("AllyBattle/KillInfo/KillerIcon"));
  EXPECT_TRUE(Sees("EnemyBattle/KillInfo/KillerIcon"));
  Screenshot("hud_replay_feed");
}

}  // namespace
}  // namespace velmor
