// Works a template's shorthand out: styles, widgets, includes, parameters, slots, overrides, conditions and loops. What
// remains is a blueprint, one entry per node, from which any number of copies can be built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_source.h"
#include "engine/scene/templates/markup.h"
#include "engine/scene/templates/theme.h"

namespace velmor {

struct Blueprint {
  std::string Name;
  std::vector<std::string> Components;
  // No name occurs twice.
  std::vector<Setting> Settings;
  std::vector<Blueprint> Children;
  Origin Where;
};

inline constexpr std::string_view kTemplateExtension = ".xml";

// Throws `ContentError`.
Blueprint ExpandTemplate(std::string_view name, AssetSource& assets, Theme& theme);

}  // namespace velmor
