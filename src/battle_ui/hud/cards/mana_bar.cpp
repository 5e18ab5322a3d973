/*
 * Shows mana as a gauge split into bars, with a number, a glow and the regeneration speed. The
 * pre-gauge follows every mana update, while the main gauge and the icon react only when the count
 * of whole bars changes. That count is kept between calls, and a change stops the running tweens
 * before new ones start. Init clears the remembered values and has to run before the first update
 * of a battle.
 */
#include "battle_ui/hud/cards/mana_bar.h"

#include <fmt/format.h>

#include "battle_ui/hud/hud_helpers.h"
#include "data/rules/game_rule.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/hierarchy.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr float kManaGlowTweenDuration = 0.5f;
constexpr float kManaGlowTweenFadeIn = 0.5f;
constexpr float kManaIconTweenScale = 1.4f;
constexpr float kFillOvershootBars = 0.25f;
constexpr float kChargeEffectSeconds = 5;

// Takes fractions as well: 2.5 bars of 10 give 0.25. The result can exceed 1, so callers that may
// go past the last bar clamp it.
float ShareOfGauge(float bars) { return bars / static_cast<float>(GameRule::Data().TotalManaBarCount); }

}  // namespace

void ManaBar::Init() {
  _lastManaBarCount = 0;
  _prevManaRegenSpeed = 0;
  StopAnimations();
  Accessor.ManaIcon_CurrentManaText->Text = "0";
  Accessor.Gauge->FillAmount = Accessor.PreGauge->FillAmount = Accessor.GlowGauge->FillAmount = 0;
  Accessor.ChargeManaEffect->SetActive(false);
  // Init runs again for each battle, so the effect is added only while the node has no child.
  if (Accessor.ChargeManaEffect->ChildCount() == 0) AddUiEffect(*Accessor.ChargeManaEffect, "ui_chargeMana");
  BuildTicks();
}

void ManaBar::BuildTicks() {
  DestroyChildAll(*Accessor.Ticks);
  // Ticks stand only between bars: 10 bars get 9 ticks, from 0.1 to 0.9 of the width.
  for (int bars = 1; bars < GameRule::Data().TotalManaBarCount; ++bars) {
    Node& tick = Accessor.TickTemplate->Clone(Accessor.Ticks.Get());
    const float x = ShareOfGauge(static_cast<float>(bars));
    tick.SetAnchors({x, 0}, {x, 1});
    tick.SetActive(true);
  }
}

void ManaBar::UpdateSpellManaUis(int totalMana, bool showChargeEffect) {
  const GameRule& rule = GameRule::Data();
  const int wholeBars = totalMana / rule.ManaUnitMax;
  Accessor.PreGauge->FillAmount =
      Clamp01(ShareOfGauge(static_cast<float>(totalMana) / static_cast<float>(rule.ManaUnitMax)));
  Accessor.ManaIcon_CurrentManaText->Text = std::to_string(wholeBars);

  // Only the count is capped, not the number on the icon: with 10 bars, 11 whole units read "11"
  // but count as 10.
  const int count = std::min(wholeBars, rule.TotalManaBarCount);
  // Has to be worked out before ShowBarCount, which overwrites the last count.
  const bool hasJustFilled = count == rule.TotalManaBarCount && count != _lastManaBarCount;
  if (count != _lastManaBarCount) ShowBarCount(count);
  if (hasJustFilled || showChargeEffect) ShowChargeEffect();
}

void ManaBar::ShowBarCount(int count) {
  // The exchange stores the new count and hands back the old one for the comparison.
  const bool isIncreasing = count > std::exchange(_lastManaBarCount, count);
  // The pulse of a full bar loops forever and would go on after mana is spent if it were not
  // stopped here.
  StopAnimations();
  Accessor.GlowGauge->FillAmount = ShareOfGauge(static_cast<float>(count));
  if (isIncreasing) {
    StartManaGageFillAnimation(count);
    DoManaChangeAnimation(count == GameRule::Data().TotalManaBarCount);
  } else {
    // A falling count jumps straight to its value, without a tween.
    Accessor.Gauge->FillAmount = Accessor.GlowGauge->FillAmount;
  }
}

// A tween can be cut off halfway, so the icon's scale and the glow are put back by hand.
void ManaBar::StopAnimations() {
  _tweens.ReleaseAll();
  Accessor.ManaIcon->SetLocalScale(1);
  Accessor.GlowGauge->SetAlpha(0);
}

// Runs a quarter bar too far and then settles: for 4 bars of 10, up to 0.425 and back to 0.4. At
// the last bar the clamp holds it at 1.
void ManaBar::StartManaGageFillAnimation(int count) {
  const auto bars = static_cast<float>(count);
  _tweens.RegisterTweener(
      Tweens::Sequence(this)
          .Append(Tweens::Fill(*Accessor.Gauge, Clamp01(ShareOfGauge(bars + kFillOvershootBars)), 0.15f))
          .Append(Tweens::Fill(*Accessor.Gauge, ShareOfGauge(bars), 0.05f))
          .SetEase(Ease::InOutBounce));
}

// A full bar pulses half a second up and half a second down without end; other gains flash once,
// 0.2 seconds up and 0.1 down.
void ManaBar::DoManaChangeAnimation(bool isFull) {
  const float riseSeconds = isFull ? kManaGlowTweenDuration : 0.2f;
  const float fallSeconds = isFull ? kManaGlowTweenDuration : 0.1f;
  _tweens.RegisterTweener(Tweens::Sequence(this)
                              .Append(Tweens::Scale(*Accessor.ManaIcon, kManaIconTweenScale, riseSeconds))
                              .Join(Tweens::Fade(*Accessor.GlowGauge, kManaGlowTweenFadeIn, riseSeconds))
                              .Append(Tweens::Scale(*Accessor.ManaIcon, 1, fallSeconds))
                              .Join(Tweens::Fade(*Accessor.GlowGauge, 0, fallSeconds))
                              .SetLoops(isFull ? kLoopForever : 1));
}

void ManaBar::ShowChargeEffect() {
  Node& effect = *Accessor.ChargeManaEffect;
  effect.SetActive(true);
  effect.GetOrAddComponent<CallBackTimer>().StartTimer(kChargeEffectSeconds, [](Node& node) { node.SetActive(false); });
}

void ManaBar::UpdateManaSpeedUis(float speed) {
  Accessor.Speed_Text->Text = fmt::format("X {}", RoundHalfEven(speed * 100) / 100);
  if (std::abs(speed - _prevManaRegenSpeed) < kEpsilon) return;
  // Only a rise pops. Init sets the remembered speed to 0, so the first positive speed of a battle
  // pops too.
  if (speed > _prevManaRegenSpeed) Pop(Accessor.Speed_Text->GetNode(), kManaIconTweenScale);
  Accessor.Speed->Grayscale = speed <= 0;
  _prevManaRegenSpeed = speed;
}

}  // namespace velmor
