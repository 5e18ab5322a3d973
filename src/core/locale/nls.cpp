#include "core/locale/nls.h"

#include "core/service.h"

namespace velmor::Nls {
namespace {

State& Tables() { return Installed<State>::GetOrDefault(); }

}  // namespace

bool ContainsLanguage(LanguageCode languageCode) { return Tables().TranslationTableMap.contains(languageCode); }

void LoadTableFromText(LanguageCode languageCode, std::string_view text, bool forceReload) {
  if (!forceReload && ContainsLanguage(languageCode)) return;
  auto table = std::make_shared<TranslationTable>();
  table->LoadTableFromText(text);
  Tables().TranslationTableMap[languageCode] = std::move(table);
}

bool SetLanguage(LanguageCode languageCode) {
  if (!ContainsLanguage(languageCode)) return false;
  Tables().CurrentTable = Tables().TranslationTableMap.at(languageCode);
  return true;
}

const TranslationTable& CurrentTable() { return *Tables().CurrentTable; }

}  // namespace velmor::Nls
