// One shape on the ground that shows a range, an area or a direction. It is taken from the effect pool, is hidden until
// it is first shown, and goes back with this object. An empty name makes one that shows nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/math/vector.h"
#include "resources/pools/spawn_pool.h"

namespace velmor {

class Indicator {
 public:
  Indicator() = default;
  explicit Indicator(const std::string& resourceName);
  Indicator(Indicator&& other) noexcept { *this = std::move(other); }
  Indicator& operator=(Indicator&& other) noexcept;
  ~Indicator() { _instance.Despawn(); }

  explicit operator bool() const { return static_cast<bool>(_instance); }

  // `scale` is as the skill files give it: the length, 1 and the width.
  void ShowRange(Vec3 position, Vec3 scale);
  void ShowArrow(Vec3 position, Vec3 direction, Vec3 scale);
  void MoveTo(Vec3 position);
  void Hide();

  // Turns it for good, about its own axes.
  void Rotate(Vec3 degrees);
  void Face(Vec3 direction);
  // False, and nothing changes, when the palette has no such material.
  bool SetMaterial(std::string_view name);
  // Leaves it on the field for that long.
  void ReleaseAfter(float seconds);

 private:
  PooledRef _instance;
  Quat _restingRotation{1, 0, 0, 0};
};

}  // namespace velmor
