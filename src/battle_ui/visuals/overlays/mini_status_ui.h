// The status bars that hang over units. Summoners, towers and buildings use the base as it is; a minion's bar appears
// with its first wound, and a champion's also has its grade and its active skill.
#pragma once

#include "battle_ui/visuals/overlays/hp_slider.h"

namespace velmor {

class UnitBody;
class UnitObject;

class MiniStatusUiBase : public Component {
 public:
  VELMOR_COMPONENT(MiniStatusUiBase, Component, HpSlider, Gradations, GradationImage)

  Ref<velmor::HpSlider> HpSlider;
  // Holds a copy of the image for every so many hit points.
  Ref<Node> Gradations;
  Ref<Image> GradationImage;

  // Leaves the bar hidden.
  virtual void Init(UnitBody& body);
  void OnSetActiveMinistatusUi(bool active);
  virtual void OnUpdateHpUi(int maxHp, int hp, int shieldHp);
  void UpdateGradations(float maxValue, float unitValue);

 protected:
  void OnAfterFrame() override;
  // Null once the unit's body or its battle has gone.
  const UnitObject* Unit() const;

 private:
  Ref<UnitBody> _body;
  int _gradationCount = 0;
};

class MiniStatusUiMinion : public MiniStatusUiBase {
 public:
  void OnUpdateHpUi(int maxHp, int hp, int shieldHp) override;
};

// Its skill button has a collider on the layer "Billboard". From a hit, go up to this with `GetComponentInParent`.
class MiniStatusUiChampion : public MiniStatusUiBase {
 public:
  VELMOR_COMPONENT(MiniStatusUiChampion, MiniStatusUiBase, SkillChargeSlider, ActiveSkillButton, ActiveSkillButtonGlow,
                   ActiveSkillButtonIcon, ActiveSkillButtonDisabled, ActiveSkillButtonPressed, GradeText, GradeProgress)

  Ref<Image> SkillChargeSlider;
  // An opponent's bar has no button, except in a replay.
  OptionalRef<Node> ActiveSkillButton;
  OptionalRef<Image> ActiveSkillButtonGlow, ActiveSkillButtonIcon, ActiveSkillButtonDisabled, ActiveSkillButtonPressed;
  Ref<Label> GradeText;
  Ref<Image> GradeProgress;

  void Init(UnitBody& body) override;
  void OnUpdateGrade(int grade);
  void OnSetVisibleSelectedIconFrame(bool visible);
  UnitObject* GetActor() const;

 private:
  void OnAfterFrame() override;
  void InitActiveSkillButton(const UnitObject& champion);
  void RefreshActiveSkillButton(const UnitObject& champion);

  Tween _pulse;
};

}  // namespace velmor
