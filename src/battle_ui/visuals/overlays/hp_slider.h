// A bar of hit points, over a unit or on the HUD. Damage shows at once and leaves a pale stretch that drains away;
// healing shows its stretch first and fills it. The theme's widget `HpGauge` has the four bars ready.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class HpSlider : public Component {
 public:
  VELMOR_COMPONENT(HpSlider, Component, HpBar, ShieldBar, HitBar, HealBar, HpPercent)

  Ref<Image> HpBar, ShieldBar, HitBar, HealBar;
  OptionalRef<Label> HpPercent;

  // Set this first, then the hit points, then the shield.
  float MaxHp = 1;

  float Hp() const { return _hp; }
  float ShieldHp() const { return _shieldHp; }
  void SetHp(float hp);
  void SetShieldHp(float shieldHp);
  // All three, with the maximum raised so that hit points and shield never overflow the bar.
  void Show(int maxHp, int hp, int shieldHp);
  // Skips what is left of the bar's motion.
  void Settle() { _currentTweener.Complete(); }

 private:
  float ShareOf(float amount) const { return MaxHp > 0 ? amount / MaxHp : 0; }

  float _hp = 0;
  float _shieldHp = 0;
  Tween _currentTweener;
};

}  // namespace velmor
