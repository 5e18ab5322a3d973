#pragma once

#include <string>
#include <string_view>

#include "battle/skills/descriptions/skill_description.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"

// Fills the numbers of a card's text from its skills, so that the two cannot disagree. A tag is `{Code}`,
// `{Code:index}` for the index-th behaviour of the code's kind, or `{Code:index:key}` for the skill under that key.
// A faulty tag is logged under `logTag`, and stays in the text with all that follows it.
namespace velmor::SkillTextHelper {

VELMOR_ENUM(SkillTextCode, int, None, Radius, Damage, DelayedSpawn, UnitName, UnitCount, BuffDuration, BuffChangeStat,
            BuffAmount, CcDuration, CcStunDuration, RecoverCcSleep, Recover, RepeatedRecoverPerSecByBuffAction,
            RepeatedDurationByCollider, RepeatedCountByCollider, RepeatedTotalDamageByCollider,
            RepeatedDamagePerSecByCollider, RepeatedTotalDamageByBuffAction, RepeatedDamagePerSecByBuffAction,
            AddtionalDamageOfDefaultAtk);

// Bonuses come from the statuses of a unit in battle, or of a table row at a card level.
std::string GenerateSkillTextByInGameUnitObject(std::string_view logTag, std::string_view text, const SkillMap& skills,
                                                const UnitObject& unit);
std::string GenerateSkillTextByPreGameUnitInfo(std::string_view logTag, std::string_view text, const SkillMap& skills,
                                               const Unit& row, int cardLevel);

// A spell is as strong as its summoner. Empty for a summoner card that does not exist.
std::string GenerateSkillText(const SpellCard& card, int summonerCardId, int summonerCardLevel, bool isSimple);
std::string GenerateSkillText(const SpellCard& card, const UnitObject& summoner);

}  // namespace velmor::SkillTextHelper
