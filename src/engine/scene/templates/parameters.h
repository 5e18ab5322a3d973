// The values that "$name" and "${name}" stand for inside a widget, an included template or a loop.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/templates/markup.h"

namespace velmor {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Nothing when the whole value was one parameter and that is empty: the attribute then counts as not written. "$$" is
// a dollar sign, and so is one that no letter follows. Throws `ContentError` for an unknown parameter.
std::optional<Setting> Substitute(const Setting& setting, const Parameters& parameters);

}  // namespace velmor
