if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  # g++ 12 destroys the temporary in `co_await Show(Argument{...})` twice.
  message(FATAL_ERROR "Velmor needs Clang 19 or later. Run scripts/setup, then `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# std::stable_sort in libstdc++ 12 calls a function that the same library deprecates, and Clang 19 blames the caller.
add_compile_options(-Wno-deprecated-declarations)
# Fused multiply-add would make the same battle come out differently on different processors.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

option(VELMOR_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(VELMOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Coverage counters in every file, so that a fuzz target's search is guided by the branches it reaches in the
  # libraries it calls and not only in its own file. They must be on everywhere: the libraries share precompiled
  # headers, which serve only files built with the same flags. Elsewhere the counters merely tick.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Both settings are what ccache needs to cache files that use a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
