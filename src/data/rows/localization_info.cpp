/*
 * Finds the row of a language by its code or key code, and gives a usable key code for a language
 * even when its row is missing.
 */
#include "data/rows/localization_info.h"

#include "data/entity_id.h"

namespace velmor {
namespace {

constexpr std::string_view kLastResortKeyCode = "en";

}  // namespace

VELMOR_FIELDS(LocalizationInfo, (Id, EidCategory{EidHelper::Category::Localization}), Language, IsEnable, Name, KeyCode,
              Font);

const LocalizationInfo* LocalizationInfo::GetLocalizationInfo(LanguageCode language) {
  // Before the table is loaded the answer is null, so a caller has to handle null in either case.
  if (!IsTableLoaded()) return nullptr;
  return Table().Find([&](const LocalizationInfo& row) { return row.Language == language; });
}

const LocalizationInfo* LocalizationInfo::GetLocalizationInfoByKeyCode(std::string_view keyCode) {
  if (!IsTableLoaded()) return nullptr;
  return Table().Find([&](const LocalizationInfo& row) { return row.KeyCode == keyCode; });
}

std::string LocalizationInfo::GetKeyCode(LanguageCode language) {
  const LocalizationInfo* row = GetLocalizationInfo(language);
  // The fallback runs from the language's own row to the English row and then to the constant,
  // which also covers a table that is not loaded yet. IsEnable is not consulted, so a disabled
  // language still gives its own key code.
  if (!row) row = GetLocalizationInfo(LanguageCode::English);
  return row ? row->KeyCode : std::string(kLastResortKeyCode);
}

}  // namespace velmor
