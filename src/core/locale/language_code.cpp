#include "core/locale/language_code.h"

#include "core/text/strings.h"

namespace velmor {

LanguageCode LanguageCodeHelper::ToLanguageCode(std::string_view name) {
  const auto number = ParseNumber<int>(name);
  for (LanguageCode language : SupportedLanguages) {
    if (number == static_cast<int>(language) || name == EnumName(language)) return language;
  }
  return LanguageCode::English;
}

}  // namespace velmor
