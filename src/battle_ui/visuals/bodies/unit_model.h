// One of a body's forms: the unit itself, the sheep that it can be turned into, or a tower's foundation or one of its
// steps. It plays the last clip that was asked for in a frame.
#pragma once

#include <optional>
#include <string>

#include "battle/simulation/view/battle_view.h"
#include "engine/animation/animation.h"
#include "engine/animation/tween.h"

namespace velmor {

VELMOR_ENUM(ModelType, int, None, Normal, FoundationOfTower, FirstStepOfTower, SecondStepOfTower, ThirdStepOfTower);

class UnitModel : public Component {
 public:
  VELMOR_COMPONENT(UnitModel, Component, ModelType, TopTf, CenterTf, Animation)

  velmor::ModelType ModelType = ModelType::Normal;
  Ref<Node> TopTf, CenterTf;
  Ref<velmor::Animation> Animation;

  void Request(AnimationInfo info) { _next = std::move(info); }
  // A clip that the model lacks is ignored, and so is one for a gone unit unless it is forced.
  void PlayRequested(bool isUnitGone);
  void StopAnimation();
  // Eases the running clip down to that speed, and gives it its own back.
  void SlowDown(float speed, float seconds);
  void Resume();

 private:
  void OnDisable() override { StopAnimation(); }

  std::optional<AnimationInfo> _next;
  std::optional<AnimationInfo> _current;
  Tween _slowDown;
};

}  // namespace velmor
