/*
 * Checks the battle camera through its controller: the bounds of the rig, the framing of the field
 * in each view, the motions laid over it and the developer's panel. The fixture either sets the
 * camera up on its own with Init or, where units, canvas or visuals matter, stages an idle battle
 * with Show and waits for the opening walk to end. The checks then read the rig, the pin and the
 * eye back, or project world points onto the canvas. Camera, rule data, settings and tweens are
 * shared state, so a starting value has to be read before the motion under test begins.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/camera/dev_camera_control_uis.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "core/guard.h"
#include "core/records/enum_table.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/canvas.h"
#include "engine/render/cameras/filters.h"
#include "engine/render/rays/colliders.h"
#include "engine/system/preferences.h"
#include "resources/settings/application_config.h"
#include "support/battle_ui/notice_columns.h"
#include "support/battle_ui/shown_field.h"
#include "support/core/log_capture.h"

namespace velmor {
namespace {

// The tolerance is an absolute distance in the units of the compared vectors: 0.009 off still
// matches, 0.01 does not.
MATCHER_P(IsAt, expected, "") { return Distance(arg, expected) < 0.01f; }

// Three positions are kept apart here: the rig is the preset's own node, the pin is the point the
// preset reports as pinned, and the eye is the node of the current camera. A shake moves the rig
// and carries the eye along, while a zoom moves the eye relative to the rig. The preset and the
// current camera are dereferenced unchecked, so Init or Show must come first.
class CameraTest : public ShownFieldTest {
 protected:
  void Init(TeamSide side, bool isOneTower = false) {
    FieldCamera().Init(CameraMode::Camera1, {.MyTeamSide = side, .IsOneGuardTowerMode = isOneTower});
  }
  Vec3 Rig() const { return FieldCamera().Preset()->GetNode().Position(); }
  Vec3 Pin() const { return FieldCamera().Preset()->GetPinPosition(); }
  static Vec3 Eye() { return CameraController::CurrentCamera()->GetNode().Position(); }
  static Vec3 OnScreen(Vec3 point) { return CameraController::CurrentCamera()->WorldToScreenPoint(point); }
  CameraMotions& Motions() const { return FieldCamera().Motions; }

  // With both times at half a second, the eye is in close 0.6 seconds after the start and home
  // again after 1.2.
  static CameraMotionDescZoom Zoom(float delta) {
    CameraMotionDescZoom zoom;
    zoom.Delta = delta;
    zoom.ZoomInDuration = zoom.DelayTime = 0.5f;
    return zoom;
  }
};

TEST_F(CameraTest, TheRigStaysWithinTheBoundsOfItsSideAndMap) {
  // This move has to stay ahead of the first Init: it checks that a controller without a camera
  // accepts a move and still creates none.
  FieldCamera().MoveBy({1, 0, 1});
  EXPECT_EQ(CameraController::CurrentCamera(), nullptr);
  // The two sides mirror each other in x, -15 to 50 against -50 to 15, and share their range in z.
  // The map with one tower has a smaller range of its own.
  const struct {
    TeamSide Side;
    bool IsOneTower;
    Vec3 Least, Most;
  } cases[] = {{TeamSide::PlayerLeft, false, {-15, 0, -10}, {50, 0, 15}},
               {TeamSide::PlayerRight, false, {-50, 0, -10}, {15, 0, 15}},
               {TeamSide::PlayerRight, true, {-10, 0, -5}, {10, 0, 10}}};
  for (const auto& each : cases) {
    Init(each.Side, each.IsOneTower);
    // Each move overshoots on purpose. For the left player -100 stops at x = -15, and 200 from
    // there would reach 185 but stops at 50. The moves also carry a height, and the expected y of
    // 0 shows that none of it reaches the rig.
    FieldCamera().MoveBy(Vec3(-100));
    EXPECT_THAT(Rig(), IsAt(each.Least));
    FieldCamera().MoveBy(Vec3(200));
    EXPECT_THAT(Rig(), IsAt(each.Most));
  }
}

// Where the HUD leaves the field room on the 1280 x 720 canvas: below the top bar, above the card bar, and a margin
// in from either edge; and the point where the island's land ends in front of the middle of the field.
constexpr float kTopBarBottom = 300, kCardBarTop = -165, kEdge = 628;
constexpr Vec3 kNearShore(0, 0, -14);

// Canvas coordinates count from the middle of the screen, so the half width is 640 and kEdge
// leaves a margin of 12 on either side.
Vec2 OnCanvas(Vec3 world) { return Vec2(ScreenToCanvas(CameraController::CurrentCamera()->WorldToScreenPoint(world))); }

// The rectangle lies flat on the ground: its y becomes the world's z, and the height is 0.
std::vector<Vec2> CornersOnCanvas(Rect area) {
  std::vector<Vec2> corners;
  for (const Vec2& corner : {area.Min(), area.Max(), Vec2(area.X, area.YMax()), Vec2(area.XMax(), area.Y)})
    corners.push_back(OnCanvas({corner.x, 0, corner.y}));
  return corners;
}

// Between the bars, and under neither column of notices.
bool IsInSight(const StructureMark& mark) {
  // The depth is checked too, because a point behind the camera can still project to a place
  // between the bars.
  const Vec2 onCanvas(ScreenToCanvas(mark.OnScreen));
  return mark.OnScreen.z > 0 && onCanvas.y <= kTopBarBottom && onCanvas.y >= kCardBarTop &&
         !NoticeColumn(false).Contains(onCanvas) && !NoticeColumn(true).Contains(onCanvas);
}

// The local player and the side are set together, so that the context names the team that really
// stands on that side.
staged::Options IdleBattleFrom(const ShownField& field, const char* map, TeamSide side) {
  staged::Options options = field.IdleBattle(map);
  for (const PlayerTeamData& team : options.Context.TeamDatas) {
    if (team.Side == side) options.Context.LocalUid = team.Id;
  }
  options.Context.MyTeamSide = side;
  return options;
}

// Nobody has to scroll to see a base: every view holds the whole field between the top bar and the card bar, in the
// middle of the screen, from either side and on either map. The side and top views bring the near shore down to the
// card bar, so that no strip of sea lies under the near lane. Every summoner and tower with its bar stands between
// the bars too, and under none of the notices that run down the top corners (the opponent's always, the player's own
// too in a replay).
TEST_F(CameraTest, EveryViewHoldsTheWholeFieldInTheMiddleBetweenTheBarsAndClearOfTheNotices) {
  for (const char* map : {"Meadow", "TutorialMeadow"}) {
    for (const TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
      Show(IdleBattleFrom(*this, map, side));
      // The opening walk is over after 4.1 seconds; measured earlier, the view would still be on
      // its way to the preset.
      Wait(4.1f);
      for (const CameraMode mode : {CameraMode::Camera1, CameraMode::Camera2, CameraMode::Camera3}) {
        SCOPED_TRACE(fmt::format("{} {} Camera{}", map, EnumName(side), static_cast<int>(mode) + 1));
        FieldCamera().ChangeMode(mode);
        Wait(0.1f);
        // The two start at opposite extremes, so that the corners themselves set them. Their sum
        // in x measures how far the field is off centre: -600 and 601 give 1, which is within the
        // allowed 2.
        Vec2 least(kEdge), most(-kEdge);
        for (const Vec2& corner : CornersOnCanvas(Battle->Map.WholeBattleArea)) {
          EXPECT_LE(std::abs(corner.x), kEdge);
          EXPECT_LE(corner.y, kTopBarBottom);
          EXPECT_GE(corner.y, kCardBarTop);
          least = glm::min(least, corner);
          most = glm::max(most, corner);
        }
        // The slanted view is placed for the larger map; the others stand over the middle of any.
        if (mode != CameraMode::Camera2 || std::string_view(map) == "Meadow") EXPECT_NEAR(least.x + most.x, 0, 2);
        if (mode != CameraMode::Camera2) EXPECT_LE(OnCanvas(kNearShore).y, kCardBarTop);
        for (const StructureMark& mark : StructureMarks(*Battle, *Visuals)) EXPECT_PRED1(IsInSight, mark) << mark.Name;
      }
    }
  }
}

// Whatever the player drags or scrolls, the field stays in its frame and the bases in sight; a field that
// something else has moved out comes back with a move towards it and goes no further out.
TEST_F(CameraTest, NoDragOrScrollPushesTheFieldOutOfItsFrame) {
  // Gives the distance in canvas units of the corner furthest outside the frame. Clamping leaves a
  // corner inside unchanged, so it adds 0, while one 3 units past the right edge gives 3.
  const auto overflow = [this] {
    const Rect frame = FieldCamera().FieldFrame().value();
    float most = 0;
    for (const Vec2& corner : CornersOnCanvas(Battle->Map.WholeBattleArea))
      most = std::max(most, Distance(corner, glm::clamp(corner, frame.Min(), frame.Max())));
    return most;
  };
  for (const char* map : {"Meadow", "TutorialMeadow"}) {
    for (const TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
      Show(IdleBattleFrom(*this, map, side));
      Wait(4.1f);
      for (const CameraMode mode : {CameraMode::Camera1, CameraMode::Camera2, CameraMode::Camera3}) {
        FieldCamera().ChangeMode(mode);
        for (const Vec3& direction : {kRight, -kRight, kForward, -kForward, kRight + kForward, -kRight - kForward}) {
          SCOPED_TRACE(fmt::format("{} {} Camera{} towards {} {}", map, EnumName(side), static_cast<int>(mode) + 1,
                                   direction.x, direction.z));
          // Starts each direction from home, as the rig would otherwise still lean on the edge the
          // last direction pushed it to.
          FieldCamera().SetPosition({});
          for (int step = 0; step < 50; ++step) FieldCamera().MoveBy(direction * GameCameraRule::Data.MoveSpeedOffset);
          EXPECT_LT(overflow(), 0.5f);
          for (const StructureMark& mark : StructureMarks(*Battle, *Visuals))
            EXPECT_PRED1(IsInSight, mark) << mark.Name;
        }
      }
      FieldCamera().ChangeMode(CameraMode::Camera1);
      // Placing the node directly goes round the limits that MoveBy keeps, which is how the field
      // gets outside its frame here. The outward move must then leave the rig at exactly 10,
      // neither further out nor snapped back, and the inward one must shrink the overflow.
      FieldCamera().Preset()->GetNode().SetPosition(kRight * 10.0f);
      const float outside = overflow();
      FieldCamera().MoveBy(kRight * 3.0f);
      EXPECT_THAT(Rig(), IsAt(kRight * 10.0f));
      FieldCamera().MoveBy(-kRight * 3.0f);
      EXPECT_LT(overflow(), outside);
    }
  }
}

TEST_F(CameraTest, TheRightPlayerSeesTheMirrorImageHoweverOftenAPresetIsSelected) {
  for (const CameraMode mode : {CameraMode::Camera1, CameraMode::Camera2, CameraMode::Camera3}) {
    Init(TeamSide::PlayerLeft);
    FieldCamera().ChangeMode(mode);
    const Vec3 ownTower = OnScreen({-15, 0, 5.5f});
    Init(TeamSide::PlayerRight);
    // The second selection is deliberate: a preset that mirrored itself anew with each call would
    // be back on the left player's side after two.
    FieldCamera().ChangeMode(mode);
    FieldCamera().ChangeMode(mode);
    EXPECT_THAT(OnScreen({15, 0, 5.5f}), IsAt(ownTower));
    // The way back is checked as well: a ray through the left tower's screen point must hit the
    // ground at the mirrored tower, so that touches land where things are drawn.
    EXPECT_THAT(GetHitPosition(*CameraController::CurrentCamera(), "Ground", Vec2(ownTower)).value(),
                IsAt(Vec3(15, 0, 5.5f)));
  }
  // The preference holds the mode chosen last, here the final one of the loop. The mode after it
  // is a side view again, and asking for Camera6 does not leave the side view.
  EXPECT_EQ(G::Preferences().GetString("CameraMode"), "Camera3");
  FieldCamera().ChangeToNextCameraMode();
  EXPECT_TRUE(FieldCamera().IsSideView());
  FieldCamera().ChangeMode(CameraMode::Camera6);
  EXPECT_TRUE(FieldCamera().IsSideView());
}

TEST_F(CameraTest, TheOpeningWalkEndsAtThePresetOnBothSides) {
  for (const TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
    Init(side);
    const Vec3 eye = Eye();
    const float fieldOfView = CameraController::CurrentCamera()->FieldOfView;
    Motions().PlayGameStartCameraWalk(side == TeamSide::PlayerLeft);
    EXPECT_EQ(CameraController::CurrentBillboardCamera()->FieldOfView, 2 * fieldOfView);
    // The opponent lies towards +x for the left player and -x for the right. The sign lets one
    // check serve both: an eye that begins 8 further towards -x counts as 8 for the right player.
    const float towardsTheOpponent = side == TeamSide::PlayerLeft ? 1 : -1;
    EXPECT_GT((Eye().x - eye.x) * towardsTheOpponent, 5) << "It begins over the opponent's half.";
    Wait(4.1f);
    EXPECT_THAT(Eye(), IsAt(eye));
    EXPECT_FLOAT_EQ(CameraController::CurrentCamera()->FieldOfView, fieldOfView);
  }
}

TEST_F(CameraTest, AShakeEndsWhereItBeganAndATouchLeavesNoHeightBehind) {
  Init(TeamSide::PlayerLeft);
  Motions().Shake(CameraShakeType::Hit, 1, 1.3f);
  Wait(0.1f);
  EXPECT_THAT(Rig(), IsAt(Vec3(-1, 1, 0)));
  Wait(1.3f);
  EXPECT_THAT(Rig(), IsAt(Vec3(0)));

  Motions().Shake(CameraShakeType::Hit, 1, 1.3f);
  Wait(0.1f);
  // Stops the shake while the rig is still raised by 1, the height seen at the same moment of the
  // first shake.
  Motions().DisbleCameraMotion();
  Wait(0.2f);
  EXPECT_EQ(Rig().y, 0);

  Motions().Shake(CameraShakeType::Hit, 1, 1.3f);
  Wait(0.1f);
  ExpectError("CameraShakeType=None");
  Motions().Shake(CameraShakeType::None, 1, 1);
  Wait(0.2f);
  EXPECT_EQ(Rig().y, 0) << "A shake of no kind still ends the one before.";
}

// Reads only the shared rule data, so it needs no field. A test that changes that data has to put
// it back.
TEST(GameCameraRule, EveryPresetHasItsZoomStepsAndOnlyTheFirstSetting) {
  EXPECT_EQ(GameCameraRule::Data.Options.size(), 6u);
  for (const GameCameraOption& option : GameCameraRule::Data.Options) {
    EXPECT_EQ(option.GetZoomStepIndex(0), 0);
    EXPECT_EQ(option.GetZoomStepIndex(1), -1);
    EXPECT_EQ(option.StartBattleModeZoomSteps[0].Duration, 0);
  }
}

TEST_F(CameraTest, AZoomComesBackAndOneThatGoesTooNearIsDropped) {
  Init(TeamSide::PlayerRight);
  const Vec3 eye = Eye();
  // The delta is one more than the room left before the limit. With the pin 30 away and a limit of
  // 10 it would be 21, leaving 9. After half a second an accepted zoom would be fully in, so an
  // unmoved eye shows that this one was dropped.
  Motions().ZoomCamera(Zoom(Distance(eye, Pin()) - GameCameraRule::Data.ZoomInLimit + 1));
  Wait(0.5f);
  EXPECT_THAT(Eye(), IsAt(eye));
  Motions().ZoomCamera(Zoom(10));
  Wait(0.6f);
  EXPECT_LT(Eye().y, eye.y - 2);
  Wait(0.6f);
  EXPECT_THAT(Eye(), IsAt(eye));
}

TEST_F(CameraTest, TheSettingAndATouchHoldBackTheMotionsOfSkills) {
  Show(IdleBattle());
  Wait(4.1f);
  CameraMotionDescShake shake;
  shake.ShakeType = CameraShakeType::Hit;
  shake.Size = shake.DurationSeconds = 1;
  using enum CameraMotionConfigType;
  const struct {
    CameraMotionConfigType Setting;
    bool IsTouched, Shakes, Zooms;
  } cases[] = {{All, false, true, true},
               {ShakeOnly, false, true, false},
               {Nothing, false, false, false},
               {All, true, false, false}};
  for (const auto& each : cases) {
    // Clears the camera between cases: only two steps follow, so the one-second shake of the case
    // before would still be running.
    FieldCamera().CleanToRestartRetry();
    const Vec3 eye = Eye();
    G::Config().CameraMotion = each.Setting;
    Motions().CameraMotionOff = each.IsTouched;
    Visuals->OnShakeCamera(shake);
    Visuals->OnZoomCamera(Zoom(10));
    Step(2);
    EXPECT_EQ(Rig() != Vec3(0), each.Shakes);
    // A shake carries the eye along with the rig, so the rig's offset is taken off first. With the
    // rig at (-1, 1, 0) and the eye moved by the same amount the difference is 0, and what remains
    // beyond that is the zoom.
    EXPECT_EQ(Distance(Eye() - Rig(), eye) > 0.01f, each.Zooms);
  }
}

TEST_F(CameraTest, ATraceFollowsItsUnitAndTheEndLooksAtTheLoser) {
  StagedBattle& battle = Show(IdleBattle());
  Wait(4.1f);
  const UnitObject& walker = battle.Spawn(battle.Left(), 200201, -10);
  CameraMotionDescTraceActor trace;
  trace.TraceDuration = 2;
  Motions().TraceCamera(trace, walker);
  // The trace lasts 2 seconds: at 1.5 the pin sits on the unit's drawn body, and at 3 it has let
  // go and is more than 1 away.
  Wait(1.5f);
  EXPECT_THAT(Pin(), IsAt(BodyOf(walker).GetNode().Position()));
  Wait(1.5f);
  EXPECT_GT(Distance(Pin(), walker.Position), 1);

  Visuals->PlayEndSequence(*battle.Right().Summoner);
  Wait(3.2f);
  const auto& wave = CameraController::CurrentCamera()->GetNode().Require<ShockWaveFilter>();
  EXPECT_TRUE(wave.Enabled());
  Wait(1.2f);
  EXPECT_FALSE(wave.Enabled());
  EXPECT_THAT(Pin(), IsAt(battle.Right().Summoner->Position));
}

// The way home stops every tween, also the shock wave at the end of a battle: at no point does that leave the picture
// distorted or glowing.
TEST_F(CameraTest, AShockWaveStoppedAtAnyPointLeavesNoFilterOn) {
  Show(IdleBattle());
  Node& eye = CameraController::CurrentCamera()->GetNode();
  for (const float killedAfter : {0.0f, 0.5f, 0.98f}) {
    SCOPED_TRACE(killedAfter);
    Motions().PlayShockWave(1);
    Wait(killedAfter);
    // Both filters must be on just before the stop, or finding them off afterwards would prove
    // nothing.
    EXPECT_TRUE(eye.Require<ShockWaveFilter>().Enabled() && eye.Require<GlowFilter>().Enabled());
    // No step follows, so the filters have to go off within the call itself and not at the next
    // frame.
    G::Animations().KillTweens();
    EXPECT_FALSE(eye.Require<ShockWaveFilter>().Enabled());
    EXPECT_FALSE(eye.Require<GlowFilter>().Enabled());
  }
}

TEST_F(CameraTest, TheDevelopersPanelPinsTurnsAndResets) {
  // The switch is set before the camera is initialised with a canvas below, since the panel is
  // looked up there right after. The guard resets the whole rule data to its defaults, also when
  // the test leaves early.
  GameCameraRule::Data.UseCameraControlUi = true;
  const ScopeExit restore([] { GameCameraRule::Data = {}; });
  StagedBattle& battle = Show(IdleBattle());
  battle.SpawnChampion(battle.Left(), 200102, -10);
  Node& canvas = Build(R"(<Canvas layer="UI"/>)");
  FieldCamera().Init(CameraMode::Camera1, battle.Context, &canvas);
  auto& panel = *canvas.GetComponentInChildren<DevCameraControlUis>();
  Wait(4.1f);
  const Vec3 eye = Eye();

  // Only the player's own side has a champion, so this pin finds no unit and the off button stays
  // lit.
  Tap("PinOnEnemyChampionOne");
  EXPECT_EQ(FieldCamera().TracedUnit(), nullptr);
  const auto isLit = [&](const char* label) { return Get(label).Require<Label>().Color == panel.SelectedColor; };
  EXPECT_TRUE(isLit("PinOffBtn/Text"));
  Tap("PinOnEnemySummoner");
  Wait(1);
  EXPECT_THAT(Pin(), IsAt(Vec3(22, 0, 0)));
  EXPECT_TRUE(isLit("PinOnEnemySummoner/Text"));
  EXPECT_FALSE(isLit("PinOffBtn/Text"));
  Screenshot("field_developer_panel");
  Tap("PinOffBtn");
  EXPECT_TRUE(isLit("PinOffBtn/Text"));
  EXPECT_FALSE(isLit("PinOnEnemySummoner/Text"));
  Tap("DigitalOrAnalogBtn");
  EXPECT_EQ(TextOf("DigitalOrAnalogBtn/Text"), "D");
  Tap("RotateCwBtn");
  // The pin has carried the rig along to the summoner, so its offset is taken off to leave the
  // turn alone.
  EXPECT_NE(Eye().x - Rig().x, eye.x);
  for (int i = 0; i < 100; ++i) panel.MoveUpAndDown(true);
  EXPECT_THAT(Pin(), IsAt(Vec3(22, 0, 0)));
  EXPECT_LT(Eye().z, 0) << "It stops short of the top.";
  // The reset takes back the journey to the pinned summoner as well as the turn: the eye ends
  // where it was before the first tap.
  Tap("RotateResetBtn");
  EXPECT_THAT(Eye(), IsAt(eye));

  // All three are refused, 0 while Camera1, whose own value is 0, is the mode in use.
  for (const int index : {-1, 0, 3}) EXPECT_FALSE(panel.ChangeCameraMode(index));
  Tap("CameraTwo");
  EXPECT_EQ(FieldCamera().Mode(), CameraMode::Camera2);
  EXPECT_TRUE(isLit("CameraTwo/Text"));
  EXPECT_FALSE(isLit("CameraOne/Text"));
  Screenshot("field_camera_two");
}

}  // namespace
}  // namespace velmor
