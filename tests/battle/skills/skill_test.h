/*
 * Gives the skill tests a staged battle, builders for behaviour JSON and a view that logs what it
 * is asked to show. A test joins Behaviour strings with commas and passes them to Act, which wraps
 * them with Action, parses them and executes them on the actor. What the battle then asks of the
 * view arrives in SkillViewLog as text lines, which Take hands over and clears.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/skills/attack_objects/attack_object.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "core/records/json_helper.h"
#include "support/battle/staged_battle.h"
#include "support/core/log_capture.h"
#include "support/core/near.h"

namespace velmor {

// The JSON of one behaviour. `members` takes no trailing comma.
inline std::string Behaviour(std::string_view kind, std::string_view members = {}) {
  return fmt::format(R"({{"$type": "BehaviourDesc{}"{}{}}})", kind, members.empty() ? "" : ", ", members);
}

// Expects the behaviours already joined by commas; an empty string gives an empty list.
inline std::string Action(std::string_view behaviours) {
  return fmt::format(R"({{"BehaviourDescriptions": [{}]}})", behaviours);
}

// Writes down what skills ask of the view, one short line each.
class SkillViewLog : public BattleView {
 public:
  std::vector<std::string> Lines;
  // Holds the effects that were given an id, in order. Take leaves it alone, so ids stay valid
  // after the lines are cleared.
  std::vector<SkillEffect> Effects;

  std::vector<std::string> Take() { return std::exchange(Lines, {}); }

  SkillEffectId ShowSkillEffect(const SkillEffect& effect) override {
    Lines.push_back("show " + effect.Path);
    // A path starting with "Missing" plays the part of an effect that cannot be shown: the request
    // is logged, but the id is 0 and nothing is stored.
    if (effect.Path.starts_with("Missing")) return 0;
    Effects.push_back(effect);
    // Ids are positions counted from 1, taken after the push, which keeps 0 free for failure.
    return static_cast<SkillEffectId>(Effects.size());
  }
  // Undoes the offset of one. The checked access throws for 0 or an id never handed out, so a
  // wrong hide cannot pass silently.
  void HideSkillEffect(SkillEffectId id) override { Lines.push_back("hide " + Effects.at(id - 1).Path); }
  void ShowAttackObject(const AttackObject&, std::string_view path) override { Add("fly", path); }
  void ShowEffect(std::string_view name, Vec3, float, float) override { Add("flash", name); }
  void PlaySound(std::string_view name) override { Add("play", name); }
  void StopSound(std::string_view name) override { Add("stop", name); }
  void OnShakeCamera(const CameraMotionDescShake&) override { Add("camera", "shake"); }
  void OnZoomCamera(const CameraMotionDescZoom&) override { Add("camera", "zoom"); }
  void OnTraceCamera(const CameraMotionDescTraceActor&, const UnitObject&) override { Add("camera", "trace"); }
  void ScaleModel(const UnitObject&, float scale, float) override { Add("scale", fmt::format("{:.1f}", scale)); }
  void SetAnimation(const UnitObject&, const AnimationInfo& clip) override {
    // Other clips are ignored, so tests need not list every idle or move animation.
    if (clip.AnimationName == "cast") Add("cast", fmt::format("{}", clip.Speed));
  }
  void SetShaderState(const UnitObject&, ShaderTypeFlag state, bool isOn) override {
    // Compares by enumerator order: the states from Frozen to Hidden are logged, the rest are
    // dropped.
    if (state >= ShaderTypeFlag::Frozen && state <= ShaderTypeFlag::Hidden) Add(isOn ? "on" : "off", EnumName(state));
  }

 private:
  void Add(std::string_view verb, std::string_view what) { Lines.push_back(fmt::format("{} {}", verb, what)); }
};

// A base of its own, so that the view outlives the battle.
struct SkillViewHolder {
  SkillViewLog View;
};

// A staged battle whose view is listened to. Dummies have 1000 hit points, and neither move nor attack.
class SkillTest : protected SkillViewHolder, public BattleTest {
 protected:
  // SkillViewHolder is the first base, so View is already constructed here and is destroyed after
  // BattleTest.
  SkillTest() { Options.View = &View; }

  // By default an ally and an enemy stand 3 apart on x with the same z.
  UnitObject& Ally(float x = 0, float z = 5, int unitId = staged::kDummy) {
    return Battle().Spawn(Left(), unitId, x, z);
  }
  UnitObject& Enemy(float x = 3, float z = 5, int unitId = staged::kDummy) {
    return Battle().Spawn(Right(), unitId, x, z);
  }

  void Run(int steps) { Battle().Run(steps); }
  // Measured against the current maximum, so a change of MaxHp shifts the result too.
  static int Lost(const UnitObject& unit) { return unit.Health.MaxHp() - unit.Hp; }

  // Starts an action of these behaviours on the argument's actor.
  static void Act(std::string_view behaviours, SkillArgument argument) {
    // An argument that names no type counts as Passive; a type set by the test is kept.
    if (argument.SkillActionType == SkillActionType::None) argument.SkillActionType = SkillActionType::Passive;
    auto skill = std::make_shared<SkillDescription>();
    // Only the action is filled in; the skill's name, trigger and targeting keep their defaults.
    // The actor must be set, as it is dereferenced below.
    skill->ActionDescription = JsonHelper::DeserializeObject<ActionDescription>(Action(behaviours));
    argument.Actor->SkillSystem->Execute(skill, argument, 0);
  }
};

}  // namespace velmor
