/*
 * Gives the HUD its shared effects, animations and visibility tests. Slide keeps its running move
 * in _move, so that a later In or Out can take over from an earlier one; one Slide therefore
 * serves one node. The other functions keep no state between calls.
 */
#include "battle_ui/hud/hud_helpers.h"

#include <functional>
#include <utility>

#include "battle/simulation/control/game_context.h"
#include "battle/simulation/units/unit_object.h"
#include "battle_ui/camera/camera_controller.h"
#include "core/log.h"
#include "data/rows/spell_card.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/render/cameras/camera.h"
#include "engine/system/screen.h"
#include "resources/resource_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameSceneHud");
constexpr float kOneShotEffectSeconds = 0.5f;
constexpr float kPopUpSeconds = 0.2f;
constexpr float kPopDownSeconds = 0.1f;
constexpr float kCardBandHeight = 150;

}  // namespace

// Null when the effect cannot be made, so callers must check the result, as ShowUiEffect does.
Node* AddUiEffect(Node& parent, const std::string& resourceName) {
  Node* effect = G::ResourceManager().Instantiate(ResourceCategoryType::EffectUiGameScene, resourceName, &parent);
  if (!effect) kLog.GameErrorFormat("ProcessAddUiEffect", "ProcessLoad fail", "resourceName {0}", resourceName);
  return effect;
}

void ShowUiEffect(Node& parent, const std::string& resourceName) {
  // Under a hidden parent nothing is loaded at all.
  if (!parent.ActiveInHierarchy()) return;
  Node* effect = AddUiEffect(parent, resourceName);
  if (!effect) return;
  // Gone also when its wait is stopped with the rest of the screen, instead of playing on over the slot for good.
  Tweens::Sequence(effect).AppendInterval(kOneShotEffectSeconds).OnKill(effect, &Node::Destroy);
}

ResourceCategoryType GetSpellSlotResourceCategory(const SpellCard& spell) {
  return spell.IsUltimate ? ResourceCategoryType::IconUltimateSpell : ResourceCategoryType::IconSpell;
}

void RestartClip(Animation& animation, std::string_view clip) {
  animation.SetActive(true);
  animation.Stop();
  animation.Play(clip);
}

// Takes 0.3 seconds in all: 0.2 up to the peak, then 0.1 back.
Tween Pop(Node& node, float peak) {
  return Tweens::Sequence(&node)
      .Append(Tweens::Scale(node, peak, kPopUpSeconds))
      .Append(Tweens::Scale(node, 1, kPopDownSeconds));
}

// The node starts from the hidden place each time, even if it was already in sight or half-way
// out.
Tween Slide::In(Node& node, float seconds) {
  Place(node, _hidden);
  node.SetActive(true);
  return Move(node, _shown, seconds);
}

void Slide::Out(Node& node, float seconds) {
  if (seconds > 0) {
    // Stopped half-way, the node is switched off all the same, rather than left in sight on its way out.
    Move(node, _hidden, seconds).OnKill(&node, [&node] { node.SetActive(false); });
    return;
  }
  // The running move is stopped before the node is placed, or it would go on shifting the node
  // afterwards.
  _move.Kill();
  Place(node, _hidden);
  node.SetActive(false);
}

void Slide::Place(Node& node, float place) const {
  Vec2 position = node.AnchoredPosition();
  (_axis == Axis::X ? position.x : position.y) = place;
  node.SetAnchoredPosition(position);
}

Tween Slide::Move(Node& node, float end, float seconds) {
  // The new move takes over from the last, whose ending would switch the node off under it.
  std::exchange(_move, {}).OnKill(std::function<void()>{}).Kill();
  _move = _axis == Axis::X ? Tweens::AnchoredMoveX(node, end, seconds) : Tweens::AnchoredMoveY(node, end, seconds);
  return _move;
}

// A part without an entry counts as visible; only an entry that says false hides it.
bool IsHiddenByTutorial(const GameContext& context, TutorialActionUiControlType part) {
  const auto entry = context.UiVisibleControlMapForTutorial.find(part);
  return entry != context.UiVisibleControlMapForTutorial.end() && !entry->second;
}

std::optional<Vec2> FieldToScreen(Vec3 position) {
  const Camera* camera = CameraController::CurrentCamera();
  if (!camera) return std::nullopt;
  return Vec2(camera->WorldToScreenPoint(position));
}

bool IsUnitShownInUiCamera(const UnitObject& unit) {
  const std::optional<Vec2> point = FieldToScreen(unit.Position);
  // The edges count as outside: a unit at a height of exactly 150 is still hidden by the cards.
  return point && point->x > 0 && point->x < Screen::Width && point->y > kCardBandHeight && point->y < Screen::Height;
}

}  // namespace velmor
