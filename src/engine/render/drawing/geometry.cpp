/*
 * Appends indices and quads to the shared lists, and cuts the effect indices into pieces that
 * follow each other without gaps.
 */
#include "engine/render/drawing/geometry.h"

namespace velmor {

void AppendIndices(Scratch<std::uint32_t>& list, std::span<const std::uint32_t> indices, std::uint32_t firstVertex,
                   bool insideOut) {
  // `indices` must not view `list` itself, whose memory may move in Append.
  const std::size_t count = indices.size();
  std::uint32_t* out = list.Append(count);
  if (insideOut) {
    // Reading backwards turns every triangle over: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
    for (std::size_t i = 0; i < count; ++i) out[i] = indices[count - 1 - i] + firstVertex;
  } else {
    for (std::size_t i = 0; i < count; ++i) out[i] = indices[i] + firstVertex;
  }
}

void SolidGeometry::Clear() {
  Vertices.Clear();
  BodyIndices.Clear();
  HullIndices.Clear();
}

EffectVertex* EffectGeometry::AppendQuad() {
  constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  // Must come before the vertices are appended, while their count is still the quad's first
  // corner.
  AppendIndices(Indices, kQuad, Vertices.Size());
  return Vertices.Append(4);
}

void EffectGeometry::EndPiece(EffectPiece piece) {
  // The caller's range is ignored: after a piece that ended at 18, a list of 30 indices gives 18
  // and 12.
  piece.FirstIndex = Pieces.empty() ? 0 : Pieces.back().FirstIndex + Pieces.back().IndexCount;
  piece.IndexCount = Indices.Size() - piece.FirstIndex;
  if (piece.IndexCount > 0) Pieces.push_back(piece);
}

void EffectGeometry::Clear() {
  Vertices.Clear();
  Indices.Clear();
  Pieces.clear();
}

}  // namespace velmor
