#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace velmor {

// A class's name without namespaces, as a person would write it: "UserDataChangeEvent".
std::string ShortTypeName(std::type_index type);
inline std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(std::type_index(type)); }

}  // namespace velmor
