#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle/skills/descriptions/skill_description.h"
#include "data/rows/spell_card.h"
#include "protocol/room/battle_records.h"

// What the skill files say about a card, for the commands, the bot and the card screens. A card without a file is
// simply none of these things.
namespace velmor {

// What a spawn command carries for the unit's spawn skill; nothing when it has none.
std::optional<SkillExecutionInfo> GetSpawnSkillExecutionInfo(int unitTableId, Vec3 position);

std::shared_ptr<const SkillDescription> LoadSkillDescription(const SpellCard& card);

bool IsSingleTargeting(const SpellCard& card);
bool IsSpawnSpell(const SpellCard& card);
bool IsSpawnDefenceUnitSpell(const SpellCard& card);
bool IsSpawnDefenceOnlyUnitSpell(const SpellCard& card);
bool IsSpawnOpeningUnitSpell(const SpellCard& card);
bool IsAiUseableCard(const SpellCard& card, AiUsableStateFlag states);

std::string_view GetSpellSlotTemplateName(bool isUltimate);
inline std::string_view GetSpellSlotTemplateName(const SpellCard& card) {
  return GetSpellSlotTemplateName(card.IsUltimate);
}
std::string_view GetSpellInfoDialogTemplateName(const SpellCard& card);

}  // namespace velmor
