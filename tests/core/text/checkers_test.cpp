/*
 * Checks the rules for player names and the filter for forbidden words. NameChecker works on its
 * arguments alone, while WordChecker reads a list held by a service, so a test has to load one
 * first. Lengths and masks count UTF-16 units, not bytes.
 */
#include <gtest/gtest.h>

#include "core/service.h"
#include "core/text/name_checker.h"
#include "core/text/word_checker.h"

namespace velmor {
namespace {

TEST(NameChecker, ChecksLengthThenCharacters) {
  using enum NameChecker::Result;
  // With limits of 2 and 12, "thirteen long" also contains a space but is reported as too long, so
  // length is judged first. The emoji counts as two units and thus gets past the minimum.
  const std::pair<const char*, NameChecker::Result> cases[] = {
      {"a", LengthShort},        {"마법", Ok},
      {"Wren_2e\u0301abcd", Ok}, {"thirteen long", LengthLong},
      {"a b", IllegalCharacter}, {"o'neil", IllegalCharacter},
      {"😀", IllegalCharacter},  {"ab\xFF", IllegalCharacter},
  };
  for (const auto& [name, result] : cases) EXPECT_EQ(NameChecker::Check(name, 2, 12), result) << name;
}

TEST(NameChecker, CleanTrimsThenDropsWhatCannotBeSeen) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Wren \t\n", "Wren"},
      {"Wr\u200Ben\u00AD", "Wren"},  // zero-width space and soft hyphen are format marks
      {"\x01Wr\x1F"
       "e\x7Fn",
       "Wren"},                          // controls, inside as well
      {"Wren\U0001F600!", "Wren!"},      // an emoji is two surrogate units, both go
      {"Wr\uE000en", "Wren"},            // private use
      {"마법 e\u0301", "마법 e\u0301"},  // letters, accents and inner spaces stay
      {"\u0007 Wren", " Wren"},          // trimmed first, so the space behind a control stays
      {"\u200B\u200E\x02", ""},
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(NameChecker::Clean(typed), cleaned) << typed;
}

class WordCheckerTest : public testing::Test {
  // Gives each test a list of its own, with nothing loaded yet.
  Service<WordChecker::WordList> _list;
};

TEST_F(WordCheckerTest, FindsWordsInAnyCaseAndIgnoresEmptyOnes) {
  // An empty word would be found in every text, so it has to be skipped.
  WordChecker::Load("[\"TOAD\", \"\", // rude\n \"바보\", \"écu\"]");
  EXPECT_TRUE(WordChecker::IsValid("a kind word"));
  for (const char* text : {"toadstool", "이 바보야", "ÉCU"}) EXPECT_FALSE(WordChecker::IsValid(text)) << text;
}

TEST_F(WordCheckerTest, MasksEveryOccurrence) {
  WordChecker::Load(R"(["aa", "toad", "adder", "💀"])");
  // In "toadder" the two words share "ad", and all seven letters are masked. In "aaa" the search
  // goes on behind the first match, so the last letter stays. The emoji becomes two stars.
  EXPECT_EQ(WordChecker::Filter("별 Toad, toadder! aaa 💀"), "별 ****, *******! **a **");
}

TEST_F(WordCheckerTest, AFailedLoadKeepsTheOldList) {
  EXPECT_THROW(WordChecker::IsValid("early"), std::logic_error);
  WordChecker::Load(R"(["toad"])");
  // The bad entry follows a good one, so "newt" must not be taken over before the whole list is
  // read.
  EXPECT_THROW(WordChecker::Load(R"(["newt", null])"), SerializationError);
  EXPECT_THROW(WordChecker::Load({}), SerializationError);
  EXPECT_EQ(WordChecker::Filter("toad newt"), "**** newt");
}

}  // namespace
}  // namespace velmor
