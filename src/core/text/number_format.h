#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number formats behind `Format` and `FormatValue` (core/text/format.h), which describes them. A float is first
// cut to the digits it really holds and only then rounded, so 0.15f with one decimal shows as 0.2, as its author meant.
namespace velmor {

std::string FormatNumber(int64_t value, std::string_view format, int bits);
std::string FormatNumber(uint64_t value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

}  // namespace velmor
