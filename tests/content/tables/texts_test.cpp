#include <fmt/format.h>

#include <regex>
#include <set>

#include "content/tables/table_check.h"
#include "data/enums/battle.h"
#include "data/enums/cards.h"
#include "data/enums/guild.h"
#include "data/enums/result_code.h"
#include "data/rows/rune.h"
#include "pack/texts.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

const std::set<std::string_view> kUntranslatedTables = {"BotDeck", "BotNickname", "InitUser", "LocalizationInfo"};
const std::set<std::string_view> kUntranslatedFields = {"AppleProductId", "GoogleProductId", "DeathSound", "DeathVoice",
                                                        "HexColor",       "MapTemplateName", "Path"};

std::filesystem::path LanguageFolder(std::string_view code) { return SourceFolder() / "content/localization" / code; }

std::multiset<std::string> TagsOf(const std::string& text) {
  static const std::regex kTag(R"(\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kTag), std::sregex_token_iterator()};
}

template <class... Enums>
void CheckEnums(const pack::Texts& texts) {
  const auto check = [&]<class E>(std::type_identity<E>) {
    for (const E value : EnumValues<E>()) {
      const std::string key = fmt::format("@{}.{}", EnumTableOf<E>().Name(), EnumName(value));
      EXPECT_TRUE(texts.contains(key)) << key;
    }
  };
  (check(std::type_identity<Enums>()), ...);
}

using RowTexts = TableCheck;

TEST_F(RowTexts, EachHasKoreanWithTheSameTagsAndNoLineIsLeftOver) {
  std::map<std::string, pack::Texts> korean;
  for (const pack::SourceFile& file : pack::ReadTree(LanguageFolder("ko") / "tables")) {
    korean[file.Path.stem()] = pack::ReadRowTexts(file);
  }
  ForEachRow([&](const TableType& type, int id, ConstValueRef row) {
    if (kUntranslatedTables.contains(type.RowType->Name)) return;
    for (const Field& field : type.RowType->Fields()) {
      const ConstValueRef value = field.In(row.Data);
      if (!value.Is<std::string>() || value.As<std::string>().empty() || kUntranslatedFields.contains(field.Name))
        continue;
      const auto line = korean[type.DataName()].extract(fmt::format("{}.{}", id, field.Name));
      Require(line && TagsOf(line.mapped()) == TagsOf(value.As<std::string>()), *type.RowType, id, field.Name,
              line ? "the Korean text has other tags" : "has no Korean text");
    }
  });
  for (const auto& [table, lines] : korean) {
    for (const auto& [key, text] : lines)
      ADD_FAILURE() << fmt::format("ko/tables/{}.txt, {}: translates nothing", table, key);
  }
}

TEST(EnumTexts, TheTablesWordsAreInBothLanguages) {
  for (const std::string_view code : {"en", "ko"}) {
    SCOPED_TRACE(code);
    CheckEnums<ResultCode, StatusType, UnitObjectType, UnitObjectTypeFlag, TargetSideTypeFlag, ChampionType,
               CardGradeType, RuneType, GuildJoinType, GuildMemberGrade>(pack::ReadUiTexts(LanguageFolder(code)));
  }
}

}  // namespace
}  // namespace velmor
