/*
 * Finds the style for a kind of floating text by using the enum's value as an index into a table
 * of child node names.
 */
#include "battle_ui/visuals/overlays/game_scene_rule.h"

namespace velmor {
namespace {

// By `FloatingTextFont`.
constexpr std::string_view kFontNames[] = {
    "DefaultDamageFont",
    "PhysicalSkillDamageFont",
    "MagicalSkillDamageFont",
    "FixedSkillDamageFont",
    "CriticalPhysicalSkillDamageFont",
    "CriticalMagicalSkillDamageFont",
    "CriticalFixedSkillDamageFont",
    "AllyBuffFont",
    "EnemyBuffFont",
    "HealFont",
    "ExpFont",
    "GradeUpFont",
    "SkillEnergyFont",
    "SkillManaChangeFont",
    "ChampionManaChangeFont",
    "ChargeSkillManaFont",
};
// Checks only the number of names. An enumerator put in the middle needs its name at the same
// place, or the later fonts are mixed up.
static_assert(std::size(kFontNames) == static_cast<size_t>(FloatingTextFont::ChargeSkillMana) + 1);

}  // namespace

const FloatFontSetting& GameSceneRule::GetFont(FloatingTextFont font) const {
  return GetNode().At(kFontNames[static_cast<size_t>(font)]).Require<FloatFontSetting>();
}

}  // namespace velmor
