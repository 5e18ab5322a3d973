// The names of a tier's pictures.
#pragma once

#include <string>

#include "core/text/format.h"

namespace velmor::IconTierExtension {

// Its emblem, in the category `IconTier`.
inline std::string IconTierResourceName(int tierLevel) { return Format("Tier_{0:00}", tierLevel); }

// Its battlefield, in the category `IconMap`.
inline std::string IconMapResourceName(int tierLevel) { return Format("Map_{0:00}", tierLevel); }

}  // namespace velmor::IconTierExtension
