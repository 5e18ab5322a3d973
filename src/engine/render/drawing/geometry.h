// Triangles in world space, gathered on the CPU so that a whole battlefield takes a handful of draw calls. That is also
// what a software renderer likes best: it pays for every instance and every call, not only for pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/math/color.h"
#include "core/math/vector.h"

namespace velmor {

// A list that is refilled every frame, and neither frees nor zeroes its memory in between.
template <class T>
class Scratch {
 public:
  // Room for `count` more, to be written at once.
  T* Append(std::size_t count) {
    _size += count;
    if (_size > _items.size()) _items.resize(_size + _size / 2);
    return _items.data() + _size - count;
  }
  void Clear() { _size = 0; }

  std::uint32_t Size() const { return static_cast<std::uint32_t>(_size); }
  std::span<const T> Items() const { return {_items.data(), _size}; }

 private:
  std::vector<T> _items;
  std::size_t _size = 0;
};

// Appends a mesh's indices, moved to where its vertices went.
void AppendIndices(Scratch<std::uint32_t>& list, std::span<const std::uint32_t> indices, std::uint32_t firstVertex,
                   bool insideOut = false);

struct SolidVertex {
  // Each is a byte that the shader reads from 0 to 1.
  struct Treatment {
    std::uint8_t Lit = 0;
    std::uint8_t Hull = 0;
    std::uint8_t Dissolved = 0;
    std::uint8_t Unused = 0;
  };

  Vec3 Position;
  // The normal, or a hull's push in screen units.
  Vec3 Direction;
  Color32 Color;
  Treatment Treated;
};

struct SolidGeometry {
  Scratch<SolidVertex> Vertices;
  // Hulls are drawn after all the bodies, which hide most of them.
  Scratch<std::uint32_t> BodyIndices;
  Scratch<std::uint32_t> HullIndices;

  bool IsEmpty() const { return Vertices.Size() == 0; }
  void Clear();
};

struct EffectVertex {
  Vec3 Position;
  Vec2 Uv;
  // Premultiplied; an additive colour has no alpha.
  Color32 Color;
};

// What a drawable has put into the translucent geometry.
struct EffectPiece {
  // Lower first, then further first, then older first.
  int Order = 0;
  float Distance = 0;
  int NodeId = 0;
  // An image file; empty for the built-in sprites.
  std::string_view Texture;
  // Needs no texture at all, which large ground marks are much cheaper for.
  bool Plain = false;
  std::uint32_t FirstIndex = 0;
  std::uint32_t IndexCount = 0;
};

struct EffectGeometry {
  Scratch<EffectVertex> Vertices;
  Scratch<std::uint32_t> Indices;
  std::vector<EffectPiece> Pieces;

  // Corners in order round the edge, to be written at once.
  EffectVertex* AppendQuad();
  // Takes the indices appended since the previous piece.
  void EndPiece(EffectPiece piece);
  void Clear();
};

}  // namespace velmor
