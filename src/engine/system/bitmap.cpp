#include "engine/system/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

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

// A PNG is read straight into the bitmap's pixels, and anything else converted straight into them, so that a large
// picture is never held twice over by the decoder.
Bitmap Bitmap::Decode(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{{png.width, png.height}, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    const bool read = png_image_finish_read(&png, nullptr, bitmap.Pixels.data(), 0, nullptr);
    if (!read) throw std::runtime_error(std::string("Bad image: ") + png.message);
    return bitmap;
  }
  png_image_free(&png);

  const Surface loaded = Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  const int rowSize = kBytesPerPixel * loaded->w;
  Bitmap bitmap{{loaded->w, loaded->h}, std::vector<std::uint8_t>(std::size_t(rowSize) * loaded->h)};
  const Surface into = Checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), loaded->w, loaded->h, 32,
                                                                  rowSize, SDL_PIXELFORMAT_RGBA32));
  // A copy of every channel, alpha too, rather than a blend onto the empty pixels.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded.get(), nullptr, into.get(), nullptr) != 0) {
    throw std::runtime_error(std::string("Bad image: ") + SDL_GetError());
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
