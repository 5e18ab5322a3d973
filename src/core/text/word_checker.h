#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/json_helper.h"

// The forbidden words, against which names, guild texts and chat are checked before they are sent. A word counts in
// any case and wherever it occurs, also inside a longer one. Asking before the list is loaded throws std::logic_error.
namespace velmor::WordChecker {

// What `Load` fills. A test installs its own to leave the shared one alone.
struct WordList {
  std::optional<std::vector<std::u16string>> FoldedWords;
};

// Takes an array of strings as JSON or BSON. Bad data throws SerializationError and leaves the old list in place.
void Load(const DocumentData& data);

bool IsValid(std::string_view text);
// The text with an asterisk for every UTF-16 unit of a forbidden word.
std::string Filter(std::string_view text);

}  // namespace velmor::WordChecker
