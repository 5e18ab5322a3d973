/*
 * Replaces the parameters in an attribute's value. `Substitute` copies plain text up to each
 * dollar sign, has `TakeName` cut the name off the rest and appends that parameter's value.
 * Inserted values are not scanned again, so a dollar sign inside one stays as it is.
 */
#include "engine/scene/templates/parameters.h"

#include <algorithm>
#include <cctype>

namespace velmor {
namespace {

// Takes the name that follows a dollar sign off the front of `text`. Empty when none does.
std::string_view TakeName(std::string_view& text) {
  if (const size_t close = text.starts_with('{') ? text.find('}') : text.npos; close != text.npos) {
    const std::string_view name = text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    return name;
  }
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return {};
  // Without braces a name holds only letters and digits: `$size_2` reads as `size` followed by the
  // text `_2`.
  const size_t length = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }) - text.begin();
  const std::string_view name = text.substr(0, length);
  text.remove_prefix(length);
  return name;
}

}  // namespace

std::optional<Setting> Substitute(const Setting& setting, const Parameters& parameters) {
  Setting result{setting.Name, "", setting.Where};
  std::string_view rest = setting.Value;
  for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
    result.Value += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    const std::string_view name = TakeName(rest);
    if (name.empty()) {
      result.Value += '$';
      if (rest.starts_with('$')) rest.remove_prefix(1);
      continue;
    }
    const auto found = parameters.find(name);
    if (found == parameters.end()) setting.Where.Fail("there is no parameter $" + std::string(name));
    result.Value += found->second;
  }
  result.Value += rest;
  // A value written as empty stays an empty setting, while `$a$b` with both parameters empty gives
  // nothing.
  if (result.Value.empty() && !setting.Value.empty()) return std::nullopt;
  return result;
}

}  // namespace velmor
