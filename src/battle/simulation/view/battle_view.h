#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/simulation/units/unit_types.h"
#include "battle/skills/skill_view.h"
#include "battle/skills/status/shader_type.h"
#include "core/math/vector.h"
#include "data/enums/battle.h"

namespace velmor {

class TeamHandler;

struct AnimationInfo {
  std::string AnimationName;
  // Plays even on a unit that is dead or despawned.
  bool ForcePlay = false;
  float Speed = 1;
};

// Which of the scene's font rules a floating text uses.
enum class FloatingTextFont {
  DefaultDamage,
  PhysicalSkillDamage,
  MagicalSkillDamage,
  FixedSkillDamage,
  CriticalPhysicalSkillDamage,
  CriticalMagicalSkillDamage,
  CriticalFixedSkillDamage,
  AllyBuff,
  EnemyBuff,
  Heal,
  Exp,
  GradeUp,
  SkillEnergy,
  SkillManaChange,
  ChampionManaChange,
  ChargeSkillMana,
};

// The effects that stay on a unit until they are switched off.
enum class UnitMarker {
  // "ui_skill_focus", 1 above the unit's height.
  Selected,
  // "tutorial_target_focus", at the unit's height.
  TutorialGuideTarget,
  // "ult_wait", at its feet.
  ActiveSkillReady,
  // "ult_ready", at its feet.
  ActiveSkillWarmUp,
};

// Everything that a battle asks to have shown or played. Nothing here answers, so the picture cannot change the
// outcome, and this class as it stands is the view of a battle without a window. A unit stays readable until its battle
// is destroyed: bodies follow its `Position`, `Facing` and `Scale` between steps.
class BattleView : public SkillView {
 public:
  // Start the music, take the loading dialog away, walk the camera in and open the start dialog.
  virtual void ShowGameStart() {}
  virtual void HideGameStartDialog() {}
  virtual void FadeOutMusic(float /*seconds*/) {}
  // Look at the summoner, blow it up, then raise `EndSequenceFinishedEvent`.
  virtual void PlayEndSequence(const UnitObject& /*summoner*/) {}

  // Opens the disconnection dialog, or adds the player to the open one. The battle keeps the deadline itself, and is to
  // be told `OnDisconnectionDialogHidden` when the dialog goes: a player may close it before the deadline.
  virtual void SetDisconnectionInfo(int /*uid*/, int64_t /*gameEndTimeTicks*/) {}
  virtual void RemoveDisconnectionInfo(int /*uid*/) {}
  virtual void CloseDisconnectDialog() {}

  // A side's spawnable area has just grown: show what is still out of bounds for that long.
  virtual void ShowExtendedArea(TeamSide, float /*seconds*/) {}
  // A spell has begun to take effect.
  virtual void ShowSpellCasting(const TeamHandler&, int /*spellCardId*/, Vec3 /*position*/, const UnitList&) {}
  virtual void ShowEffect(std::string_view /*name*/, Vec3 /*position*/, float /*seconds*/, float /*delay*/) {}
  virtual void AttachEffect(std::string_view /*name*/, const UnitObject&, Vec3 /*offset*/, float /*seconds*/) {}
  // "life_drain" flies from the victim to whoever drains it.
  virtual void ShowDrain(const UnitObject& /*victim*/, const UnitObject& /*source*/) {}

  // Takes a hidden body with its status bar, shadow and aura from the pools. The team's own unit has none.
  virtual void CreateBody(const UnitObject&) {}
  // The unit has left for good. A champion keeps its body between lives.
  virtual void ReleaseBody(const UnitObject&) {}
  // The unit enters the field: show the body, reset its shader states, its shadows and its floating texts.
  virtual void ShowBody(const UnitObject&) {}
  virtual void HideBody(const UnitObject&) {}
  // Shows the model at that index: a polymorph's form, or a tower's for a phase. An index past the last is ignored.
  virtual void ChangeModel(const UnitObject&, int /*index*/) {}
  virtual void ScaleModel(const UnitObject&, float /*scale*/, float /*seconds*/) {}
  // Cuts the body away over that time, with "death_effect" at its centre.
  virtual void SliceBody(const UnitObject&, float /*seconds*/) {}

  // Of several requests within one frame, only the last is played.
  virtual void SetAnimation(const UnitObject&, const AnimationInfo&) {}
  // For the base of a guard tower, which never turns with it.
  virtual void SetFoundationAnimation(const UnitObject&, const AnimationInfo&) {}
  virtual void StopAnimation(const UnitObject&) {}
  // Slows the running clip down to that speed over `seconds`, and freezes the unit's floating texts.
  virtual void PauseBody(const UnitObject&, float /*animationSpeed*/, float /*seconds*/) {}
  virtual void ResumeBody(const UnitObject&) {}

  virtual void SetShaderState(const UnitObject&, ShaderTypeFlag, bool /*isOn*/) {}
  virtual void SetMarker(const UnitObject&, UnitMarker, bool /*isOn*/) {}
  // `hitType` tells a critical hit, which has a template of its own. A font that is switched off shows nothing.
  // This is the one call that can name a team's own unit, which has a position and no body.
  virtual void ShowFloatingText(const UnitObject&, std::string_view /*text*/, FloatingTextFont,
                                HpTextUpdateType /*hitType*/) {}
  virtual void SetStatusBarVisible(const UnitObject&, bool /*isVisible*/) {}
  virtual void UpdateHpUi(const UnitObject&, int /*maxHp*/, int /*hp*/, int /*shieldHp*/) {}
  virtual void UpdateGradeUi(const UnitObject&, int /*grade*/) {}
};

}  // namespace velmor
