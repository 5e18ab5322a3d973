/*
 * Turns a place named by the script into a drag on the canvas, from a card or skill button to a
 * drop point. Each public function finds its start and passes it to PathFrom with a Kind, which
 * says what the gesture may aim at and how far to move when there is no place to aim at. The place
 * is found in the field, projected to the screen, converted to the canvas and clamped to the drop
 * area. Nothing is kept between calls, so a caller can ask again each frame and follow units and
 * camera as they move.
 */
#include "tutorial/guides/gesture_paths.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/map/lanes.h"
#include "battle/simulation/team/battle_cards.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/hud/hud_helpers.h"
#include "battle_ui/input/hit_tests.h"
#include "battle_ui/input/skill_aiming.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "engine/canvas/canvas.h"
#include "engine/render/cameras/camera.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor::GesturePaths {
namespace {

using PositionType = TutorialActionPositionType;

constexpr float kFingerPointOffsetY = 15;
constexpr float kAssistGuideOffset = 150;
// Where a drop counts: above the cards, inside the edges that scroll the map, and clear of the buttons on the right.
constexpr Vec2 kDropAreaMin{-560, -170};
constexpr Vec2 kDropAreaMax{500, 280};

// The rules of one gesture. A place that its flags do not cover makes FindFieldPoint throw, and
// Name goes into that message.
struct Kind {
  std::string_view Name;
  Vec2 DefaultMove;
  bool AimsAtTowers;
  bool AimsAtEnemies;
  // Sent to a lane, it goes to the lane where the player's champion is, if one is on the field.
  bool FollowsChampion = false;
};

constexpr Kind kSpawnChampion{"SpawnChampion", {-kAssistGuideOffset, kAssistGuideOffset}, true, false};
constexpr Kind kCastSpell{"CastSpell", {kAssistGuideOffset, kAssistGuideOffset}, true, true};
// Of the four, this alone follows the champion. It takes towers but not enemies, so EnemyChampion
// throws here.
constexpr Kind kCastUltimateSpell{"CastUltimateSpell", {kAssistGuideOffset, kAssistGuideOffset}, true, false, true};
constexpr Kind kActiveSkill{"ActiveSkill", {kAssistGuideOffset, 0}, false, true};

bool IsTowerType(PositionType type) {
  return type == PositionType::GuardTower || type == PositionType::TopGuardTower ||
         type == PositionType::BottomGuardTower;
}

PositionType LaneOf(Vec3 position) {
  return IsTopLinePosition(position) ? PositionType::TopGuardTower : PositionType::BottomGuardTower;
}

// GuardTower takes the first tower in the list, and the other two types the first one in their
// lane. The offset runs along TeamForward, so a negative one lands behind the tower. With no tower
// in the lane the result is empty, and PathFrom uses the default move.
std::optional<Vec3> FindTowerPoint(const TutorialPlayerTeamHandler& player, PositionType type, float offset) {
  for (const Vec3& tower : player.OriginalGuardTowerPosition) {
    if (type == PositionType::GuardTower || type == LaneOf(tower)) return tower + player.TeamForward * offset;
  }
  return std::nullopt;
}

PositionType ChampionLaneOr(PositionType type, const TeamHandler& player) {
  // Plain GuardTower names no lane, so there is none to replace. Otherwise the champion's lane
  // wins: BottomGuardTower becomes TopGuardTower while the champion is in the top lane.
  if (type == PositionType::GuardTower) return type;
  const UnitList champions = player.Battle().Units.FindAliveUnits(player.Side, UnitObjectTypeFlag::Champion);
  return champions.empty() ? type : LaneOf(champions.front()->Position);
}

bool IsOnDropArea(Vec3 field) {
  const std::optional<Vec2> onScreen = FieldToScreen(field);
  if (!onScreen) return false;
  const Vec2 onCanvas(ScreenToCanvas(*onScreen));
  // A point that clamping leaves unchanged is inside, edges included. (520, 0) would become (500,
  // 0), so it is outside.
  return onCanvas == glm::clamp(onCanvas, kDropAreaMin, kDropAreaMax);
}

// An enemy champion, else the summoner or a tower. One that the map has scrolled out of sight is no use to point at:
// the finger would stop at the edge, on a button or on nothing.
std::optional<Vec3> FindEnemyPoint(const TeamHandler& player) {
  const UnitRegistry& units = player.Battle().Units;
  const TeamSide side = OtherSide(player.Side);
  // The order of the list is the order of preference: a building is tried once no living champion
  // is in the drop area.
  for (const UnitObjectTypeFlag type : {UnitObjectTypeFlag::Champion, UnitObjectTypeFlag::HonorBuilding}) {
    for (const UnitObject* enemy : units.FindAliveUnits(side, type)) {
      // Aims at the middle of the body: a unit of height 4 is pointed at 2 above its position.
      Vec3 point = enemy->Position + kUp * (enemy->Height / 2);
      if (IsOnDropArea(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec3> FindFieldPoint(const Kind& kind, const TutorialPlayerTeamHandler& player, const Action& action) {
  // AssistGuide is accepted for every kind and names no place, so the finger makes the default
  // move.
  if (action.PositionType == PositionType::AssistGuide) return std::nullopt;
  if (kind.AimsAtTowers && IsTowerType(action.PositionType)) {
    const PositionType type = kind.FollowsChampion ? ChampionLaneOr(action.PositionType, player) : action.PositionType;
    return FindTowerPoint(player, type, action.Offset);
  }
  if (kind.AimsAtEnemies && action.PositionType == PositionType::EnemyChampion) return FindEnemyPoint(player);
  throw std::invalid_argument(fmt::format("Invalid TutorialTriggerActionGuide{}Gesture PositionType: {}", kind.Name,
                                          EnumName(action.PositionType)));
}

GuideGesture::Path PathFrom(Vec2 start, const Kind& kind, const TutorialPlayerTeamHandler& player,
                            const Action& action) {
  const std::optional<Vec3> onField = FindFieldPoint(kind, player, action);
  const std::optional<Vec2> onScreen = onField ? FieldToScreen(*onField) : std::nullopt;
  // The default move also serves when the place cannot be projected to the screen. A spell card at
  // (400, -330) would lead to (550, -180), which the clamp below turns into (500, -170).
  const Vec2 destination = onScreen ? Vec2(ScreenToCanvas(*onScreen)) : start + kind.DefaultMove;
  return {start, glm::clamp(destination, kDropAreaMin, kDropAreaMax)};
}

Vec2 PointOn(const Node& slot) { return WorldMiddleOf(slot) + kUp * kFingerPointOffsetY; }

// Each link may be missing: the visuals, a living champion, its body, its status bar or the
// button. Any gap gives null, and ForActiveSkill then returns no path.
const Node* FindSkillButton(const TeamHandler& player) {
  const UnitList champions = player.Battle().Units.FindAliveUnits(player.Side, UnitObjectTypeFlag::Champion);
  const BattleVisuals* visuals = BattleVisuals::Current();
  const UnitBody* body = visuals && !champions.empty() ? visuals->FindBody(*champions.front()) : nullptr;
  const MiniStatusUiChampion* bar = body ? body->ChampionStatusBar() : nullptr;
  return bar ? bar->ActiveSkillButton.Get() : nullptr;
}

}  // namespace

GuideGesture::Path ForSpawnChampion(const TutorialPlayerTeamHandler& player, const Node& slot, const Action& action) {
  return PathFrom(PointOn(slot), kSpawnChampion, player, action);
}

std::optional<GuideGesture::Path> ForCastSpell(const TutorialPlayerTeamHandler& player, const Node& slot,
                                               const BattleSpellCard& card, const Action& action) {
  GuideGesture::Path path = PathFrom(PointOn(slot), kCastSpell, player, action);
  const std::shared_ptr<const SkillDescription> spell = LoadSkillDescription(card.SpellCard);
  // Only a single-target spell is tested for a target. Other spells, and one whose description
  // does not load, keep their path as it is.
  if (!spell || !spell->IsSingleTargeting) return path;
  // The clamped destination is turned back into a map position and aimed at as a drop there would
  // be, so the test covers the point that the finger really shows.
  const std::optional<Vec3> hit = GetAimedMapPosition(CanvasToScreen(Vec3(path.Destination, 0)));
  if (!hit || AimSpell(*spell, player, *hit).Targets.empty()) return std::nullopt;
  return path;
}

GuideGesture::Path ForCastUltimateSpell(const TutorialPlayerTeamHandler& player, const Node& slot,
                                        const Action& action) {
  return PathFrom(PointOn(slot), kCastUltimateSpell, player, action);
}

std::optional<GuideGesture::Path> ForActiveSkill(const TutorialPlayerTeamHandler& player, const Action& action) {
  const Node* button = FindSkillButton(player);
  const Camera* camera = CameraController::CurrentBillboardCamera();
  if (!button || !camera) return std::nullopt;
  // The button hangs in the world and not on the canvas, so its middle goes through the billboard
  // camera first. Card slots need no such step.
  const Vec2 onScreen = camera->WorldToScreenPoint(WorldMiddleOf(*button));
  return PathFrom(ScreenToCanvas(onScreen), kActiveSkill, player, action);
}

}  // namespace velmor::GesturePaths
