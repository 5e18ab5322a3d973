/*
 * Wraps one pooled effect node as a ground shape that can be placed, turned and painted. The
 * constructor restores the rotation and material of the template, since a reused copy still
 * carries what its last user did to it. Materials come by name from a palette node kept under the
 * pool. The object owns its instance until it is destroyed, moved from or released to a timer;
 * when empty, its calls do nothing.
 */
#include "battle_ui/input/indicators/indicator.h"

#include "engine/render/model.h"
#include "resources/constants.h"
#include "resources/pools/pool_mananger.h"
#include "resources/resource_manager.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr char kPalette[] = "IndicatorMaterials";

// How the template had a pooled copy, which its users turn and paint.
struct IndicatorOrigin : Component {
  Quat Rotation{1, 0, 0, 0};
  velmor::Material Material;
};

// Records the rotation and material the first time a copy is seen and returns that record ever
// after. It must run before the copy is turned or painted, or the altered state would be taken for
// the template's.
const IndicatorOrigin& OriginOf(Node& instance) {
  if (const auto* known = instance.GetComponent<IndicatorOrigin>()) return *known;
  auto& origin = instance.AddComponent<IndicatorOrigin>();
  origin.Rotation = instance.LocalRotation();
  origin.Material = instance.Require<Model>().Material;
  return origin;
}

// The palette is made when it is first needed, beside the pooled indicators, and ends with their scene.
const Model* FindMaterial(const Node& instance, std::string_view name) {
  Node& pool = instance.Require<PoolMember>().Pool->GetNode();
  const Node* palette = pool.Find(kPalette);
  if (!palette) palette = G::ResourceManager().Instantiate(ResourceCategoryType::Effect, kPalette, &pool);
  return palette ? palette->Find<Model>(name) : nullptr;
}

}  // namespace

Indicator::Indicator(const std::string& resourceName) {
  if (resourceName.empty()) return;
  _instance = G::PoolMananger().Spawn({ResourceCategoryType::Effect, resourceName}, nullptr, false);
  const IndicatorOrigin& origin = OriginOf(*_instance);
  _restingRotation = origin.Rotation;
  _instance->SetLocalRotation(_restingRotation);
  _instance->Require<Model>().Material = origin.Material;
}

Indicator& Indicator::operator=(Indicator&& other) noexcept {
  // Swapping gives the previous instance to `other`, whose destructor returns it to the pool. In
  // the move constructor this object starts empty, so the source ends up empty.
  std::swap(_instance, other._instance);
  std::swap(_restingRotation, other._restingRotation);
  return *this;
}

void Indicator::ShowRange(Vec3 position, Vec3 scale) {
  if (!_instance) return;
  MoveTo(position);
  // Reorders the skill file's length, 1 and width to suit the shape's own axes: (6, 1, 2) becomes
  // (2, 6, 1). `ShowArrow` applies its scale unchanged.
  _instance->SetLocalScale({scale.z, scale.x, scale.y});
  _instance->SetActive(true);
}

void Indicator::ShowArrow(Vec3 position, Vec3 direction, Vec3 scale) {
  if (!_instance) return;
  MoveTo(position);
  Face(direction);
  _instance->SetLocalScale(scale);
  _instance->SetActive(true);
}

void Indicator::MoveTo(Vec3 position) {
  if (_instance) _instance->SetPosition(position + kUp * Constant::IndicatorOffsetY);
}

void Indicator::Hide() {
  if (_instance) _instance->SetActive(false);
}

void Indicator::Rotate(Vec3 degrees) {
  if (!_instance) return;
  _instance->Rotate(degrees);
  // The turned pose becomes the new rest, so a later `Face` builds on it instead of undoing it.
  _restingRotation = _instance->LocalRotation();
}

void Indicator::Face(Vec3 direction) {
  // Starts from the resting rotation and not from the current one, so repeated calls do not add
  // up.
  if (_instance) _instance->SetLocalRotation(LookRotation(direction) * _restingRotation);
}

bool Indicator::SetMaterial(std::string_view name) {
  const Model* source = _instance && !name.empty() ? FindMaterial(*_instance, name) : nullptr;
  if (source) _instance->Require<Model>().Material = source->Material;
  return source != nullptr;
}

void Indicator::ReleaseAfter(float seconds) {
  // Emptying this object first keeps its destructor from despawning the shape early. The callback
  // holds its own reference and returns the shape when the time is up.
  const PooledRef instance = std::exchange(_instance, {});
  if (instance)
    instance->GetOrAddComponent<CallBackTimer>().StartTimer(seconds, [instance](Node&) { instance.Despawn(); });
}

}  // namespace velmor
