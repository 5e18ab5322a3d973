// Byte strings written the way a packet dump shows them: "08 96 01".
#pragma once

#include <fmt/format.h>

#include "core/records/value_type.h"
#include "core/text/strings.h"

namespace velmor {

inline Bytes FromSpacedHex(std::string_view text) {
  Bytes bytes;
  for (const std::string_view pair : SplitAny(text)) bytes.push_back(std::stoi(std::string(pair), nullptr, 16));
  return bytes;
}

inline std::string ToSpacedHex(const Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

}  // namespace velmor
