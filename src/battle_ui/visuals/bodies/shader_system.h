// Turns a unit's states into the tint, outline and shader of its body. Any number of states may be on; the first in a
// fixed order decides the look. A change shows at once only when its flag is above all the others that are on.
#pragma once

#include <map>

#include "battle/skills/status/shader_type.h"
#include "engine/animation/tween.h"
#include "engine/render/model.h"

namespace velmor {

class ShaderSystem {
 public:
  // Takes the model's material as it is now for the unit's own look, and starts with no state.
  void Init(Model& model);
  // Puts that look back.
  void Release();

  // Both give whether the look was refreshed. Cold, decay and poison are counted, as several buffs can bring them.
  bool TryChangeShader(ShaderTypeFlag flag);
  bool TryRemoveShader(ShaderTypeFlag flag);
  // Leaves `Default` alone on.
  void ResetShaderSystem();
  bool HasType(ShaderTypeFlag flag) const { return (_flags & static_cast<int>(flag)) != 0; }
  // Whether the overlay of that state is on the body now; only the active skill's outline is one.
  bool IsOnType(ShaderTypeFlag flag) const { return (_onFlags & static_cast<int>(flag)) != 0; }
  static bool IsCounterShaderType(ShaderTypeFlag flag);

 private:
  void OnUpdateShader();
  void StartDissolve();

  Ref<Model> _model;
  Material _defaults;
  int _flags = 0;
  int _onFlags = 0;
  std::map<ShaderTypeFlag, int> _counts;
  Tween _dissolve;
};

}  // namespace velmor
