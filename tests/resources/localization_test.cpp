/*
 * Switches the language and checks which font face draws a character and what a localized label
 * shows. The fixture puts rows into the LocalizationInfo table; each test then drives the shared
 * LocalizationManager and looks at GetFont, at the face the canvas fonts find, or at a label's
 * Text. The label test loads its own translations first, since a label can only show a text whose
 * table is there.
 */
#include <gtest/gtest.h>

#include "core/locale/nls.h"
#include "data/rows/localization_info.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "resources/settings/localization_manager.h"
#include "support/core/log_capture.h"
#include "support/data/test_data.h"
#include "support/engine/test_engine.h"
#include "support/resources/packed_resources.h"

namespace velmor {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  // This body runs once every member is built, so the manager exists before the rows do. Korean
  // stands twice with different fonts to show which row wins, and Spanish and German have no row.
  LocalizationTest() {
    Data.Table<LocalizationInfo>(R"([
        {"Id": 1, "Language": "English", "KeyCode": "en", "Font": "Lato"},
        {"Id": 2, "Language": "Korean", "KeyCode": "ko", "Font": "NanumSquareRound"},
        {"Id": 3, "Language": "French", "KeyCode": "fr", "Font": "Brush Script"},
        {"Id": 4, "Language": "Korean", "KeyCode": "ko", "Font": "Lato"}])");
  }

  // The number matters only for equality: two characters with the same result are drawn from the
  // same face.
  static int FaceOf(char32_t character) { return G::Canvases().Fonts.Find(character, FontWeight::Bold).Face; }

  PackedResources Resources{*this};
  Service<Nls::State> Texts;
  TestData Data;
  Service<LocalizationManager> Languages;
};

TEST_F(LocalizationTest, EachLanguageDrawsLatinAndHangulInTheFontOfItsRow) {
  LocalizationManager& languages = G::Localization();
  EXPECT_FALSE(languages.GetFont());
  languages.SetLanguageForNlsString(LanguageCode::English);
  EXPECT_EQ(languages.GetFont(), "Lato");
  const int latin = FaceOf(U'A');
  const int hangul = FaceOf(U'한');
  EXPECT_NE(latin, hangul) << "Lato has no Hangul, so another face fills in";

  // The first row of a language is the one that counts.
  languages.SetLanguage(LanguageCode::Korean, false);
  EXPECT_EQ(languages.GetFont(), "NanumSquareRound");
  // Had row 4 won with Lato, this would be the Latin face noted above.
  EXPECT_EQ(FaceOf(U'A'), hangul);
  EXPECT_EQ(FaceOf(U'한'), hangul);

  languages.SetLanguageForNlsString(LanguageCode::English);
  EXPECT_EQ(FaceOf(U'A'), latin);
  EXPECT_EQ(FaceOf(U'한'), hangul);
}

TEST_F(LocalizationTest, AFontThatIsNotThereOrARowThatIsNotThereKeepsTheFont) {
  LocalizationManager& languages = G::Localization();
  languages.SetLanguage(LanguageCode::Korean, false);
  const int korean = FaceOf(U'A');

  ExpectError("There is no font Brush Script for French");
  bool changed = false;
  languages.OnLanguageChanged.Add(&languages, [&] { changed = true; });
  languages.SetLanguage(LanguageCode::French, false);
  // Listeners hear of the new language even though its font could not be taken.
  EXPECT_TRUE(changed);
  EXPECT_EQ(languages.GetFont(), "NanumSquareRound");
  EXPECT_EQ(FaceOf(U'A'), korean);

  languages.SetLanguageForNlsString(LanguageCode::Spanish);
  EXPECT_EQ(languages.GetFont(), "NanumSquareRound");
  EXPECT_EQ(FaceOf(U'A'), korean);
}

TEST_F(LocalizationTest, ALabelSwitchedOffFollowsTheLanguageOnlyWhenItIsBack) {
  Nls::LoadTableFromText(LanguageCode::English, "전투\tBattle", true);
  Nls::LoadTableFromText(LanguageCode::Spanish, "전투\tBatalla", true);
  Nls::LoadTableFromText(LanguageCode::German, "전투\tKampf", true);
  G::Localization().SetLanguageForNlsString(LanguageCode::English);
  // Registered before Build, because the markup names the component in its "with" attribute.
  G::Components().Add<Localization>();
  Node& root =
      Build(R"(<Node><Label name="Word" with="Localization" rawText="전투" changeToUpperCase="true"/></Node>)");
  Node& word = *root.Find("Word");
  const auto shown = [&] { return word.Require<Label>().Text; };
  EXPECT_EQ(shown(), "BATTLE");

  word.SetActive(false);
  G::Localization().SetLanguageForNlsString(LanguageCode::Spanish);
  // This text would be overwritten if the label still followed the language while switched off.
  word.Require<Label>().Text = "left alone";
  G::Localization().SetLanguageForNlsString(LanguageCode::German);
  EXPECT_EQ(shown(), "left alone");

  // Switching on catches up with the language of the moment, German, and not with the Spanish that
  // was missed.
  word.SetActive(true);
  EXPECT_EQ(shown(), "KAMPF");
  G::Localization().SetLanguageForNlsString(LanguageCode::Spanish);
  EXPECT_EQ(shown(), "BATALLA");
}

}  // namespace
}  // namespace velmor
