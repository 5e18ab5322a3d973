// The styles of a battle's floating texts. The field's template sets them, one child for each.
#pragma once

#include "battle/simulation/view/battle_view.h"
#include "core/math/color.h"
#include "engine/scene/component.h"

namespace velmor {

VELMOR_ENUM(FloatingAnimationType, int, None, Damage, Buff, Exp);
// A new text pushes up the unit's earlier ones of the same group.
VELMOR_ENUM(FloatingShiftGroup, int, None, Group1, Group2, Group3);

class FloatFontSetting : public Component {
 public:
  VELMOR_COMPONENT(FloatFontSetting, Component, AnimationType, ShiftGroup, FontSize, OffsetPosY, IsBold, IsFollowObject,
                   TopColor, BottomColor, OutlineColor, OutlineThickness, FadeOutDurationSeconds, IsEnable)

  FloatingAnimationType AnimationType = FloatingAnimationType::Damage;
  FloatingShiftGroup ShiftGroup = FloatingShiftGroup::Group1;
  int FontSize = 0;
  // Above the unit's height.
  float OffsetPosY = 0;
  bool IsBold = false;
  bool IsFollowObject = false;
  Color TopColor, BottomColor, OutlineColor;
  // From 0 to 1.
  float OutlineThickness = 0.5f;
  // Nothing reads it: each clip fades its text out in its own time.
  float FadeOutDurationSeconds = 1.2f;
  bool IsEnable = true;
};

class GameSceneRule : public Component {
 public:
  const FloatFontSetting& GetFont(FloatingTextFont font) const;
};

}  // namespace velmor
