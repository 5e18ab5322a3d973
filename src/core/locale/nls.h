#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/locale/language_code.h"
#include "core/locale/translation_table.h"
#include "core/text/format.h"

// Every text that the player reads comes through here, in the current language. Until a language is set each key shows
// as `TranslationTable` shows a missing one. A loaded language stays in memory, so switching back to it costs nothing.
namespace velmor::Nls {

// A test installs its own to leave the shared one alone.
struct State {
  std::map<LanguageCode, std::shared_ptr<const TranslationTable>> TranslationTableMap;
  std::shared_ptr<const TranslationTable> CurrentTable = std::make_shared<TranslationTable>();
};

bool ContainsLanguage(LanguageCode languageCode);
// Does nothing for a language that is already loaded, unless forced. The new texts show after the next `SetLanguage`.
void LoadTableFromText(LanguageCode languageCode, std::string_view text, bool forceReload);
// False, and nothing changes, when the language is not loaded.
bool SetLanguage(LanguageCode languageCode);

const TranslationTable& CurrentTable();

inline std::string Str(std::string_view key) { return CurrentTable().Str(key); }
template <TabledEnum E>
std::string Str(E value) {
  return CurrentTable().Str(value);
}

// The key's text with its items filled in.
template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return velmor::Format(Str(key), args...);
}

}  // namespace velmor::Nls
