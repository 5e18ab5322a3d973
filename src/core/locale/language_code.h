#pragma once

#include <array>
#include <string_view>

#include "core/records/enum_table.h"

// The language of the texts, which is also sent to the server at login. The members are named as devices name their
// language, so a device's answer parses directly.
namespace velmor {

// Stored data spells 18 both ways. The enum table reads the alias as a copy of the first name, which it is.
// NOLINTBEGIN(performance-unnecessary-copy-initialization)
VELMOR_ENUM(LanguageCode, int, None = -1, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
            Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hugarian,
            Hungarian = Hugarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian,
            Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
            Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);
// NOLINTEND(performance-unnecessary-copy-initialization)

namespace LanguageCodeHelper {

inline constexpr std::array SupportedLanguages{LanguageCode::English, LanguageCode::French,     LanguageCode::German,
                                               LanguageCode::Korean,  LanguageCode::Portuguese, LanguageCode::Spanish};

// The supported language with exactly that name or number; English for anything else.
LanguageCode ToLanguageCode(std::string_view name);

}  // namespace LanguageCodeHelper
}  // namespace velmor
