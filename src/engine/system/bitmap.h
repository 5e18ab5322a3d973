// A picture in memory, and its PNG form. Pixels are RGBA bytes with straight alpha, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

namespace velmor {

struct Bitmap {
  glm::ivec2 Size{0};
  std::vector<std::uint8_t> Pixels;

  // Reads a PNG or JPEG file's bytes. Throws when they are damaged.
  static Bitmap Decode(std::string_view bytes);

  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  // Counted from the top left; channels from 0 to 255.
  glm::ivec4 At(int x, int y) const;
};

}  // namespace velmor
