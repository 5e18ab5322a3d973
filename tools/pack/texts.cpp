/*
 * Reads files of tab-separated keys and texts into sorted maps and writes them out again as tables
 * for each language. UI files are merged into one table, which takes missing entries from English,
 * while each row file becomes a table of its own without such filling. PackTexts drives both,
 * reading English once before it goes through the languages.
 */
#include "pack/texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/records/json.h"
#include "core/text/strings.h"
#include "pack/sources.h"

namespace velmor::pack {

namespace fs = std::filesystem;

namespace {

const std::string kBundle = "localization";
constexpr std::string_view kTablesFolder = "tables";

void ReadLines(const SourceFile& file, Texts& texts) {
  int number = 0;
  for (const std::string_view line : Split(file.Bytes, '\n')) {
    ++number;
    // Skipped lines are still counted, so that errors name the true line. A # without a space
    // after it starts an ordinary key.
    if (line.empty() || line.starts_with("# ")) continue;
    const auto fail = [&](std::string_view problem) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.Path.string(), number, problem));
    };
    const auto [key, text] = SplitOnce(line, '\t');
    // The tables are tab-separated too, so a tab inside a text would add a column to them.
    if (text.empty() || Contains(text, "\t")) fail("expected a key, one tab and a text");
    // emplace keeps an entry that exists, so a repeated key is compared with its first text.
    const auto entry = texts.emplace(key, text).first;
    if (entry->second != text) fail(fmt::format("\"{}\" already has the text \"{}\"", key, entry->second));
  }
}

std::string UiTable(const fs::path& folder, const Texts& english, bool isKorean) {
  Texts texts = ReadUiTexts(folder);
  // insert never overwrites, so the language's own text wins over the English one.
  for (const auto& entry : english) {
    // A Korean key is its own Korean text.
    if (!isKorean || !HasHangul(entry.first)) texts.insert(entry);
  }
  std::string table;
  for (const auto& [key, text] : texts) table += fmt::format("{}\t{}\n", key, text);
  return table;
}

// Rows are written in English, so a text that is missing here stays English by itself.
std::string RowTable(const SourceFile& file) {
  std::string table;
  // In a file with the stem "items", the key "110001.Name" gives the row "items.110001.Name", an
  // empty column and the text.
  for (const auto& [key, text] : ReadRowTexts(file))
    table += fmt::format("{}.{}\t\t{}\n", file.Path.stem().string(), key, text);
  return table;
}

}  // namespace

Texts ReadUiTexts(const fs::path& languageFolder) {
  Texts texts;
  for (const SourceFile& file : ReadTree(languageFolder)) {
    if (file.Path.parent_path().filename() != kTablesFolder) ReadLines(file, texts);
  }
  return texts;
}

Texts ReadRowTexts(const SourceFile& file) {
  Texts texts;
  ReadLines(file, texts);
  return texts;
}

// Works on UTF-8 bytes: continuation bytes end at 0xBF and cannot match. The byte is taken as
// unsigned because a signed char would be negative here and never reach 0xEA.
bool HasHangul(std::string_view text) {
  // The lead bytes of U+A000 to U+DFFF, of which our texts use the Hangul syllables alone.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xEA && byte <= 0xED; });
}

void PackTexts(const fs::path& localizationFolder, const Json& localizationInfos, Package& package) {
  const Texts english = ReadUiTexts(localizationFolder / "en");
  for (const Json& info : localizationInfos.AsArray()) {
    const std::string& code = info.At("KeyCode").AsString();
    const std::string name = fmt::format("NlsString@{}.txt", code);
    const std::string table = UiTable(localizationFolder / code, english, code == "ko");
    package.AddBuiltIn("Localization/" + name, table);
    package.AddToBundle(kBundle, name, table);
    for (const SourceFile& file : ReadTree(localizationFolder / code / kTablesFolder)) {
      package.AddToBundle(kBundle, fmt::format("{}@{}.txt", file.Path.stem().string(), code), RowTable(file));
    }
  }
}

}  // namespace velmor::pack
