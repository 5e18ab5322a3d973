/*
 * Answers what lies under a screen point, by three separate routes. The ground is found through
 * the current camera, skill buttons by a ray from the billboard camera against the billboard
 * layer, and flat UI by a hit test on the canvases. Without a camera the first two find nothing.
 */
#include "battle_ui/input/hit_tests.h"

#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/rays/colliders.h"
#include "engine/scene/layers.h"

namespace velmor {
namespace {

// Climbs from the collider that was hit to its status bar and on to the champion. Null for an
// enemy, a dead or despawned champion, one still in its spawn action, or one whose skill is not
// available.
UnitChampion* ChargedChampionOf(const RaycastHit& hit) {
  const auto* bar = hit.Collider->GetNode().GetComponentInParent<MiniStatusUiChampion>();
  auto* champion = bar ? dynamic_cast<UnitChampion*>(bar->GetActor()) : nullptr;
  const bool isCharged = champion && champion->IsAlly && !champion->IsDeadOrDespawned() &&
                         !champion->Decider.IsInSpawnAction() && champion->Charge.IsActiveSkillAvailable();
  return isCharged ? champion : nullptr;
}

}  // namespace

std::optional<Vec3> GetHitMapPosition(Vec2 position) {
  const Camera* camera = CameraController::CurrentCamera();
  return camera ? GetHitPosition(*camera, "Ground", position) : std::nullopt;
}

Vec2 AimingPoint(Vec2 finger) { return finger + Vec2(0, GameRule::Data().IndicatorPositionOffset); }

std::optional<Vec3> GetAimedMapPosition(Vec2 finger) { return GetHitMapPosition(AimingPoint(finger)); }

UnitChampion* GetSkillChargedChampion(Vec2 position) {
  const Camera* camera = CameraController::CurrentBillboardCamera();
  if (!camera || !camera->IsActiveAndEnabled()) return nullptr;
  UnitChampion* charged = nullptr;
  // Bars can overlap, so the search goes on past a champion that is merely charged and stops at
  // the first whose skill is activated. Failing that, the last charged one hit is returned.
  for (const RaycastHit& hit : RaycastAll(camera->ScreenPointToRay(position), Layers::Mask(Layers::kBillboard))) {
    UnitChampion* champion = ChargedChampionOf(hit);
    if (champion && champion->Charge.IsActiveSkillActivated()) return champion;
    if (champion) charged = champion;
  }
  return charged;
}

bool IsIgnoreMapScrollUi(Vec2 position) { return G::Canvases().HitTest(position) != nullptr; }

bool IsHudCovered(const Node& hud, Vec2 position) {
  const Node* top = G::Canvases().HitTest(position);
  // With nothing under the point the HUD counts as uncovered. Parts of the HUD's own canvas do not
  // cover it either, since only the enclosing canvases are compared.
  return top && top->GetComponentInParent<Canvas>() != hud.GetComponentInParent<Canvas>();
}

}  // namespace velmor
