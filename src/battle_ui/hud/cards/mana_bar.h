// The gauge of a side's spell mana: the exact amount behind, the whole bars in front, and the speed beside it. It
// bounces as a bar fills and pulses for as long as it is full.
#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/timing/tween_manager.h"

namespace velmor {

class Image;
class Label;

struct ManaBarAccessor {
  Ref<Image> Gauge, PreGauge, GlowGauge, Speed;
  Ref<Label> ManaIcon_CurrentManaText, Speed_Text;
  Ref<Node> ManaIcon, ChargeManaEffect, Ticks, TickTemplate;
  VELMOR_ACCESSOR(ManaBarAccessor, Gauge, PreGauge, GlowGauge, Speed, ManaIcon_CurrentManaText, Speed_Text, ManaIcon,
                  ChargeManaEffect, Ticks, TickTemplate)
};

class ManaBar : public Component {
 public:
  VELMOR_COMPONENT(ManaBar, Component, Accessor)

  ManaBarAccessor Accessor;

  // Empty.
  void Init();
  // The bars in sight are counted again, so the next change of mana replays their rise as the bar comes in.
  void OnShow() { _lastManaBarCount = 0; }
  void UpdateSpellManaUis(int totalMana, bool showChargeEffect);
  void UpdateManaSpeedUis(float speed);

 private:
  void BuildTicks();
  void ShowBarCount(int count);
  void StopAnimations();
  void StartManaGageFillAnimation(int count);
  void DoManaChangeAnimation(bool isFull);
  void ShowChargeEffect();

  int _lastManaBarCount = 0;
  float _prevManaRegenSpeed = 0;
  TweenManager _tweens;
};

}  // namespace velmor
