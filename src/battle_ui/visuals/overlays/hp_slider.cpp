/*
 * Moves one of two bars at once and lets the other catch up over a second, so that the gap between
 * them shows the change.
 */
#include "battle_ui/visuals/overlays/hp_slider.h"

#include <fmt/format.h>

#include "engine/animation/tweens.h"

namespace velmor {
namespace {

constexpr float kTrailSeconds = 1;

}  // namespace

void HpSlider::SetHp(float hp) {
  // With a maximum of 200, a fall from 100 to 60 puts the hit point bar at 0.3 at once while the
  // hit bar drains from 0.5 to 0.3. Healing swaps the two roles.
  const bool isHealing = hp > std::exchange(_hp, hp);
  const float share = ShareOf(hp);
  Image& trailing = isHealing ? *HpBar : *HitBar;
  Image& leading = isHealing ? *HitBar : *HpBar;
  leading.FillAmount = HealBar->FillAmount = share;
  _currentTweener.Kill();
  _currentTweener = Tweens::Fill(trailing, share, kTrailSeconds).SetEase(Ease::OutCubic);
  if (HpPercent) HpPercent->Text = fmt::format("{}%", ToInt(Clamp01(share) * 100 + 0.5f));
}

void HpSlider::SetShieldHp(float shieldHp) {
  _shieldHp = shieldHp;
  ShieldBar->SetActive(shieldHp > 0);
  if (shieldHp > 0) ShieldBar->FillAmount = ShareOf(_hp + shieldHp);
}

void HpSlider::Show(int maxHp, int hp, int shieldHp) {
  MaxHp = std::max(static_cast<float>(maxHp), static_cast<float>(hp) + static_cast<float>(shieldHp));
  SetHp(static_cast<float>(hp));
  SetShieldHp(static_cast<float>(shieldHp));
}

}  // namespace velmor
