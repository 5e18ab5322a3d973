/*
 * Plays battles through simulated touches and checks both what the HUD shows and what the battle
 * does. GestureTest starts the battle in Begin and listens to it through Seen, so a test can tell
 * a gesture that merely looked right from one that cast a spell or ran a skill. Changes to Options
 * or to the team's data come before Begin; poses, mana and touches come after it. PlayStyleTest
 * repeats its tests for both seats, with a drag or with two taps. Field positions become screen
 * points through OnScreen, and such a point holds only as long as the camera stays put.
 */
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/input/input_tracker.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "core/guard.h"
#include "core/locale/nls.h"
#include "core/math/geometry.h"
#include "core/math/random.h"
#include "data/rows/spell_card.h"
#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/model.h"
#include "resources/settings/application_config.h"
#include "support/battle_ui/played_field.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

using namespace starter;
using EngineUtility::GetDistance;

// In screen pixels, down by the cards. A held card let go here is put back instead of played.
constexpr Vec2 kCancelPoint{470, 80};

// Keeps the card and place of a cast and drops the unnamed arguments, so the record does not say
// who acted.
struct Casts : GameControlListener {
  std::vector<std::pair<int, Vec3>> Spells;
  int ActiveSkills = 0;

  void OnSpellCardCasted(int, int spellCardId, int, bool, Vec3 position) override {
    Spells.emplace_back(spellCardId, position);
  }
  void OnActiveSkillExecuted(int, UnitObject&) override { ++ActiveSkills; }
};

class GestureTest : public PlayedFieldTest {
 protected:
  void Begin() {
    Play();
    Battle->AddListener(Seen);
  }

  // Leaves the finger down, so the caller can look at the HUD in mid-drag and then end the gesture
  // itself, by TouchUp or otherwise.
  void Hold(const Selector& slot, Vec2 point) {
    TouchDown(PointOf(slot));
    TouchMove(point, 0.2f);
    Wait(0.15f);
  }

  // Puts the champion on the field without using its card, then sets the skill's progress to 1.
  // From then on its slot reads SkillUsable, and dragging the card aims the skill instead of
  // summoning.
  UnitChampion& ChargedChampion(TeamHandler& team, int unitId, Vec3 position) {
    UnitChampion& champion = Battle->SpawnChampion(team, unitId, position.x, position.z);
    Wait(0.1f);
    champion.Charge.UpdateActiveCoolTimeProgress(1, false);
    Wait(0.3f);
    return champion;
  }

  // The button has a place in the world, which the billboard camera turns into a screen point. Ask
  // again after the champion or the camera has moved, as the result does not follow them.
  Vec2 SkillButtonOf(const UnitObject& champion) const {
    const Vec3 button = BodyOf(champion).ChampionStatusBar()->ActiveSkillButton->Position();
    return CameraController::CurrentBillboardCamera()->WorldToScreenPoint(button);
  }

  // Compares with the looked-up text for the key, not with the key itself. Sees comes first, so
  // the message is read only while one is shown.
  bool IsRefusedWith(std::string_view key) const {
    return Sees("CancelledAction") && TextOf("CancelledAction") == Nls::Str(key);
  }

  // Nothing of a gesture is left on the screen.
  void ExpectAtRest() {
    // The area marks ui_skill_range and ui_skill_square are not in this list, because a lasting
    // spell still shows its mark after the release. Tests that need those gone check them
    // separately.
    for (const char* leftover : {"IndicatorDescription", "InputArea", "ui_skill_focus", "ui_skill_single_target"})
      EXPECT_FALSE(Sees(leftover)) << leftover;
  }

  // Grows over the whole test. A test that casts more than once clears Spells in between or
  // compares its size.
  Casts Seen;
};

// On the right, and with two taps in place of a drag.
using Style = std::tuple<bool, bool>;

class PlayStyleTest : public GestureTest, public testing::WithParamInterface<Style> {
 protected:
  // The seat is chosen in the constructor, which runs before the test body and so before Begin
  // starts the battle.
  PlayStyleTest() {
    if (std::get<0>(GetParam())) SitOnTheRight();
  }

  // In the two-tap style the first tap picks the card up and the second plays it. The field point
  // is worked out after the first tap, so a camera that moved meanwhile does not spoil it.
  void PlayAt(const Selector& slot, Vec3 position) {
    if (!std::get<1>(GetParam())) return Drag(PointOf(slot), OnScreen(position));
    Tap(slot);
    Wait(0.2f);
    TapAt(OnScreen(position));
  }
};

// Two values for the seat times two for the style run every TEST_P four times.
INSTANTIATE_TEST_SUITE_P(BothSides, PlayStyleTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(PlayStyleTest, SpawnsAChampionWhereItIsPutDown) {
  Begin();
  const UnitChampion& wren = ChampionSlot(1).BattleChampionCard->Champion;
  PlayAt(ChampionSlot(1), Spot(-10, 4));
  Step();
  // One step after the drop the slot already reads Spawning, though the champion does not count as
  // alive until later.
  EXPECT_EQ(ChampionSlot(1).CurrentLayout(), BattleChampionSlot::Layout::Spawning);
  StepUntil([&] { return !wren.IsDeadOrDespawned(); });
  EXPECT_LT(GetDistance(wren.Position, Spot(-10, 4)), 0.3f);
  Step();
  EXPECT_EQ(ChampionSlot(1).CurrentLayout(), BattleChampionSlot::Layout::SkillUnusable);
  EXPECT_EQ(ChampionSlot(0).CurrentLayout(), BattleChampionSlot::Layout::ManaLack);
  ExpectAtRest();
}

TEST_P(PlayStyleTest, CastsEachKindOfSpell) {
  Begin();
  SkipToSecond(45);
  Wait(0.5f);
  const Vec3 spot = Spot(-7, -3);
  for (const int spell : {kChainLightning, kFireball, kFlameWall, kStarfall, kFootmen}) {
    SCOPED_TRACE(spell);
    UnitObject& victim = Pose(Theirs(), kFootman, spot);
    SetMana(9);
    Seen.Spells.clear();
    PlayAt(SpellSlot(spell), spot);
    // Looked at before the cast is awaited: the cost has to be gone by the time the card is
    // played, not when the spell lands.
    EXPECT_LT(Mine().Mana.TotalMana, 8000);
    StepUntil([&] { return !Seen.Spells.empty(); });
    EXPECT_EQ(Seen.Spells[0].first, spell);
    EXPECT_LT(GetDistance(Seen.Spells[0].second, spot), 0.3f);
    // The footmen card is not asked to hurt the victim; the other four have to.
    if (spell != kFootmen) StepUntil([&] { return victim.Hp < victim.Health.MaxHp(); });
    Wait(5);
    // A victim that survived is removed, so the next spell meets a single fresh one at full health
    // on the same spot.
    if (!victim.IsDeadOrDespawned()) victim.OnDespawn(false, 0);
    ExpectAtRest();
    EXPECT_EQ(CountShown("ui_skill_range") + CountShown("ui_skill_square"), 0);
    EXPECT_TRUE(Sees(SpellSlot(spell)));
  }
}

TEST_P(PlayStyleTest, AimsAnActiveSkillFromTheCard) {
  Begin();
  ChargedChampion(Mine(), kWren, Spot(-12, -5));
  const UnitObject& behind = Pose(Theirs(), kFootman, Spot(-12, 4));
  EXPECT_EQ(ChampionSlot(1).CurrentLayout(), BattleChampionSlot::Layout::SkillUsable);
  PlayAt(ChampionSlot(1), behind.Position);
  StepUntil([&] { return behind.Hp < behind.Health.MaxHp(); }, 2);
  EXPECT_EQ(Seen.ActiveSkills, 1);
  ExpectAtRest();
}

TEST_P(PlayStyleTest, TheMapFollowsTheFingerAndScrollsUnderACardAtTheEdge) {
  Begin();
  const Vec3 grabbed = Spot(-4, 0);
  // The finger goes 120 pixels to the left, and the grabbed piece of ground has to end up under
  // it, give or take 2 pixels.
  const Vec2 to = OnScreen(grabbed) - Vec2(120, 0);
  Drag(OnScreen(grabbed), to);
  EXPECT_NEAR(OnScreen(grabbed).x, to.x, 2);

  // Held at x = 40, close to the left edge, the card makes the view scroll that way, so the same
  // piece of ground moves more than 20 pixels to the right.
  Hold(SpellSlot(kFireball), {40, 400});
  Wait(0.4f);
  EXPECT_GT(OnScreen(grabbed).x, to.x + 20);
}

TEST_F(GestureTest, ACardThatIsPutBackCostsNothing) {
  Begin();
  // Gives the spells a valid target at the drop point, so a card that stays unplayed was put back
  // and not refused for want of one.
  Pose(Theirs(), kFootman, Spot(-7, 0));
  const std::vector<BattleCardSlot*> slots{&ChampionSlot(0), &SpellSlot(kFireball), &SpellSlot(kChainLightning)};
  for (BattleCardSlot* slot : slots) {
    const Vec2 home = PointOf(*slot);
    // Shared by the five ways of putting a card back. The wait gives the card time to travel,
    // after which it must be within a pixel of where it started.
    const auto expectPutBack = [&](const char* how) {
      SCOPED_TRACE(how);
      Wait(0.3f);
      EXPECT_LT(Distance(PointOf(*slot), home), 1);
      ExpectAtRest();
      EXPECT_EQ(CountShown("ui_skill_range"), 0);
    };
    Hold(*slot, OnScreen(Spot(-7, 0)));
    // Over the field the card itself is hidden and the aim stands in for it. Over the cancel area
    // it is shown again, right under the finger.
    EXPECT_FALSE(Sees(*slot));
    TouchMove(kCancelPoint, 0.1f);
    Step();
    EXPECT_LT(Distance(PointOf(*slot), kCancelPoint), 1);
    TouchUp();
    expectPutBack("in the cancel area");

    Hold(*slot, OnScreen(Spot(-7, 0)));
    TouchMove(home, 0.1f);
    TouchUp();
    expectPutBack("on its own slot");

    Tap(*slot);
    // A card waiting for its second tap stands 20 pixels higher than at rest.
    EXPECT_NEAR(PointOf(*slot).y, home.y + 20, 1);
    TapAt(home);
    expectPutBack("by a second tap");

    const bool isChampion = slot == &ChampionSlot(0);
    Tap(*slot);
    // The block falls while the card waits for its second tap, so it must drop a card already
    // picked up as well as stop new ones. Both kinds are opened again below for the next slot.
    isChampion ? Touches->DisableSpawnChampion() : Touches->DisableCastSpellCard();
    expectPutBack("blocked between taps");
    Touches->EnableSpawnChampion();
    Touches->EnableCastSpellCard();

    // The setting is global, so it is switched back on before the next slot is tried. While it is
    // off, a lone tap must leave nothing picked up.
    G::Config().TwoTab = false;
    Tap(*slot);
    expectPutBack("without two-tap");
    G::Config().TwoTab = true;
  }
  // The bot on auto-play, say, casts the card that waits for its second tap.
  BattleSpellCardSlot& fireball = SpellSlot(kFireball);
  Tap(fireball);
  Mine().Deck.Discard(*fireball.BattleSpellCard);
  Wait(0.3f);
  ExpectAtRest();
  EXPECT_TRUE(Seen.Spells.empty());
  EXPECT_TRUE(ChampionSlot(0).BattleChampionCard->IsUseable());
}

TEST_F(GestureTest, SaysWhyACardCannotBePlayed) {
  Begin();
  const Vec2 field = OnScreen(Spot(-7, 0));
  // No enemy has been posed yet, so the spell finds nobody to strike.
  Drag(PointOf(SpellSlot(kChainLightning)), field);
  EXPECT_TRUE(IsRefusedWith("유효한 대상이 없습니다."));
  SetMana(0);
  Hold(SpellSlot(kFireball), field);
  Wait(0.5f);
  // The mana shown while aiming is what the player has against what the card costs. Some time has
  // passed since it was set to 0, but not enough for a whole point.
  EXPECT_EQ(TextOf("ManaUis"), "0/4");
  TouchUp();
  EXPECT_TRUE(IsRefusedWith("마나가 부족합니다."));
  Screenshot("hud_refusal");

  Drag(PointOf(ChampionSlot(0)), field);
  Wait(1);
  // The first drag summoned the champion, so this one is refused.
  Drag(PointOf(ChampionSlot(0)), field);
  EXPECT_TRUE(IsRefusedWith("이미 소환된 영웅입니다."));
  // This champion has not been summoned in this test, yet its card shows a cooldown after the
  // other one's summoning.
  Hold(ChampionSlot(1), field);
  EXPECT_TRUE(Sees("CoolTimeUis"));
  Screenshot("hud_champion_drag");
  // The strip's hint covers neither the cards' beginner hints nor the refusal.
  const Rect hint = RectOf("CancelArea/Hint");
  // Without this the loop below would pass with no guide on the screen and nothing compared.
  EXPECT_FALSE(Selector("SlotGuide").Matches().empty());
  for (Node* guide : Selector("SlotGuide").Matches()) EXPECT_FALSE(hint.Overlaps(RectOf(*guide))) << guide->Path();
  EXPECT_FALSE(hint.Overlaps(RectOf("CancelledAction")));
  TouchUp();
  EXPECT_TRUE(IsRefusedWith("쿨타임이 지나지 않아서 아직 소환할 수 없습니다."));

  SkipToSecond(45);
  Wait(0.5f);
  Drag(PointOf(SpellSlot(kStarfall)), OnScreen(Spot(-7, 8)));
  // Refilled after the first cast, so that the cooldown is what refuses the second one and not the
  // lack of mana.
  SetMana(9);
  Drag(PointOf(SpellSlot(kStarfall)), field);
  EXPECT_TRUE(IsRefusedWith("쿨타임 중이어서 아직 사용할 수 없습니다."));
}

// A quick flick with the mouse: the button comes up in the frame after the last move.
TEST_F(GestureTest, ASpellLetGoTheMomentTheFingerStopsLandsWhereItWasDropped) {
  Begin();
  SetMana(9);
  const UnitObject& victim = Pose(Theirs(), kFootman, Spot(-7, 3));
  TouchDown(PointOf(SpellSlot(kChainLightning)));
  // Unlike Hold, nothing waits between this move and the release, so the target has to be found
  // for the final point at once.
  TouchMove(OnScreen(victim.Position), 0.05f);
  TouchUp();
  EXPECT_FALSE(IsRefusedWith("유효한 대상이 없습니다."));
  StepUntil([&] { return !Seen.Spells.empty(); }, 1);
  EXPECT_LT(GetDistance(Seen.Spells[0].second, victim.Position), 0.3f);
}

TEST_F(GestureTest, AReservedSpellIsCastWithItsManaOrComesBackWhenItsTargetDies) {
  Begin();
  UnitObject& target = Pose(Theirs(), kFootman, Spot(-7, 0));
  BattleSpellCardSlot& slot = SpellSlot(kChainLightning);
  const auto reserve = [&](Vec3 position) {
    Hold(slot, OnScreen(position));
    // The starting mana is captured once, when the predicate is made. Waiting for it to change
    // puts the release right after a change, not just before one that might pay for the spell too
    // early.
    Battle->RunUntil([&, mana = Mine().Mana.TotalMana] { return Mine().Mana.TotalMana != mana; });
    // A little short of the cost. The card is then reserved, where a release with no mana at all
    // is refused.
    SetMana(2.6f);
    TouchUp();
    EXPECT_FALSE(Sees(slot));
    EXPECT_EQ(CountShown("ui_skill_single_target"), 1);
  };
  reserve(target.Position);
  // With its target dead the reserved card has to return to the hand uncast.
  Battle->Kill(target);
  StepUntil([&] { return Sees(slot); }, 1);
  ExpectAtRest();
  EXPECT_TRUE(Seen.Spells.empty());

  reserve(Pose(Theirs(), kFootman, Spot(-7, 5)).Position);
  // Mana grows to the cost by itself. A count of exactly 1 also shows that the first reservation
  // was never cast.
  StepUntil([&] { return Seen.Spells.size() == 1; }, 2);
}

TEST_F(GestureTest, AnAreaChangesColourWithSomebodyInItAndALastingSpellLeavesAMarker) {
  Begin();
  Pose(Theirs(), kFootman, Spot(-5, 2));
  // Finds the mark anew on each call and returns a copy of its material, so the colour kept in
  // plain does not change with the mark.
  const auto area = [&] { return Get("ui_skill_square").Require<Model>().Material; };
  Hold(SpellSlot(kFlameWall), OnScreen(Spot(-11, 0)));
  const Color plain = area().Color;
  EXPECT_FALSE(Sees("ui_skill_focus"));
  // Brings the area from 6 units beside the footman to just 2 units away from it, near enough to
  // catch it.
  TouchMove(OnScreen(Spot(-5, 0)));
  Step(2);
  EXPECT_NE(area().Color, plain);
  EXPECT_TRUE(Sees("ui_skill_focus"));
  Screenshot("hud_spell_drag");
  TouchUp();
  Wait(2);
  // Two seconds after the release the square is still there, but partly transparent.
  EXPECT_LT(area().Alpha, 1);
  WaitUntilGone("ui_skill_square", 4);

  Visuals->ShowSpellCasting(Theirs(), kFireball, Spot(-8, 0), {});
  WaitFor("ui_skill_range_enemy");
  WaitUntilGone("ui_skill_range_enemy", 2.2f);
}

TEST_F(GestureTest, TheButtonOverAChampionPicksUpItsSkill) {
  Begin();
  UnitChampion& wren = ChargedChampion(Mine(), kWren, Spot(-12, -5));
  Pose(Theirs(), kFootman, Spot(-7, 1));
  TouchDown(SkillButtonOf(wren));
  TouchMove(OnScreen(Spot(-7, 1)), 0.2f);
  Wait(0.2f);
  Screenshot("hud_skill_aim");
  // The stun lands in mid-aim. The aim stays up with the cooldown display, and the refusal comes
  // only at the release.
  Battle->ApplyCrowdControl(wren, "Stun", 1);
  Step(3);
  EXPECT_TRUE(Sees("CoolTimeUis"));
  TouchUp();
  EXPECT_TRUE(IsRefusedWith("방해 효과로 인해 사용할 수 없습니다."));

  // Outlasts the stun of 1. The count of 1 awaited below also shows that the refused release ran
  // no skill.
  Wait(1.2f);
  Drag(SkillButtonOf(wren), OnScreen(Spot(-7, 1)));
  StepUntil([&] { return Seen.ActiveSkills == 1; }, 1);
}

// A champion that a first tap has picked up is let go of as soon as it can no longer act, rather than waiting for a
// second tap: once it is free again, that tap moves the map and plays nothing.
TEST_F(GestureTest, AChampionWaitingForItsSecondTapIsLetGoOfWhenItCannotAct) {
  Begin();
  UnitChampion& wren = ChargedChampion(Mine(), kWren, Spot(-12, -5));
  const UnitObject& victim = Pose(Theirs(), kFootman, Spot(-12, 4));
  const Vec2 home = PointOf(ChampionSlot(1));
  Tap(ChampionSlot(1));
  Wait(0.2f);
  EXPECT_NEAR(PointOf(ChampionSlot(1)).y, home.y + 20, 1);
  Battle->ApplyCrowdControl(wren, "Stun", 0.5f);
  // Shorter than the stun of 0.5, so the card is seen to go home because of the stun and not
  // because it ended.
  Wait(0.3f);
  EXPECT_LT(Distance(PointOf(ChampionSlot(1)), home), 1);
  StepUntil([&] { return wren.Decider.CanExecuteActiveAction(); }, 2, "the stun to wear off");
  TapAt(OnScreen(victim.Position));
  Wait(1);
  EXPECT_EQ(Seen.ActiveSkills, 0);
  EXPECT_FALSE(IsRefusedWith("방해 효과로 인해 사용할 수 없습니다."));
  ExpectAtRest();
}

TEST_F(GestureTest, AnOpponentsSkillButtonIsNoButton) {
  // Only a replay shows one.
  Options.Context.IsReplay = true;
  Begin();
  const UnitChampion& rival = ChargedChampion(Theirs(), kWren, Spot(0, -5));
  // An uncharged skill would make the check below pass for the wrong reason.
  ASSERT_TRUE(rival.Charge.IsActiveSkillActivated());
  TouchDown(SkillButtonOf(rival));
  EXPECT_FALSE(Sees("IndicatorDescription"));
}

TEST_F(GestureTest, ASingleTargetSkillReleasedOnNobodyIsPutBack) {
  MyTeamData().ChampionCardInfos = {{110005, 1}};
  Begin();
  EXPECT_TRUE(ChampionSlot(2).IsLocked());
  ChargedChampion(Mine(), kNyx, Spot(-12, -5));
  Drag(PointOf(ChampionSlot(0)), OnScreen(Spot(-8, 0)));
  ExpectAtRest();
  // Leaves time for a skill that was wrongly started to show up in the count.
  Wait(1);
  EXPECT_EQ(Seen.ActiveSkills, 0);

  const UnitObject& nyx = ChampionSlot(0).BattleChampionCard->Champion;
  // Placed from where the champion stands now, which need not be where she was spawned.
  const UnitObject& victim = Pose(Theirs(), kFootman, nyx.Position + Vec3(1, 0, 4));
  Hold(ChampionSlot(0), OnScreen(victim.Position));
  // Its mark on the one it would hit keeps its plain colour, where a spell's takes the colour of its side.
  EXPECT_EQ(ColorToHex(Get("ui_skill_single_target").Require<Model>().Material.Color), "FFFBE0");
  TouchUp();
  StepUntil([&] { return Seen.ActiveSkills == 1; }, 1);
}

TEST_F(GestureTest, NothingIsPlayedThroughALockADialogAPauseOrALostPointer) {
  Begin();
  BattleSpellCardSlot& slot = SpellSlot(kFireball);
  const Vec2 home = PointOf(slot);
  const Vec2 field = OnScreen(Spot(-7, 0));
  slot.Lock();
  Drag(home, field);
  slot.Unlock();

  const UiDialogHandle box = G::UiManager().ShowMessageBox(MessageCaption::Buy, "?", QuestionType::YesNo);
  Wait(0.5f);
  Drag(home, {1200, 400});
  box.Dialog()->Hide();
  Wait(0.5f);
  // Compared exactly: neither the drag from the locked slot nor the one behind the dialog may move
  // the map at all.
  EXPECT_EQ(OnScreen(Spot(-7, 0)), field);

  Hold(slot, field);
  // The pointer is lost with the card in hand, and no release follows.
  G::Input().PointerCancel();
  Step(3);
  TapAt(kCancelPoint);

  Hold(slot, field);
  // The pause has to drop the card within one step, while the finger is still down. The later
  // release then has nothing to play.
  Battle->Raise(&GameControlListener::OnGamePaused, Theirs().Id, 0);
  Step();
  ExpectAtRest();
  TouchUp();
  Battle->Raise(&GameControlListener::OnGameResumed);
  Wait(1);
  // Speaks for the lock, the dialog, the lost pointer and the pause together, as Seen is not
  // cleared in between.
  EXPECT_TRUE(Seen.Spells.empty());

  Hold(slot, field);
  EXPECT_TRUE(Sees("ui_skill_range"));
  Battle->ExitGame();
  ExpectAtRest();
  EXPECT_FALSE(Sees("ui_skill_range"));
}

// A dialog that opens over the battle takes the input: the card held goes back to the hand and stays there when the
// finger is lifted over the dialog, and a drag of the map stops. A toast takes nothing.
TEST_F(GestureTest, ADialogThatOpensOverTheBattleTakesWhatTheFingerHolds) {
  Begin();
  SetMana(9);
  BattleSpellCardSlot& slot = SpellSlot(kFireball);
  const Vec2 home = PointOf(slot);
  const Vec2 field = OnScreen(Spot(-7, 0));
  Hold(slot, field);
  G::UiManager().ShowSimpleMessageBox("!");
  Wait(0.2f);
  EXPECT_TRUE(Sees("InputArea"));

  const int mana = Mine().Mana.TotalMana;
  const UiDialogHandle box = G::UiManager().ShowMessageBox(MessageCaption::Buy, "?", QuestionType::YesNo);
  Wait(0.5f);
  ExpectAtRest();
  EXPECT_LT(Distance(PointOf(slot), home), 1);
  // Ends the touch on one of the box's own buttons. The box must still be open afterwards, since a
  // press that began on a card is no press of that button.
  TouchMove(PointOf("MessageBoxDialog/SecondButton"), 0.1f);
  TouchUp();
  Wait(1);
  EXPECT_TRUE(Seen.Spells.empty());
  // Mana refills as time passes, so it may have grown but must not have dropped.
  EXPECT_GE(Mine().Mana.TotalMana, mana);
  EXPECT_TRUE(box.Visible());
  box.Dialog()->Hide();
  WaitUntilGone("MessageBoxDialog");

  TouchDown(field);
  TouchMove(field - Vec2(60, 0), 0.2f);
  const Vec2 dragged = OnScreen(Spot(-7, 0));
  EXPECT_NEAR(dragged.x, field.x - 60, 2);
  G::UiManager().ShowMessageBox(MessageCaption::Buy, "?", QuestionType::YesNo);
  Wait(0.5f);
  // The finger travels another 100 pixels, but the map must stay exactly where the dialog stopped
  // it.
  TouchMove(field - Vec2(160, 0), 0.2f);
  TouchUp();
  Wait(1);
  EXPECT_EQ(OnScreen(Spot(-7, 0)), dragged);
}

// The box holds the screen from the moment it is asked for: a card let go while it is still being made ready, the
// very next frame, is not cast behind it either.
TEST_F(GestureTest, ACardLetGoWhileADialogIsMadeReadyIsNotCast) {
  Begin();
  SetMana(9);
  Hold(SpellSlot(kFireball), OnScreen(Spot(-7, 0)));
  const int mana = Mine().Mana.TotalMana;
  const UiDialogHandle box = G::UiManager().ShowMessageBox(MessageCaption::Buy, "?", QuestionType::YesNo);
  TouchUp();
  Wait(1);
  EXPECT_TRUE(Seen.Spells.empty());
  EXPECT_GE(Mine().Mana.TotalMana, mana);
  EXPECT_TRUE(box.Visible());
  ExpectAtRest();
  box.Dialog()->Hide();
  WaitUntilGone("MessageBoxDialog");

  // One that goes again before it has shown has still taken the card, and leaves nothing behind: no curtain, and the
  // next drag plays.
  Hold(SpellSlot(kFireball), OnScreen(Spot(-7, 0)));
  const UiDialogHandle broken = G::UiManager().ShowMessageBox(MessageCaption::Buy, "?", QuestionType::YesNo);
  // The box loses its node before it has been shown, which is the case where a curtain could be
  // left behind.
  broken.Dialog()->GetNode().Destroy();
  Wait(0.2f);
  EXPECT_FALSE(broken.Visible());
  EXPECT_EQ(G::UiManager().CurtainCount(), 0);
  ExpectAtRest();
  TouchUp();
  Wait(1);
  EXPECT_TRUE(Seen.Spells.empty());
  Drag(PointOf(SpellSlot(kFireball)), OnScreen(Spot(-7, 0)));
  StepUntil([&] { return !Seen.Spells.empty(); }, 1);
}

// Each kind is blocked and opened by itself, and each cancel puts back only what is of its kind.
TEST_F(GestureTest, EachKindOfInputIsBlockedAndPutBackByItself) {
  Begin();
  SetMana(9);
  const Vec2 field = OnScreen(Spot(-7, 0));
  const UnitChampion& bramble = ChampionSlot(0).BattleChampionCard->Champion;
  Touches->DisableSpawnChampion();
  Drag(PointOf(ChampionSlot(0)), field);
  Wait(1);
  EXPECT_TRUE(bramble.IsDeadOrDespawned());
  Drag(PointOf(SpellSlot(kFireball)), field);
  StepUntil([&] { return !Seen.Spells.empty(); });

  Touches->DisableCastSpellCard();
  Touches->EnableSpawnChampion();
  Hold(SpellSlot(kFlameWall), field);
  EXPECT_FALSE(Sees("InputArea"));
  TouchUp();
  Hold(ChampionSlot(0), field);
  EXPECT_TRUE(Sees("InputArea"));
  // Neither a spell nor a champion on the field is what is held here, so these two cancels must
  // leave the champion's card in the hand of the player.
  Touches->CancelSelectedSpell();
  Touches->CancelSelectedChampion();
  EXPECT_TRUE(Sees("InputArea"));
  Touches->CancelSelectedChampionCard();
  ExpectAtRest();
  TouchUp();
  Wait(1);
  EXPECT_TRUE(bramble.IsDeadOrDespawned());

  Touches->EnableCastSpellCard();
  // Forgets the fireball cast above, so the last check speaks for the flame wall alone.
  Seen.Spells.clear();
  Hold(SpellSlot(kFlameWall), field);
  Touches->CancelSelectedChampionCard();
  EXPECT_TRUE(Sees("InputArea"));
  Touches->ClearAllSelectedObjects();
  ExpectAtRest();
  TouchUp();
  Wait(1);
  EXPECT_TRUE(Seen.Spells.empty());
}

TEST_F(GestureTest, AWholeBattleOfRandomTouchesLeavesNothingBehind) {
  Options.Context.PlayAlone = true;
  MyTeamData().SpellCardIds = {kStarfall, kFootmen, kScouts, kFireball, kHealingLight, kOgre, kChainLightning};
  Begin();
  // The fixed seed repeats the same sequence of random numbers, which makes a failure easier to
  // reproduce.
  Random random(10);
  const auto onCards = [&] { return Vec2(random.NextFloat(0, 1180), random.NextFloat(50, 140)); };
  const auto anywhere = [&] { return Vec2(random.NextFloat(0, 1280), random.NextFloat(0, 720)); };
  while (!Battle->IsBattleFinished()) {
    switch (random.NextInt(0, 4)) {
      case 0:
        TapAt(onCards());
        break;
      case 1:
        TapAt(anywhere());
        break;
      default:
        Drag(onCards(), anywhere(), 0.1f);
    }
    Battle->Run(random.NextInt(0, 30));
    for (const BattleSpellCardSlot* slot : Ui->SpellCardButtons()) {
      // A card in the hand is out of sight only while it is reserved, which a full gauge ends.
      const bool isLost = slot->BattleSpellCard && Mine().Deck.IsInHand(*slot->BattleSpellCard) && !Sees(*slot) &&
                          Mine().InBattle && Mine().Mana.TotalMana >= Battle->Context.MaxSpellMana;
      // Stops at the first lost card, while the battle is still in the state that lost it.
      ASSERT_FALSE(isLost);
    }
  }
  // Guards against a run whose touches hardly played anything and so proved little.
  EXPECT_GT(Seen.Spells.size(), 10u);
  ExpectAtRest();
}

TEST_F(GestureTest, TheTrackerReddensWhatItPaintsAgainAndJoinsEachStrokeToTheLast) {
  auto& tracker = Hud->GetNode().At("InputTracker").Require<InputTracker>();
  tracker.SetActive(true);
  // Gives -1 for a pixel never painted, -2 for a colour that is not expected, and otherwise the
  // green value, which is 230 after one coat and falls with further ones.
  const auto green = [](const Bitmap& trace, Vec2 point) {
    // Screen heights count from the bottom and the trace's rows from the top. In a trace 720 high,
    // y = 400 is row 319.
    const glm::ivec4 pixel = trace.At(ToInt(point.x), trace.Size.y - 1 - ToInt(point.y));
    return pixel.a == 0 ? -1 : pixel.r == 255 && pixel.b == 0 ? pixel.g : -2;
  };
  TapAt({100, 300});
  TapAt({100, 500});
  const Bitmap& presses = tracker.PressTrace();
  EXPECT_EQ(green(presses, {100, 400}), 230) << "Once, on the way from one press to the next.";
  EXPECT_EQ(green(presses, {114, 500}), 230) << "The press's own square.";
  EXPECT_LT(green(presses, {100, 300}), 230) << "The square, and then the way to the next press.";
  EXPECT_EQ(green(presses, {116, 500}), -1);
  EXPECT_EQ(green(presses, {100, 600}), -1);

  // The straight way from the first drag's last move, (400, 400), to the second's first move,
  // (350, 300), has its middle at (375, 350), the point checked below.
  for (const float y : {400, 300}) {
    TouchDown({300, y});
    TouchMove({350, y});
    TouchMove({400, y});
    TouchUp();
  }
  const Bitmap& moves = tracker.MoveTrace();
  EXPECT_EQ(green(moves, {375, 400}), 230);
  EXPECT_GT(green(moves, {375, 350}), 0) << "The second drag begins where the first ended.";
  EXPECT_EQ(green(moves, {300, 350}), -1);
  Screenshot("input_tracker");
}

TEST_F(GestureTest, AFlickGlidesOnWhenSlidingIsOn) {
  // The rule is shared by the whole program. The copy taken here is put back when the test leaves
  // its scope, early exits included.
  const ScopeExit restore([rule = GameCameraRule::Data] { GameCameraRule::Data = rule; });
  GameCameraRule::Data.UseSlidingGesture = true;
  Begin();
  TouchDown({800, 400});
  Step(10);
  TouchMove({700, 400});
  TouchUp();
  // Taken once the finger is up, so the further 20 pixels to the left can only come from the
  // glide.
  const float before = OnScreen({}).x;
  Wait(0.3f);
  EXPECT_LT(OnScreen({}).x, before - 20);
}

}  // namespace
}  // namespace velmor
