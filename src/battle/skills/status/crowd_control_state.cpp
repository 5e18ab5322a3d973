/*
 * Fills one shared rule table from JSON text and answers look-ups by type from it. Load collects
 * and checks the rows in a local copy and puts that in place as its last step. Find then uses the
 * type twice: its value picks the slot, and a slot whose stored type is still `None` counts as
 * empty.
 */
#include "battle/skills/status/crowd_control_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "core/records/json_helper.h"

namespace velmor {
namespace {

// The type named here must stay the highest: one numbered above it gets no slot, so its row is
// dropped and Find gives null.
constexpr size_t kTypeCount = static_cast<size_t>(CrowdControlType::NoneShaderChangeImmortal) + 1;

// By type. Loading overwrites the rows in place, so a pointer to one stays valid.
constinit std::array<CrowdControlState, kTypeCount> table;

}  // namespace

VELMOR_FIELDS(CrowdControlState, Type, TargetingType, TargetableType, AnimationType, RemoveCategoryType, ShaderType,
              IsGainableExp, IsForceMovable, IsSelfMovable, IsSkillCastable, IsDefaultAttackable, IsForceCritical,
              IsInvincible, IsImmortal, IsUnStoppable, IsConfused, IsSiege, IsImmune);

// A type left out has no row, and a crowd control of it is refused where it is applied.
void CrowdControlState::Load(std::string_view text) {
  const auto rows = JsonHelper::DeserializeObject<std::vector<CrowdControlState>>(text);
  std::array<CrowdControlState, kTypeCount> loaded;
  for (size_t i = 1; i < kTypeCount; ++i) {
    const auto type = static_cast<CrowdControlType>(i);
    if (const auto count = std::ranges::count(rows, type, &CrowdControlState::Type); count > 1) {
      throw SerializationError(fmt::format("{}: {} has {} rows", kFileName, EnumName(type), count));
    }
    if (const auto row = std::ranges::find(rows, type, &CrowdControlState::Type); row != rows.end()) loaded[i] = *row;
  }
  table = loaded;
}

const CrowdControlState* CrowdControlState::Find(CrowdControlType type) {
  const auto index = static_cast<size_t>(type);
  // The bounds come first because they guard the array access; a negative type turns into a huge
  // index and fails there as well.
  return index < kTypeCount && table[index].Type != CrowdControlType::None ? &table[index] : nullptr;
}

std::string_view GetAnimationName(CrowdControlState::Animation animation) {
  using enum CrowdControlState::Animation;
  switch (animation) {
    case Allow:
    case Pause:
      return {};
    case Walk:
      return "walk";
    case Sleep:
    case Stun:
    case Airborne:
      return "stun";
    case KnockBackAirborne:
      return "knockdown";
  }
  // Reached only by a value outside the enumerators.
  throw std::out_of_range(fmt::format("No animation for {}", EnumName(animation)));
}

}  // namespace velmor
