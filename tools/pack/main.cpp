/*
 * Command line entry that hands three folders to PackContent and exits with 0 when done, 1 on an
 * exception, 2 on wrong usage.
 */
#include <cstdio>
#include <exception>

#include "pack/packer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("Usage: velmor-pack SOURCE_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n", stderr);
    return 2;
  }
  try {
    velmor::pack::PackContent({.Source = argv[1], .Output = argv[2], .Cache = argv[3]});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmor-pack: %s\n", error.what());
    return 1;
  }
}
