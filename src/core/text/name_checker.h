#pragma once

#include <string>
#include <string_view>

// Whether a name that a player typed may be sent to the server. For forbidden words see `WordChecker`.
namespace velmor::NameChecker {

enum class Result { Ok, LengthShort, LengthLong, IllegalCharacter };

// The limits are inclusive, count UTF-16 units and are tested first. A name may hold letters of any script with their
// accents, digits and connectors such as the underscore.
Result Check(std::string_view name, int minLength, int maxLength);

// What was typed, trimmed and then without what cannot be seen: controls, format marks, private and unassigned
// characters. The server counts in UTF-16, where emoji are surrogates, so those go too.
std::string Clean(std::string_view typed);

}  // namespace velmor::NameChecker
