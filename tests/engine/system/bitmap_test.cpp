/*
 * Encodes tiny pictures in memory with libpng, SDL and SDL_image, then checks that Bitmap::Decode
 * turns each of them into four bytes a pixel. The makers hand the encoded file over as a string,
 * which the first test compares at its first and last pixel. The second test cuts the PNG short
 * and expects an exception.
 */
#include "engine/system/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <png.h>

#include <memory>
#include <string>

namespace velmor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// What a stream that SDL writes into holds at the end.
std::string Written(const std::function<void(SDL_RWops*)>& write) {
  std::string bytes(1 << 16, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  write(stream);
  // Where the writer stopped is the length of the file, and it must be asked for before the stream
  // is closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  return bytes;
}

// Grey with alpha, two pixels: black and see-through, then white and opaque.
std::string GreyPng() {
  png_image image{.version = PNG_IMAGE_VERSION, .width = 2, .height = 1, .format = PNG_FORMAT_GA};
  const std::uint8_t pixels[]{0, 0, 255, 255};
  png_alloc_size_t size = 0;
  // Without a buffer this call only reports the size that the next one needs.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr);
  return bytes;
}

// Eight bits a pixel through a palette of red and blue.
std::string PalettedBmp() {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
  const SDL_Color colors[]{{255, 0, 0, 255}, {0, 0, 255, 255}};
  SDL_SetPaletteColors(surface->format->palette, colors, 0, 2);
  // SDL clears new pixels to 0, so the first one is already red.
  static_cast<std::uint8_t*>(surface->pixels)[1] = 1;
  return Written([&](SDL_RWops* stream) { SDL_SaveBMP_RW(surface.get(), stream, 0); });
}

std::string GreenJpeg() {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 0, 255, 0));
  return Written([&](SDL_RWops* stream) { IMG_SaveJPG_RW(surface.get(), stream, 0, 95); });
}

TEST(BitmapTest, EveryKindOfFileBecomesStraightRgba) {
  struct Case {
    const char* What;
    std::string Bytes;
    glm::ivec4 First;
    glm::ivec4 Last;
  };
  const Case cases[]{
      {"grey PNG with alpha", GreyPng(), {0, 0, 0, 0}, {255, 255, 255, 255}},
      {"paletted BMP", PalettedBmp(), {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"JPEG", GreenJpeg(), {0, 255, 0, 255}, {0, 255, 0, 255}},
  };
  for (const Case& test : cases) {
    const Bitmap bitmap = Bitmap::Decode(test.Bytes);
    const glm::ivec2 last = bitmap.Size - 1;
    ASSERT_EQ(bitmap.Pixels.size(), 4u * bitmap.Size.x * bitmap.Size.y) << test.What;
    // A JPEG is near, never exact.
    EXPECT_LE(glm::length(glm::vec4(bitmap.At(0, 0) - test.First)), 6.f) << test.What;
    // The limit is a distance over all four channels: (2, 253, 1, 255) lies 3 away from pure
    // green.
    EXPECT_LE(glm::length(glm::vec4(bitmap.At(last.x, last.y) - test.Last)), 6.f) << test.What;
  }
}

TEST(BitmapTest, AShortenedPngIsRefused) {
  const std::string whole = GreyPng();
  // The first cut takes the end chunk and the tail of the image data; the second stops inside the
  // header chunk, which ends at byte 33.
  EXPECT_THROW(Bitmap::Decode(whole.substr(0, whole.size() - 20)), std::runtime_error);
  EXPECT_THROW(Bitmap::Decode(whole.substr(0, 30)), std::runtime_error);
}

}  // namespace
}  // namespace velmor
