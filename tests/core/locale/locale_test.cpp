/*
 * Checks how translation files are read, what is shown for a key without a text, and when a loaded
 * language takes effect. It also fixes the numbers and names that the language and locale enums
 * convert to.
 */
#include <gtest/gtest.h>

#include "core/locale/locale_code.h"
#include "core/locale/nls.h"
#include "core/service.h"

namespace velmor {
namespace {

TEST(TranslationTable, ReadsTabSeparatedLines) {
  TranslationTable table;
  // Of these lines two count. The byte order mark is dropped, a lone \r ends a line as \r\n does,
  // and a third column is ignored. Lines without a tab or with an empty second column are skipped.
  // An escaped \n is turned into a line break in key and text alike, but an escaped \t stays as
  // written.
  table.LoadTableFromText("\xEF\xBB\xBF전투\tBattle\tnote\r\n\r\nno tab\nempty\t\ttext\rtwo\\nlines\ta\\nb\\tc\n");
  EXPECT_EQ(table.Table.size(), 2u);
  EXPECT_EQ(table.Str("전투"), "Battle");
  EXPECT_EQ(table.Str("two\nlines"), "a\nb\\tc");
}

TEST(TranslationTable, ShowsMissingKeys) {
  // The table is empty, so every key is missing. Such a key shows as itself, without a tilde and
  // one character at its end, unless nothing stands before the tilde; an emoji does not count as
  // that character. A key with '@' is shown whole between question marks.
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"}, {"@Key~1", "?@Key~1?"}, {"확인~2", "확인"}, {"a~별", "a"},
      {"~1", "~1"},       {"😀~", "😀~"},         {"a~😀", "a~😀"},   {"", ""}};
  for (const auto& [key, text] : cases) EXPECT_EQ(TranslationTable().Str(key), text);
}

TEST(TranslationTable, LooksUpEnumsByTypeAndMember) {
  TranslationTable table;
  table.LoadTableFromText("@LocaleCode.KR\tKorea");
  EXPECT_EQ(table.Str(LocaleCode::KR), "Korea");
  EXPECT_EQ(table.Str(LocaleCode::US), "?@LocaleCode.US?");
  // A value without a member has no name, so nothing follows the dot.
  EXPECT_EQ(table.Str(LocaleCode{99}), "?@LocaleCode.?");
}

TEST(Nls, ALoadShowsOnlyAfterSetLanguage) {
  const Service<Nls::State> tables;
  Nls::LoadTableFromText(LanguageCode::French, "gold\t{0:N0} or", false);
  EXPECT_EQ(Nls::Str("gold"), "gold");
  EXPECT_TRUE(Nls::SetLanguage(LanguageCode::French));
  // German has not been loaded, so there is nothing to switch to.
  EXPECT_FALSE(Nls::SetLanguage(LanguageCode::German));

  Nls::LoadTableFromText(LanguageCode::French, "gold\tignored", false);
  Nls::SetLanguage(LanguageCode::French);
  Nls::LoadTableFromText(LanguageCode::French, "gold\tforced", true);
  // Still the first text: the unforced load of a language already present was ignored, and the
  // forced one waits for SetLanguage.
  EXPECT_EQ(Nls::Format("gold", 1500), "1,500 or");
  Nls::SetLanguage(LanguageCode::French);
  EXPECT_EQ(Nls::Str("gold"), "forced");
}

TEST(LanguageCode, AnythingUnsupportedIsEnglish) {
  using LanguageCodeHelper::ToLanguageCode;
  EXPECT_EQ(ToLanguageCode("Korean"), LanguageCode{23});
  EXPECT_EQ(ToLanguageCode("15"), LanguageCode::German);
  // Names must match exactly in case and spelling, and a number must belong to a supported
  // language.
  for (const char* name : {"korean", "Japanese", "Hugarian", "22", ""})
    EXPECT_EQ(ToLanguageCode(name), LanguageCode{10});
  EXPECT_EQ(ParseEnum<LanguageCode>("Hungarian"), LanguageCode{18});
  EXPECT_EQ(ParseEnum<LanguageCode>("Unknown"), LanguageCode{42});
}

TEST(LocaleCode, NamesTheFlag) {
  EXPECT_EQ(GuildLocaleCodeHelper::ToLocaleName(LocaleCode::KR), "SouthKorea");
  EXPECT_EQ(GuildLocaleCodeHelper::ToLocaleName(LocaleCode{57}), "Uruguay");
  // 57 is the last value with a name, so 58 is the first to throw.
  EXPECT_THROW(GuildLocaleCodeHelper::ToLocaleName(LocaleCode{58}), std::out_of_range);
}

}  // namespace
}  // namespace velmor
