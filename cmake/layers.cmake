# Collects the .cpp files below the given folders. Ninja repeats the search at each build, so a new file needs no edit.
function(velmor_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velmor_layer(<name> [USES <layer>...] [LIBRARIES <library>...])
#
# Makes src/<name> the library velmor_<name>. It may include the layers it USES and whatever those use;
# scripts/check-layers reads these calls and holds the sources to them.
function(velmor_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
  set_property(GLOBAL APPEND PROPERTY VELMOR_LAYERS ${name})
  set_property(GLOBAL PROPERTY VELMOR_USES_${name} ${layer_USES})
  list(TRANSFORM layer_USES PREPEND velmor_)

  velmor_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  list(FILTER sources EXCLUDE REGEX "/main.cpp$")
  velmor_library(velmor_${name} ${PROJECT_SOURCE_DIR}/src velmor_pch "${sources}" "${layer_USES};lib::fmt")
  if(sources)
    target_link_libraries(velmor_${name} PRIVATE ${layer_LIBRARIES})
  endif()
endfunction()

# A static library, or one of headers alone when there is nothing to compile.
function(velmor_library target include_root pch sources dependencies)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${include_root})
  target_link_libraries(${target} ${scope} ${dependencies})
endfunction()

# A target that only holds a precompiled header for others to reuse.
function(velmor_precompiled_header target)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${target} OBJECT ${source})
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# Some libraries ask for -pthread, and a precompiled header only serves files compiled with its own flags.
add_compile_options(-pthread)
add_link_options(-pthread)

set(VELMOR_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/core.h> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
