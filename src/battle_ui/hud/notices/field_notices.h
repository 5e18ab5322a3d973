// Name tags that are pinned to the battlefield for a moment: over a champion that uses a skill, and where the
// opponent's spell lands. Their hide clip ends by calling `DestroySelf`.
#pragma once

#include <string>

#include "data/enums/battle.h"
#include "engine/scene/component.h"

namespace velmor {

class Animation;
class Image;
class Label;
class UnitObject;
struct SpellCard;

class FieldNotice : public Component {
 public:
  VELMOR_COMPONENT(FieldNotice, Component, Animation, Frame, Text, DestroySelf)

  Ref<velmor::Animation> Animation;
  Ref<Image> Frame;
  Ref<Label> Text;

 protected:
  void Show(std::string text, bool isAlly, std::string_view clip, float seconds);
  void OnAfterFrame() override;

  Vec3 _anchor{0};

 private:
  void DestroySelf() { GetNode().Destroy(); }
};

// For active skills too.
class PassiveSkillNotice final : public FieldNotice {
 public:
  VELMOR_COMPONENT(PassiveSkillNotice, FieldNotice, CancelMark)

  Ref<Node> CancelMark;

  void Init(UnitObject& actor, SkillActionType skillActionType);
  void TryShowCancelMark(const UnitObject& actor, SkillActionType skillActionType);

 private:
  void OnAfterFrame() override;

  Ref<UnitObject> _actor;
  SkillActionType _skillActionType{};
};

class SpellNotice final : public FieldNotice {
 public:
  VELMOR_COMPONENT(SpellNotice, FieldNotice, Icon, Icon_Frame)

  Ref<Image> Icon, Icon_Frame;

  void Init(const SpellCard& spell, Vec3 position, bool isAlly);
};

}  // namespace velmor
