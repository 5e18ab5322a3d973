#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"

namespace velmor {

class AttackObject;
struct CameraMotionDescShake;
struct CameraMotionDescTraceActor;
struct CameraMotionDescZoom;
struct EffectDescription;

// The view's own name for an effect it shows. 0 is none.
using SkillEffectId = uint32_t;

// One effect to place as its description says. Its delay is over, and its parent is of a kind it may hang on.
struct SkillEffect {
  std::shared_ptr<const EffectDescription> Description;
  // The description's path in the right team's colour.
  std::string Path;
  const UnitObject* Actor = nullptr;
  const UnitObject* Target = nullptr;
  Vec3 Position{};
  Vec3 Direction{};
  // Replaces the description's.
  std::optional<Vec3> Offset;
};

// The part of the battle's view that skills use. Like the rest it shows nothing by default, and nothing that it does
// can change the battle.
class SkillView {
 public:
  virtual ~SkillView() = default;

  // An effect ends by itself after its duration; hiding one that has ended, or is still loading, must be safe. 0 when
  // its template cannot be loaded.
  virtual SkillEffectId ShowSkillEffect(const SkillEffect&) { return 0; }
  virtual void HideSkillEffect(SkillEffectId) {}

  // The effect follows the object until it is hidden, which every object is as it ends. Hold it by `Ref`.
  virtual void ShowAttackObject(const AttackObject&, std::string_view /*effectPath*/) {}
  virtual void HideAttackObject(const AttackObject&) {}

  virtual void PlaySound(std::string_view /*name*/) {}
  virtual void StopSound(std::string_view /*name*/) {}

  // The view applies the player's camera setting: `ShakeOnly` drops the last two, and `Nothing` or a camera with
  // `CameraMotionOff` all three.
  virtual void OnShakeCamera(const CameraMotionDescShake&) {}
  virtual void OnZoomCamera(const CameraMotionDescZoom&) {}
  virtual void OnTraceCamera(const CameraMotionDescTraceActor&, const UnitObject&) {}
};

}  // namespace velmor
