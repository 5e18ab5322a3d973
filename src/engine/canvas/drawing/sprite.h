// A picture for an Image to show. It keeps only its file's bytes and is decoded when it is first drawn, so a run
// without drawing never pays for pixels. Pictures are made at twice the size they have on the canvas.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/system/bitmap.h"

namespace velmor {

class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 2;

  // Takes a PNG or JPEG file's bytes. Throws, naming the sprite, when they are neither.
  Sprite(std::string name, std::string bytes);
  // A picture that the game paints while it is shown. It gets a texture of its own, sent again after each `Repaint`.
  Sprite(std::string name, Bitmap pixels);
  void Repaint(Bitmap pixels);
  bool IsPainted() const { return _painted != nullptr; }
  // Grows with every repaint.
  std::uint64_t Revision() const { return _revision; }

  const std::string& Name() const { return _name; }
  // Never given to another sprite.
  std::uint64_t Id() const { return _id; }
  glm::ivec2 PixelSize() const { return _pixelSize; }
  glm::vec2 NativeSize() const { return glm::vec2(_pixelSize) / kPixelsPerUnit; }

  // The pixels with premultiplied alpha, halved in size that many times. Throws when the file is damaged.
  Bitmap Decode(int halvings) const;

 private:
  std::string _name;
  std::string _bytes;
  std::uint64_t _id;
  glm::ivec2 _pixelSize;
  std::unique_ptr<Bitmap> _painted;
  std::uint64_t _revision = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

struct Attribute;

// A file's name without ".png", or nothing.
void ReadAttribute(const Attribute& attribute, SpritePtr& value);

}  // namespace velmor
