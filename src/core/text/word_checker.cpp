/*
 * Finds and masks forbidden words by plain substring search over UTF-16. `Load` folds the list
 * once, and `IsValid` and `Filter` fold each text before they search it, so case plays no part.
 */
#include "core/text/word_checker.h"

#include <algorithm>
#include <stdexcept>

#include "core/service.h"
#include "core/text/utf.h"

namespace velmor::WordChecker {
namespace {

// Upper-casing character by character keeps every character at its UTF-16 position.
std::u16string Folded(std::string_view text) { return ToUtf16(ToUpper(text)); }

// A loaded list without words is not an error: it forbids nothing.
const std::vector<std::u16string>& Words() {
  const auto& words = Installed<WordList>::GetOrDefault().FoldedWords;
  if (!words) throw std::logic_error("The word list has not been loaded.");
  return *words;
}

}  // namespace

void Load(const DocumentData& data) {
  const Json list = JsonHelper::ParseData(data, TypeOf<std::vector<std::string>>());
  std::vector<std::u16string> words;
  for (const Json& entry : list.AsArray()) {
    // An empty word would be found in every text.
    if (!entry.AsString().empty()) words.push_back(Folded(ToLower(entry.AsString())));
  }
  // Comes last, so an exception on the way leaves the old list untouched.
  Installed<WordList>::GetOrDefault().FoldedWords = std::move(words);
}

bool IsValid(std::string_view text) {
  // Returns before the list is asked for, so an empty text passes even when nothing is loaded.
  if (text.empty()) return true;
  const std::u16string folded = Folded(text);
  return std::ranges::none_of(Words(), [&](const auto& word) { return folded.find(word) != folded.npos; });
}

std::string Filter(std::string_view text) {
  if (text.empty()) return "";
  const std::u16string folded = Folded(text);
  std::u16string masked = ToUtf16(text);
  for (const std::u16string& word : Words()) {
    // The search runs on `folded`, which keeps its letters, so overlapping words are both masked:
    // "abc" and "bcd" turn "abcd" into "****". An empty word would never move `at` on.
    for (size_t at = folded.find(word); at != folded.npos; at = folded.find(word, at + word.size())) {
      masked.replace(at, word.size(), word.size(), u'*');
    }
  }
  return ToUtf8(masked);
}

}  // namespace velmor::WordChecker
