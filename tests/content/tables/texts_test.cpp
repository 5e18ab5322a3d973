/*
 * Checks the game's texts against the content that needs them. Table rows, the Korean and English
 * UI texts and the members of enums supply the expected keys, and the tests look these up in the
 * files of a language's folder. Two of the tests take each line they match out of its map, so
 * whatever remains at the end translates nothing. Apart from one assertion on Korean, failures are
 * non-fatal, so one run lists the gaps of all the languages it visits.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "battle/skills/descriptions/presentation_descriptions.h"
#include "content/tables/table_check.h"
#include "data/enums/battle.h"
#include "data/enums/cards.h"
#include "data/enums/guild.h"
#include "data/enums/result_code.h"
#include "data/rows/champion_card.h"
#include "data/rows/localization_info.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/unit.h"
#include "engine/canvas/text/font_library.h"
#include "net/config/maintenance.h"
#include "net/transport/communicator.h"
#include "pack/texts.h"
#include "platform/accounts/account_types.h"
#include "protocol/room/battle_records.h"
#include "screens/deck/main_scene_deck_champion.h"
#include "screens/deck/main_scene_deck_spell.h"
#include "support/core/content_folders.h"
#include "ui/dialogs/boxes/question.h"

namespace velmor {
namespace {

// Compared with RowType->Name, so a row type that is renamed must be renamed here too, or its
// strings are reported as lacking a translation.
const std::set<std::string_view> kUntranslatedTables = {"BotDeck", "BotNickname", "InitUser", "LocalizationInfo"};
// Skipped in whichever table they occur, since the lookup uses the field's name alone.
const std::set<std::string_view> kUntranslatedFields = {"AppleProductId", "GoogleProductId", "DeathSound", "DeathVoice",
                                                        "HexColor",       "MapTemplateName", "Path"};

std::filesystem::path LanguageFolder(std::string_view code) { return SourceFolder() / "content/localization" / code; }

// What a translation must keep as it stands: the tags, the markup and the line breaks.
std::multiset<std::string> MarksOf(const std::string& text) {
  // The last alternative matches a backslash followed by the letter n, not a newline character.
  // The multiset ignores order but not number: "{0} of {1}" may become "{1}: {0}", but a
  // translation that drops one of two {0} no longer matches.
  static const std::regex kMark(R"(\{[^}]*\}|<[^>]*>|\\n)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kMark), std::sregex_token_iterator()};
}

// The languages on offer whose texts are written from English, and Korean, which the tables' rows are translated to.
std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> codes;
  for (const LocalizationInfo& info : LocalizationInfo::Table()) {
    // A disabled language is not checked at all.
    if (info.IsEnable && info.KeyCode != "en") codes.push_back(info.KeyCode);
  }
  return codes;
}

template <class... Enums>
void CheckEnums(const pack::Texts& texts) {
  // The type_identity argument carries nothing but the enum type into the lambda; the fold at the
  // end calls it once for each enum in the pack.
  const auto check = [&]<class E>(std::type_identity<E>) {
    for (const E value : EnumValues<E>()) {
      const std::string key = fmt::format("@{}.{}", EnumTableOf<E>().Name(), EnumName(value));
      EXPECT_TRUE(texts.contains(key)) << key;
    }
  };
  (check(std::type_identity<Enums>()), ...);
}

using RowTexts = TableCheck;

TEST_F(RowTexts, EachLanguageIsDrawnInAFontThatTheGameHas) {
  FontLibrary fonts;
  for (const LocalizationInfo& info : LocalizationInfo::Table()) {
    Require(fonts.SetFamily(info.Font), info, "Font", "names no font that the game can draw");
  }
}

TEST_F(RowTexts, EachHasATextInEveryLanguageWithTheSameTagsAndNoLineIsLeftOver) {
  const std::vector<std::string> languages = TranslatedLanguages();
  // Without this, disabling Korean in LocalizationInfo would quietly take it out of the loop and
  // the test could still pass.
  ASSERT_THAT(languages, testing::Contains("ko"));
  for (const std::string& code : languages) {
    SCOPED_TRACE(code);
    std::map<std::string, pack::Texts> translated;
    for (const pack::SourceFile& file : pack::ReadTree(LanguageFolder(code) / "tables")) {
      // The stem is the file name without its extension, and must equal the type's DataName() for
      // the lookup below to find the lines.
      translated[file.Path.stem()] = pack::ReadRowTexts(file);
    }
    ForEachRow([&](const TableType& type, int id, ConstValueRef row) {
      if (kUntranslatedTables.contains(type.RowType->Name)) return;
      for (const Field& field : type.RowType->Fields()) {
        // Only strings with content need a translation. A line written for an empty or skipped
        // field is never extracted, so it is reported as left over.
        const ConstValueRef value = field.In(row.Data);
        if (!value.Is<std::string>() || value.As<std::string>().empty() || kUntranslatedFields.contains(field.Name))
          continue;
        // Row 12's Name has the key "12.Name". The index adds an empty map for a table without a
        // file, so its texts are reported one by one as missing. extract gives an empty node for
        // an unknown key, which is what the tests of line below rely on.
        const auto line = translated[type.DataName()].extract(fmt::format("{}.{}", id, field.Name));
        Require(line && MarksOf(line.mapped()) == MarksOf(value.As<std::string>()), *type.RowType, id, field.Name,
                line ? fmt::format("the text in {} has other tags or line breaks", code)
                     : fmt::format("has no text in {}", code));
      }
    });
    // What remains matched no row, for instance because its id was deleted or its field is
    // misspelt.
    for (const auto& [table, lines] : translated) {
      for (const auto& [key, text] : lines)
        ADD_FAILURE() << fmt::format("{}/tables/{}.txt, {}: translates nothing", code, table, key);
    }
  }
}

// A player finds a card in battle by its label, so a spell's label is its name, as the hints, its tooltip, the deck and
// the shop have it; a champion's label says what it does, and must not read as the name of some other card or unit.
using CardNames = TableCheck;

TEST_F(CardNames, ASpellIsLabelledByItsNameAndNoRoleIsANameInAnyLanguage) {
  std::vector<std::string> languages = TranslatedLanguages();
  languages.insert(languages.begin(), "en");
  for (const std::string& code : languages) {
    SCOPED_TRACE(code);
    // English stands in for a line that a language lacks, as it does in the game.
    std::map<std::string, pack::Texts> translated;
    for (const std::string_view table : {"SpellCardTable", "ChampionCardTable", "SummonerCardTable", "UnitTable"}) {
      const auto file = LanguageFolder(code) / "tables" / fmt::format("{}.txt", table);
      // No file is read for English, so its maps stay empty and textOf falls back to the text in
      // the row itself.
      if (code != "en") translated[std::string(table)] = pack::ReadRowTexts(pack::SourceFile::Read(file));
    }
    const auto textOf = [&](std::string_view table, int id, std::string_view field, const std::string& english) {
      const pack::Texts& lines = translated[std::string(table)];
      const auto line = lines.find(fmt::format("{}.{}", id, field));
      return line != lines.end() ? line->second : english;
    };
    std::set<std::string> names;
    for (const SpellCard& card : SpellCard::Table()) {
      const std::string name = textOf("SpellCardTable", card.Id, "Name", card.Name);
      // The name and the label fall back separately, so a language that translates the name but
      // lacks the label fails here, unless both words happen to be the same.
      Require(textOf("SpellCardTable", card.Id, "InGameSlotGuide", card.InGameSlotGuide) == name, card,
              "InGameSlotGuide", fmt::format("is not the card's name in {}", code));
      names.insert(name);
    }
    for (const SummonerCard& card : SummonerCard::Table())
      names.insert(textOf("SummonerCardTable", card.Id, "Name", card.Name));
    for (const ChampionCard& card : ChampionCard::Table())
      names.insert(textOf("ChampionCardTable", card.Id, "Name", card.Name));
    for (const Unit& unit : Unit::Table()) names.insert(textOf("UnitTable", unit.Id, "Name", unit.Name));
    // The roles need a second pass over the champions: the set must first hold the names of all
    // spells, summoners, champions and units, or a clash with a later name would be missed.
    for (const ChampionCard& card : ChampionCard::Table()) {
      const std::string role = textOf("ChampionCardTable", card.Id, "InGameSlotGuide", card.InGameSlotGuide);
      Require(!names.contains(role), card, "InGameSlotGuide", fmt::format("is a name in {}", code));
    }
  }
}

// Korean and English are checked against the screens that show them; the other languages against those two.
using UiTexts = TableCheck;

TEST_F(UiTexts, EveryOtherLanguageHasEachTextWithItsMarks) {
  const pack::Texts english = pack::ReadUiTexts(LanguageFolder("en"));
  pack::Texts keys = pack::ReadUiTexts(LanguageFolder("ko"));
  // insert leaves existing entries alone, so this makes the union of both languages' keys. The
  // texts in it are not used.
  keys.insert(english.begin(), english.end());
  for (const std::string& code : TranslatedLanguages()) {
    if (code == "ko") continue;
    SCOPED_TRACE(code);
    pack::Texts texts = pack::ReadUiTexts(LanguageFolder(code));
    for (const auto& [key, unused] : keys) {
      const auto source = english.find(key);
      const auto line = texts.extract(key);
      if (!line) {
        ADD_FAILURE() << key << " has no text";
      } else {
        // A key without an English line is its own source text, so the marks are then taken from
        // the key.
        EXPECT_EQ(MarksOf(line.mapped()), MarksOf(source != english.end() ? source->second : key)) << key;
        // Catches a Korean text copied over untranslated, which could pass the check of the marks.
        EXPECT_FALSE(pack::HasHangul(line.mapped())) << key;
      }
    }
    for (const auto& [key, text] : texts) ADD_FAILURE() << key << ": translates nothing";
  }
}

// Every value that the game shows by its name: no literal in the code shows that these texts are needed.
TEST(EnumTexts, TheWordsOfTablesServerAndScreensAreInBothLanguages) {
  for (const std::string_view code : {"en", "ko"}) {
    SCOPED_TRACE(code);
    // The list is kept by hand: an enum whose names are newly shown must be added here. Only the
    // presence of a text is checked, not its marks.
    CheckEnums<ResultCode, StatusType, UnitObjectType, UnitObjectTypeFlag, TargetSideTypeFlag, ChampionType,
               CardGradeType, RuneType, GuildJoinType, GuildMemberGrade, Communicator::StopReasonType, KickedReason,
               MaintenanceReasonType, ChestRarityType, MessageCaption, ConnectionState, EmotionType,
               FloatingTextDescription::FloatingTextType, MainScene_Deck_Champion::ChampionSortCriteria,
               MainScene_Deck_Spell::SpellSortCriteria>(pack::ReadUiTexts(LanguageFolder(code)));
  }
}

}  // namespace
}  // namespace velmor
