#pragma once

#include <string_view>

#include "battle/skills/status/shader_type.h"
#include "core/records/record.h"
#include "data/enums/battle.h"

namespace velmor {

// What a crowd control does to a unit. As a row of the rule table it gives one type its meaning; as a unit's merged
// state it is what all its crowd controls add up to. A row has to write out each thing that it allows.
struct CrowdControlState {
  // In the merged state the higher value wins.
  VELMOR_NESTED_ENUM(Targeting, int, Allow, Confused, Aiming, Taunted, Hidden, Disallow);
  VELMOR_NESTED_ENUM(Animation, int, Allow, Walk, Sleep, Stun, Airborne, KnockBackAirborne, Pause);
  VELMOR_NESTED_ENUM(RemoveCategory, int, None, Advantage, Disadvantage);

  static constexpr std::string_view kFileName = "CrowdControlStateTable.json";

  CrowdControlType Type{};
  // How the unit picks its targets, and how others may pick it.
  Targeting TargetingType{};
  Targeting TargetableType{};
  Animation AnimationType{};
  // Which cleanse removes it. Only rows have this and the next.
  RemoveCategory RemoveCategoryType{};
  ShaderTypeFlag ShaderType{};

  bool IsGainableExp = true;
  bool IsForceMovable = true;
  bool IsSelfMovable = true;
  bool IsSkillCastable = true;
  bool IsDefaultAttackable = true;

  bool IsForceCritical = false;
  bool IsInvincible = false;
  bool IsImmortal = false;
  bool IsUnStoppable = false;
  bool IsConfused = false;
  bool IsSiege = false;
  // Of a row: an unstoppable unit refuses this type.
  bool IsImmune = false;

  // Replaces the table with the rows in that text. Two rows of one type throw and change nothing.
  static void Load(std::string_view text);
  // Null for `None`, for a type the table has no row for, and before the table is loaded.
  static const CrowdControlState* Find(CrowdControlType type);
  VELMOR_RECORD(CrowdControlState);
};

// Empty for `Allow` and `Pause`, which force no clip.
std::string_view GetAnimationName(CrowdControlState::Animation animation);

}  // namespace velmor
