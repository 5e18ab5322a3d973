#include "engine/system/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kBytesPerPixel = 4;

Surface Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(std::string("Bad image: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
  const Surface loaded = Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  const Surface rgba = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const std::size_t rowSize = std::size_t{kBytesPerPixel} * rgba->w;
  Bitmap bitmap{{rgba->w, rgba->h}, std::vector<std::uint8_t>(rowSize * rgba->h)};
  for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
    std::memcpy(&bitmap.Pixels[y * rowSize], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowSize);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(Pixels.data()), Size.x, Size.y, 32, Size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path.string() + ": " + SDL_GetError());
  }
}

glm::ivec4 Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &Pixels.at((static_cast<std::size_t>(y) * Size.x + x) * kBytesPerPixel);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace velmor
