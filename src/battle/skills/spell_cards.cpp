/*
 * Answers questions about a spell card by loading the skill description under its id and reading
 * the flags there. A card without a description gives false or the plain default, so callers need
 * no null test except on `LoadSkillDescription` itself.
 */
#include "battle/skills/spell_cards.h"

#include "battle/skills/descriptions/skill_description_helper.h"

namespace velmor {
namespace {

bool SpawnsUnitFor(const SpellCard& card, UnitFunctionTypeFlag functions) {
  const auto spell = LoadSkillDescription(card);
  // One matching function is enough, but the spell must also be marked as a spawn spell; the
  // function flags alone do not count.
  return spell && spell->IsSpawnSpell && HasAnyFlag(spell->SpawnUnitFunctionTypeFlag, functions);
}

}  // namespace

std::optional<SkillExecutionInfo> GetSpawnSkillExecutionInfo(int unitTableId, Vec3 position) {
  const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unitTableId);
  if (!skills || !skills->SpawnDesc) return std::nullopt;

  SkillExecutionInfo info;
  info.ActionType = SkillActionType::Spawn;
  info.SkillId = kNoId;
  // The unit appears where the command puts it, so its actual and predicted positions are the
  // same. The skill's own `Position` stays zero.
  info.ActorPosition = info.PredictedActorPosition = EngineUtility::ToVector3Proto(position);
  info.Position = EngineUtility::ToVector3Proto(Vec3{});
  return info;
}

std::shared_ptr<const SkillDescription> LoadSkillDescription(const SpellCard& card) {
  return G::SkillDescriptionHelper().LoadSkillDescription(card.Id);
}

bool IsSingleTargeting(const SpellCard& card) {
  const auto spell = LoadSkillDescription(card);
  return spell && spell->IsSingleTargeting;
}

bool IsSpawnSpell(const SpellCard& card) {
  const auto spell = LoadSkillDescription(card);
  return spell && spell->IsSpawnSpell;
}

bool IsSpawnDefenceUnitSpell(const SpellCard& card) {
  // The wider of the two defence tests: a unit flagged `DefenceOnly` passes this one and the next,
  // one flagged just `DefencePrefer` only this one.
  return SpawnsUnitFor(card, UnitFunctionTypeFlag::DefencePrefer | UnitFunctionTypeFlag::DefenceOnly);
}

bool IsSpawnDefenceOnlyUnitSpell(const SpellCard& card) {
  return SpawnsUnitFor(card, UnitFunctionTypeFlag::DefenceOnly);
}

bool IsSpawnOpeningUnitSpell(const SpellCard& card) { return SpawnsUnitFor(card, UnitFunctionTypeFlag::Opening); }

bool IsAiUseableCard(const SpellCard& card, AiUsableStateFlag states) {
  // Read from the card's own data, so it needs no skill description.
  return HasAnyFlag(card.AiUsableStateFlag(), states);
}

std::string_view GetSpellSlotTemplateName(bool isUltimate) { return isUltimate ? "UltimateSpellSlot" : "SpellSlot"; }

std::string_view GetSpellInfoDialogTemplateName(const SpellCard& card) {
  return IsSpawnSpell(card) ? "SpawnSpellInfoDialog" : "SpellInfoDialog";
}

}  // namespace velmor
