/*
 * Demangles a type's name and cuts off its scope.
 */
#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace velmor {

std::string ShortTypeName(std::type_index type) {
  // The demangler allocates with `malloc`, hence `free`.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // Searching back from the first '<' passes over scopes inside template arguments: a::B<c::D>
  // gives B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace velmor
