#pragma once

#include <bitset>
#include <string_view>

#include "battle/simulation/units/unit_types.h"
#include "battle/simulation/view/battle_view.h"
#include "battle/skills/status/crowd_control_state.h"
#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

// Turns what happens to a unit into requests to the view: clips, shader states, markers and floating texts. It decides
// what may be shown, such as no walk during a stun, and changes nothing in the battle.
class UnitLook : public Referable {
 public:
  explicit UnitLook(UnitObject& unit) : _unit(unit) {}

  // The battle's view, or one that shows nothing for the team's own unit, which has no body.
  BattleView& View() const;
  void SetBodyVisible(bool isVisible);

  // Ignored for a gone unit unless forced, and while a crowd control imposes another clip.
  void SetAnimation(std::string_view name, float speed = 1, bool forcePlay = false);
  void SetAnimation(BasicStateType state, float speed = 1, bool forcePlay = false);
  void SetAnimationIfCcState(CrowdControlState::Animation imposed);

  void SetShaderState(ShaderTypeFlag state, bool isOn);
  void SetMarker(UnitMarker marker, bool isOn);
  // While a spell or a skill is aimed at the unit.
  void SetSelected(bool isSelected);
  void FlashHit();
  void SetStatusBarVisible(bool isVisible);
  void RefreshHpUi();

  void ShowFloatingText(std::string_view text, FloatingTextFont font,
                        HpTextUpdateType hitType = HpTextUpdateType::None);
  void ShowHpChangeText(int diff, HpTextUpdateType type);
  void ShowFloatingBuffText(std::string_view text);

 private:
  Task ProcessShowHitEffect();

  UnitObject& _unit;
  std::bitset<4> _markers;
};

}  // namespace velmor
