// Every template builds, and every picture, sound, colour, template and text that templates or code name exists.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "content/code_literals.h"
#include "core/text/strings.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates/expansion.h"
#include "engine/scene/templates/template_library.h"
#include "launcher/all_components.h"
#include "pack/sources.h"
#include "pack/texts.h"
#include "resources/constants.h"
#include "resources/resource_category.h"
#include "support/core/content_folders.h"
#include "support/ui/ui_test.h"

namespace velmor {
namespace {

// A value, and the first place where it is written.
using Mentions = std::map<std::string, std::string>;

// Asset name to text.
std::map<std::string, std::string> TemplateSources() {
  const auto folder = SourceFolder() / "content/templates";
  std::map<std::string, std::string> sources;
  for (const std::string& group : pack::SubFolders(folder)) {
    // The Theme folder is left out, so its files are neither expanded nor searched for includes.
    if (group == "Theme") continue;
    for (const pack::SourceFile& file : pack::ReadTree(folder / group)) {
      if (file.Path.extension() == kTemplateExtension) sources[group + "/" + file.Path.stem().string()] = file.Bytes;
    }
  }
  return sources;
}

// A piece that others include may count on their handlers and parameters, so it is proved as a part of them.
std::vector<std::string> WholeTemplates() {
  const auto sources = TemplateSources();
  std::vector<std::string> names;
  for (const auto& [name, text] : sources) {
    // The closing quote belongs to the search text, so that including Templates/BoxLarge does not
    // count as including Templates/Box.
    const auto includesIt = [use = "template=\"" + name + '"'](const auto& other) {
      return Contains(other.second, use);
    };
    if (std::ranges::none_of(sources, includesIt)) names.push_back(name);
  }
  return names;
}

// Visits a node before its children, to any depth.
void Visit(const Blueprint& node, const std::function<void(const Blueprint&)>& visit) {
  visit(node);
  for (const Blueprint& child : node.Children) Visit(child, visit);
}

// Works on expanded templates, so included pieces are seen in the place where they are used. Each
// call expands them all again.
void ForEachTemplateNode(const std::function<void(const Blueprint&)>& visit) {
  for (const std::string& name : WholeTemplates()) Visit(ExpandTemplate(name, G::Assets(), G::Theme()), visit);
}

// The values of an attribute, on any node or only on those with that component.
Mentions TemplateValues(std::string_view attribute, std::string_view component = {}) {
  Mentions values;
  ForEachTemplateNode([&](const Blueprint& node) {
    if (!component.empty() && std::ranges::count(node.Components, component) == 0) return;
    for (const Setting& setting : node.Settings) {
      // Attribute names match whatever their case, and an empty value names nothing that could be
      // looked up.
      if (!EqualsIgnoreCase(setting.Name, attribute) || setting.Value.empty()) continue;
      // A line break becomes a backslash and an n, as it is written in code, so that a template's
      // text and a code literal give the same key. For a value found twice, emplace keeps the
      // first place.
      values.emplace(ReplaceAll(setting.Value, "\n", "\\n"),
                     fmt::format("{}:{}", *setting.Where.File, setting.Where.Line));
    }
  });
  return values;
}

// Whether the literal is a whole argument that follows one of these openings.
bool IsArgumentOf(const CodeLiteral& literal, std::initializer_list<std::string_view> openings) {
  // A literal followed by a plus is only the start of a name put together at run time, so it does
  // not count.
  return (literal.After == ',' || literal.After == ')') &&
         std::ranges::any_of(openings, [&](std::string_view opening) { return literal.Before.ends_with(opening); });
}

// Gathers the keys from labels, then from Localization components, then from code. Neither merge
// nor emplace replaces an entry, so a key used in both a template and code is reported at the
// template.
Mentions TextKeys() {
  Mentions keys = TemplateValues("text", "Label");
  keys.merge(TemplateValues("rawText", "Localization"));
  for (const CodeLiteral& literal : CodeLiterals()) {
    // What is wrong with an event is told to the operator who entered it, never to a player.
    if (literal.Where.starts_with("src/data/festivals/")) continue;
    // Other Korean in the code can only be a key, however it gets to the screen.
    if (pack::HasHangul(literal.Text) || IsArgumentOf(literal, {"Nls::Str(", "Nls::Format(", "SetTextKey("})) {
      // Of the escapes only the quote is undone; a line break stays as two characters, as in the
      // template values.
      keys.emplace(ReplaceAll(literal.Text, "\\\"", "\""), literal.Where);
    }
  }
  return keys;
}

bool HasEnglishWords(const std::string& text) {
  // Two letters in a row make a word once items in braces, tags and line breaks are gone. Each
  // becomes a space, so that its neighbours do not join: a{0}b turns into a b, which has no word,
  // while {0} HP has one.
  static const std::regex markup(R"(\{[^}]*\}|<[^>]*>|\\n)"), word("[A-Za-z]{2}");
  return std::regex_search(std::regex_replace(text, markup, " "), word);
}

std::set<std::string> FormatItems(const std::string& text) {
  // Takes the number and ignores any format after it: {0:N0} of {1} gives 0 and 1. Being a set, it
  // lets a translation change the order of the items or repeat one.
  static const std::regex item(R"(\{(\d+))");
  return {std::sregex_token_iterator(text.begin(), text.end(), item, 1), std::sregex_token_iterator()};
}

class ScreenContentTest : public UiTest {
 protected:
  ScreenContentTest() { RegisterAllComponents(G::Components()); }

  const pack::Texts _english = pack::ReadUiTexts(SourceFolder() / "content/localization/en");
  const pack::Texts _korean = pack::ReadUiTexts(SourceFolder() / "content/localization/ko");
};

TEST_F(ScreenContentTest, EveryTemplateBuildsWithItsPicturesReferencesAndHandlers) {
  const auto names = WholeTemplates();
  // A known name proves that the templates were found; an empty list would pass the loop below.
  ASSERT_THAT(names, testing::Contains("Templates/MessageBoxDialog"));
  for (const std::string& name : names) EXPECT_NO_THROW(G::Templates().Check(name)) << name;
}

TEST_F(ScreenContentTest, EverySoundIsInABank) {
  std::set<std::string> banked;
  // A bank's sounds are the nodes with an AudioItem, and the node's name is the sound's id.
  ForEachTemplateNode([&](const Blueprint& node) {
    if (std::ranges::count(node.Components, "AudioItem") > 0) banked.insert(node.Name);
  });
  Mentions sounds = TemplateValues("sound");
  for (const CodeLiteral& literal : CodeLiterals()) {
    static const std::regex audioId("(SFX|BGM)_\\w*[^_]");
    // A literal that ends in an underscore, such as SFX_Hit_, or is followed by a plus is the
    // beginning of a longer id, so it is not looked up.
    if (literal.After != '+' && std::regex_match(literal.Text, audioId)) sounds.emplace(literal.Text, literal.Where);
  }
  // Guards against a search that finds nothing and so finds nothing missing.
  ASSERT_TRUE(sounds.contains("SFX_GainGold") && sounds.contains("SFX_ButtonCancle"));
  for (const auto& [sound, where] : sounds) EXPECT_TRUE(banked.contains(sound)) << where << ": " << sound;
}

// Message boxes and toasts open in every scene, long before a battle has loaded the battle's banks.
TEST_F(ScreenContentTest, TheDialogSoundsAreInTheBankLoadedAtSignIn) {
  std::set<std::string> banked;
  // This one template is expanded by itself, so a sound that is only in another bank does not
  // count.
  Visit(ExpandTemplate("AudioController/audiocontroller_common_ui", G::Assets(), G::Theme()),
        [&](const Blueprint& node) { banked.insert(node.Name); });
  for (const char* sound :
       {Constant::Sound::PopupNormal, Constant::Sound::PopupCaution, Constant::Sound::NoticeGeneral}) {
    EXPECT_TRUE(banked.contains(sound)) << sound;
  }
}

TEST_F(ScreenContentTest, EveryAssetAndColourThatCodeNamesExists) {
  const auto expectAsset = [](const std::string& name, const CodeLiteral& literal) {
    // A name may stand for a template or for a picture, and one of the two is enough.
    EXPECT_TRUE(G::Templates().Exists(name) || G::Assets().Read(name + ".png")) << literal.Where << ": " << name;
  };
  for (const CodeLiteral& literal : CodeLiterals()) {
    // These calls are given the bare name, so the group is put in front before the lookup.
    if (IsArgumentOf(literal, {"ShowModal(", "ShowPopup("})) expectAsset("UiTemplateDialog/" + literal.Text, literal);
    if (IsArgumentOf(literal, {"ShowBuiltIn("})) expectAsset("Templates/" + literal.Text, literal);
    if (IsArgumentOf(literal, {"GetColor("})) EXPECT_TRUE(G::Theme().FindColor(literal.Text)) << literal.Where;

    // The first pattern takes a literal that is a whole path. The second takes the word before the
    // last comma: with Kind::Templates, in front of the literal Box, it captures Templates, and
    // the asset is Templates/Box.
    static const std::regex assetName(R"((\w+)/\w+)"), categoryArgument(R"(([A-Z]\w+),$)");
    std::smatch group;
    // Reads the latest match, so it must come after the regex call in each condition below. A path
    // whose first part is no known group is taken for something other than an asset.
    const auto namesGroup = [&] { return group[1] == "Templates" || ParseEnum<ResourceCategoryType>(group.str(1)); };
    if (literal.After == '+') continue;
    if (std::regex_match(literal.Text, group, assetName) && namesGroup()) expectAsset(literal.Text, literal);
    // None names no folder, so a literal after it is not looked up.
    if (std::regex_search(literal.Before, group, categoryArgument) && namesGroup() && group[1] != "None") {
      expectAsset(group.str(1) + "/" + literal.Text, literal);
    }
  }
}

TEST_F(ScreenContentTest, EveryTextIsThereInEnglishAndKorean) {
  const Mentions keys = TextKeys();
  ASSERT_TRUE(keys.contains("CANCEL") && keys.contains("최대"));
  for (const auto& [key, where] : keys) {
    // A key that is readable text can serve as its own text in its language. So CANCEL needs
    // Korean and 최대 needs English, a code with @ needs English and, if it has a word in it, Korean
    // too, and {0}/{1} needs neither.
    const bool isCode = key.starts_with('@'), isKorean = pack::HasHangul(key);
    if (isCode || isKorean) EXPECT_TRUE(_english.contains(key)) << where << " lacks English: " << key;
    if (!isKorean && HasEnglishWords(key)) EXPECT_TRUE(_korean.contains(key)) << where << " lacks Korean: " << key;
  }
}

TEST_F(ScreenContentTest, TheTranslationsAgreeWithEachOther) {
  // Goes both ways, so that a key found in just one of the languages is examined too.
  for (const auto& [texts, others] : {std::pair{&_english, &_korean}, {&_korean, &_english}}) {
    for (const auto& [key, text] : *texts) {
      const auto other = others->find(key);
      if (key.starts_with('@')) EXPECT_NE(other, others->end()) << key << " is in one language only";
      // Where the other language lacks the key, the key itself is compared. An item missing on one
      // side would drop a value from the sentence, or ask for one that is not given.
      EXPECT_EQ(FormatItems(text), FormatItems(other != others->end() ? other->second : key)) << key;
    }
  }
  for (const auto& [key, text] : _english) EXPECT_FALSE(pack::HasHangul(text)) << key;
}

}  // namespace
}  // namespace velmor
