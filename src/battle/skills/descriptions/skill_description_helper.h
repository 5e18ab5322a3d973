#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/skills/descriptions/skill_description.h"
#include "core/service.h"

namespace velmor {

// Finds, reads and keeps the skill files. Each id is read once, and that it has no file is remembered too. A broken
// file throws an error that names it and is not remembered. Whoever holds a description keeps it through a
// `ClearCache`.
class SkillDescriptionHelper {
 public:
  static constexpr std::string_view kBundleName = "skilldescs";

  // Gives the decrypted text of a file in that bundle, or nothing when there is none.
  using TextSource = std::function<std::optional<std::string>(const std::string& fileName)>;

  explicit SkillDescriptionHelper(TextSource source) : _source(std::move(source)) {}

  static std::string GetSkillDescJsonFileName(int tableId);

  // Both are null without a file. A spell that spawns units has their skills loaded with it.
  std::shared_ptr<const SkillDescription> LoadSkillDescription(int spellCardId, bool reload = false);
  std::shared_ptr<const UnitSkillDescription> LoadUnitSkillDescMap(int unitId, bool reload = false);
  void PreloadUnitSkillDescription(int unitId) { LoadUnitSkillDescMap(unitId); }

  bool IsAlreadyCachingSpell(int spellCardId) const { return _spells.contains(spellCardId); }
  bool IsAlreadyCachingUnit(int unitId) const { return _units.contains(unitId); }
  void ClearCache();

 private:
  TextSource _source;
  std::map<int, std::shared_ptr<const SkillDescription>> _spells;
  std::map<int, std::shared_ptr<const UnitSkillDescription>> _units;
};

namespace G {
inline velmor::SkillDescriptionHelper& SkillDescriptionHelper() {
  return Installed<velmor::SkillDescriptionHelper>::Get();
}
}  // namespace G

}  // namespace velmor
