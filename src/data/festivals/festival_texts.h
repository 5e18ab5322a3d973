// Which of a festival's texts a player reads.
#pragma once

#include <vector>

#include "core/locale/language_code.h"

namespace velmor {

// The last entry in that language, or else the first in English, or null.
template <class Entry>
const Entry* FindInLanguage(const std::vector<Entry>& entries, LanguageCode language) {
  const Entry* selected = nullptr;
  for (const Entry& entry : entries) {
    const bool isFallback = !selected && entry.LanguageCode == LanguageCode::English;
    if (isFallback || entry.LanguageCode == language) selected = &entry;
  }
  return selected;
}

}  // namespace velmor
