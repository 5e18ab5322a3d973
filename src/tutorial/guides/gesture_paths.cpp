#include "tutorial/guides/gesture_paths.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/map/lanes.h"
#include "battle/simulation/units/unit_object.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/hud/hud_helpers.h"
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
// Where a drop counts: above the cards, and inside the edges that scroll the map.
constexpr Vec2 kDropAreaMin{-560, -170};
constexpr Vec2 kDropAreaMax{560, 280};

struct Kind {
  std::string_view Name;
  Vec2 DefaultMove;
  bool AimsAtTowers;
  bool AimsAtEnemies;
};

constexpr Kind kSpawnChampion{"SpawnChampion", {-kAssistGuideOffset, kAssistGuideOffset}, true, false};
constexpr Kind kCastSpell{"CastSpell", {kAssistGuideOffset, kAssistGuideOffset}, true, true};
constexpr Kind kCastUltimateSpell{"CastUltimateSpell", {kAssistGuideOffset, kAssistGuideOffset}, true, false};
constexpr Kind kActiveSkill{"ActiveSkill", {kAssistGuideOffset, 0}, false, true};

bool IsTowerType(PositionType type) {
  return type == PositionType::GuardTower || type == PositionType::TopGuardTower ||
         type == PositionType::BottomGuardTower;
}

std::optional<Vec3> FindTowerPoint(const TutorialPlayerTeamHandler& player, const Action& action) {
  for (const Vec3& tower : player.OriginalGuardTowerPosition) {
    const PositionType lane = IsTopLinePosition(tower) ? PositionType::TopGuardTower : PositionType::BottomGuardTower;
    if (action.PositionType == PositionType::GuardTower || action.PositionType == lane)
      return tower + player.TeamForward * action.Offset;
  }
  return std::nullopt;
}

std::optional<Vec3> FindEnemyPoint(const TeamHandler& player) {
  const UnitRegistry& units = player.Battle().Units;
  const TeamSide side = OtherSide(player.Side);
  UnitList enemies = units.FindAliveUnits(side, UnitObjectTypeFlag::Champion);
  if (enemies.empty()) enemies = units.FindAliveUnits(side, UnitObjectTypeFlag::HonorBuilding);
  if (enemies.empty()) return std::nullopt;
  return enemies.front()->Position + kUp * (enemies.front()->Height / 2);
}

std::optional<Vec3> FindFieldPoint(const Kind& kind, const TutorialPlayerTeamHandler& player, const Action& action) {
  if (action.PositionType == PositionType::AssistGuide) return std::nullopt;
  if (kind.AimsAtTowers && IsTowerType(action.PositionType)) return FindTowerPoint(player, action);
  if (kind.AimsAtEnemies && action.PositionType == PositionType::EnemyChampion) return FindEnemyPoint(player);
  throw std::invalid_argument(fmt::format("Invalid TutorialTriggerActionGuide{}Gesture PositionType: {}", kind.Name,
                                          EnumName(action.PositionType)));
}

GuideGesture::Path PathFrom(Vec2 start, const Kind& kind, const TutorialPlayerTeamHandler& player,
                            const Action& action) {
  const std::optional<Vec3> onField = FindFieldPoint(kind, player, action);
  const std::optional<Vec2> onScreen = onField ? FieldToScreen(*onField) : std::nullopt;
  const Vec2 destination = onScreen ? Vec2(ScreenToCanvas(*onScreen)) : start + kind.DefaultMove;
  return {start, glm::clamp(destination, kDropAreaMin, kDropAreaMax)};
}

Vec2 PointOn(const Node& slot) {
  return slot.LocalToWorld(Vec3(slot.LocalRect().Center(), 0)) + kUp * kFingerPointOffsetY;
}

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

GuideGesture::Path ForCastSpell(const TutorialPlayerTeamHandler& player, const Node& slot, const Action& action) {
  return PathFrom(PointOn(slot), kCastSpell, player, action);
}

GuideGesture::Path ForCastUltimateSpell(const TutorialPlayerTeamHandler& player, const Node& slot,
                                        const Action& action) {
  return PathFrom(PointOn(slot), kCastUltimateSpell, player, action);
}

std::optional<GuideGesture::Path> ForActiveSkill(const TutorialPlayerTeamHandler& player, const Action& action) {
  const Node* button = FindSkillButton(player);
  const Camera* camera = CameraController::CurrentBillboardCamera();
  if (!button || !camera) return std::nullopt;
  const Vec2 onScreen = camera->WorldToScreenPoint(button->LocalToWorld(Vec3(button->LocalRect().Center(), 0)));
  return PathFrom(ScreenToCanvas(onScreen), kActiveSkill, player, action);
}

}  // namespace velmor::GesturePaths
