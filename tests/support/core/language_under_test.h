#pragma once

#include "core/locale/language_code.h"

namespace velmor {

// The language that VELMOR_LANGUAGE names by its key code ("en", "ko", "fr", "de", "pt" or "es"); English when it is
// unset or names another.
LanguageCode LanguageUnderTest();

}  // namespace velmor
