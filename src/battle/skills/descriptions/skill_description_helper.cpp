/*
 * Loads skill files by id through the text source and keeps the results in two maps, one for
 * spells and one for units. A load looks in its map first, then reads and parses the file, and
 * stores the outcome last. An exception on the way therefore leaves the map's earlier entry in
 * place.
 */
#include "battle/skills/descriptions/skill_description_helper.h"

#include <fmt/core.h>

#include "battle/skills/descriptions/skill_reader.h"
#include "core/records/json_helper.h"

namespace velmor {
namespace {

template <class Description>
std::shared_ptr<const Description> ReadFile(const SkillDescriptionHelper::TextSource& source, int tableId,
                                            Description (*deserialize)(std::string_view)) {
  const std::string fileName = SkillDescriptionHelper::GetSkillDescJsonFileName(tableId);
  const std::optional<std::string> text = source(fileName);
  if (!text) return nullptr;
  // The parser does not know which file its text came from, so the name is put in front of its
  // message here.
  try {
    return std::make_shared<const Description>(deserialize(*text));
  } catch (const SerializationError& error) {
    throw SerializationError(fmt::format("{}: {}", fileName, error.what()));
  }
}

}  // namespace

std::string SkillDescriptionHelper::GetSkillDescJsonFileName(int tableId) { return fmt::format("{}.json", tableId); }

std::shared_ptr<const SkillDescription> SkillDescriptionHelper::LoadSkillDescription(int spellCardId, bool reload) {
  if (const auto cached = _spells.find(spellCardId); cached != _spells.end() && !reload) return cached->second;

  auto spell = ReadFile(_source, spellCardId, DeserializeSkillDescription);
  // Runs before the spell is stored: if the unit's file is broken, the spell is not kept either.
  // `reload` is not passed on, so a unit that is already cached is not read again.
  if (spell && spell->IsSpawnSpell) PreloadUnitSkillDescription(spell->SpawnUnitIdOfSpawnSpell);
  return _spells[spellCardId] = std::move(spell);
}

std::shared_ptr<const UnitSkillDescription> SkillDescriptionHelper::LoadUnitSkillDescMap(int unitId, bool reload) {
  if (const auto cached = _units.find(unitId); cached != _units.end() && !reload) return cached->second;

  auto skills = ReadFile(_source, unitId, DeserializeUnitSkillDescription);
  return _units[unitId] = std::move(skills);
}

void SkillDescriptionHelper::ClearCache() {
  _spells.clear();
  _units.clear();
}

}  // namespace velmor
