// An arrow at the screen's edge that points at the summoner or a tower under attack. It keeps out of sight while that
// unit can be seen anyway, and turns red for good once the unit is low.
#pragma once

#include "core/math/color.h"
#include "engine/scene/component.h"

namespace velmor {

class Animation;
class Image;
class UnitObject;

class HitNotice : public Component {
 public:
  VELMOR_COMPONENT(HitNotice, Component, Contents, Arrow, Bg)

  Ref<Animation> Contents;
  Ref<Image> Arrow, Bg;

  void Show(UnitObject& unit);
  // Hidden, in its first colour.
  void Reset();

 private:
  void OnBuilt() override;
  void OnAfterFrame() override;

  Ref<UnitObject> _unit;
  float _originalX = 0;
  Color _originalColor;
};

}  // namespace velmor
