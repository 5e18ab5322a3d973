// A number or a word that rises over a unit and fades. It goes back to its pool by itself, at the end of its clip.
#pragma once

#include <string_view>

#include "battle_ui/visuals/bodies/unit_anchor.h"
#include "battle_ui/visuals/overlays/game_scene_rule.h"
#include "engine/animation/animation.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "resources/pools/spawn_pool.h"

namespace velmor {

class FloatingText : public Component {
 public:
  VELMOR_COMPONENT(FloatingText, Component, Animation, Text, PhysicalCriticalIcon, MagicalCriticalIcon,
                   FixedCriticalIcon, OnCompleted)

  Ref<velmor::Animation> Animation;
  Ref<Label> Text;
  OptionalRef<Image> PhysicalCriticalIcon, MagicalCriticalIcon, FixedCriticalIcon;

  void Show(std::string_view text, const FloatFontSetting& font, const UnitAnchor& unit, HpTextUpdateType hitType);
  void ShiftY();
  void SetPaused(bool isPaused) { Animation->Speed = isPaused ? 0 : 1; }

 private:
  void OnAfterFrame() override;
  void OnCompleted() { PooledRef(GetNode()).Despawn(); }
  void ShowCriticalIcon(HpTextUpdateType hitType);

  UnitAnchor _followed;
};

// The texts over one unit.
class FloatingTextStack {
 public:
  // Shows nothing in a font that is switched off.
  void Show(std::string_view text, const FloatFontSetting& font, const UnitAnchor& unit, HpTextUpdateType hitType,
            Node& canvas);
  void SetPaused(bool isPaused);

 private:
  struct Entry {
    PooledRef Text;
    FloatingShiftGroup Group;
  };

  std::vector<Entry> _entries;
};

}  // namespace velmor
