#pragma once

#include <string>
#include <string_view>

#include "core/locale/language_code.h"
#include "data/tables/table_row.h"

namespace velmor {

// A language that the game offers. This table also ships inside the program, so that a language can be chosen before
// anything has been downloaded.
struct LocalizationInfo : TableRow<LocalizationInfo> {
  VELMOR_RECORD(LocalizationInfo);

  // These three also work when the table could not be loaded.
  static const LocalizationInfo* GetLocalizationInfo(LanguageCode language);
  static const LocalizationInfo* GetLocalizationInfoByKeyCode(std::string_view keyCode);
  // That of English when the language has no row.
  static std::string GetKeyCode(LanguageCode language);

  int Id = 0;
  LanguageCode Language{};
  bool IsEnable = false;
  std::string Name;
  std::string KeyCode;  // Names the language in file names and links.
  std::string Font;
};

}  // namespace velmor
