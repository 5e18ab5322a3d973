/*
 * Holds a picture as a file's bytes or as painted pixels, and makes premultiplied, halved copies
 * on demand. A file's size is read at construction, from the PNG header alone where possible, so
 * damage further on shows up in `Decode`. Repainting replaces the pixels and raises the revision.
 */
#include "engine/canvas/drawing/sprite.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/attribute.h"

namespace velmor {
namespace {

// The PNG signature, then the length and name of the first chunk; width and height follow
// directly. The explicit 16 is needed because the text contains zero bytes.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr int kLargestSide = 8192;

constinit std::uint64_t lastId = 0;

int ReadBigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  // The cast stops a negative `char` from filling the upper bits: 0, 0, 2, 128 gives 640.
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return static_cast<int>(value);
}

glm::ivec2 ReadSize(std::string_view bytes) {
  if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 8) return Bitmap::Decode(bytes).Size;
  return {ReadBigEndian(bytes.substr(kPngStart.size(), 4)), ReadBigEndian(bytes.substr(kPngStart.size() + 4, 4))};
}

void Premultiply(Bitmap& bitmap) {
  std::uint8_t* const end = bitmap.Pixels.data() + bitmap.Pixels.size();
  for (std::uint8_t* pixel = bitmap.Pixels.data(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

// Averages blocks of four pixels, so 5 x 3 becomes 3 x 2, an odd last row or column being paired
// with itself. Alpha must already be multiplied in, or hidden colours would bleed into visible
// ones.
Bitmap Halve(const Bitmap& source) {
  Bitmap half{.Size = (source.Size + 1) / 2};
  half.Pixels.resize(size_t{4} * half.Size.x * half.Size.y);
  std::uint8_t* out = half.Pixels.data();
  for (int y = 0; y < source.Size.y; y += 2) {
    const size_t rowBytes = size_t{4} * source.Size.x;
    const std::uint8_t* upper = &source.Pixels[y * rowBytes];
    const std::uint8_t* lower = y + 1 < source.Size.y ? upper + rowBytes : upper;
    for (int x = 0; x < source.Size.x; x += 2) {
      const int right = x + 1 < source.Size.x ? 4 : 0;
      for (int i = x * 4; i < x * 4 + 4; ++i)
        *out++ = (upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4;
    }
  }
  return half;
}

}  // namespace

Sprite::Sprite(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)), _id(++lastId) {
  try {
    _pixelSize = ReadSize(_bytes);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("The picture {} is damaged: {}", _name, error.what()));
  }
  if (std::min(_pixelSize.x, _pixelSize.y) < 1 || std::max(_pixelSize.x, _pixelSize.y) > kLargestSide) {
    throw ContentError(fmt::format("The picture {} is {} x {} pixels.", _name, _pixelSize.x, _pixelSize.y));
  }
}

Sprite::Sprite(std::string name, Bitmap pixels) : _name(std::move(name)), _id(++lastId) { Repaint(std::move(pixels)); }

void Sprite::Repaint(Bitmap pixels) {
  // `Premultiply` and `Halve` walk the buffer relying on four bytes a pixel. A refused bitmap
  // leaves the picture as it was.
  if (std::min(pixels.Size.x, pixels.Size.y) < 1 || pixels.Pixels.size() != size_t{4} * pixels.Size.x * pixels.Size.y) {
    throw std::invalid_argument(fmt::format("The picture {} is painted without pixels.", _name));
  }
  _pixelSize = pixels.Size;
  _painted = std::make_unique<Bitmap>(std::move(pixels));
  ++_revision;
}

Bitmap Sprite::Decode(int halvings) const {
  // A copy, so that painted pixels are not multiplied by alpha again at the next call.
  Bitmap bitmap = _painted ? *_painted : Bitmap::Decode(_bytes);
  Premultiply(bitmap);
  for (int i = 0; i < halvings; ++i) bitmap = Halve(bitmap);
  return bitmap;
}

void ReadAttribute(const Attribute& attribute, SpritePtr& value) {
  value = attribute.Text.empty() ? nullptr : G::Canvases().LoadSprite(std::string(attribute.Text));
}

}  // namespace velmor
