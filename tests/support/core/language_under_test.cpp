/*
 * Turns an environment variable into a language by searching a small fixed table, with English as
 * the fallback.
 */
#include "support/core/language_under_test.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace velmor {

LanguageCode LanguageUnderTest() {
  static constexpr std::array<std::pair<std::string_view, LanguageCode>, 6> kKeyCodes{{{"en", LanguageCode::English},
                                                                                       {"fr", LanguageCode::French},
                                                                                       {"de", LanguageCode::German},
                                                                                       {"ko", LanguageCode::Korean},
                                                                                       {"pt", LanguageCode::Portuguese},
                                                                                       {"es", LanguageCode::Spanish}}};
  const char* named = std::getenv("VELMOR_LANGUAGE");
  for (const auto& [code, language] : kKeyCodes) {
    // getenv returns null for an unset variable, and a string_view cannot be compared with a null
    // pointer, so `named` is tested first. The match is exact: "de" gives German, while "DE" ends
    // in English.
    if (named && code == named) return language;
  }
  return LanguageCode::English;
}

}  // namespace velmor
