/*
 * Puts a list's translucent pieces in drawing order and draws each run of neighbours that share a
 * texture with one call. Paint first has Upload sort the pieces in place and copy their indices
 * into the same order, so that it can then walk both from the front. Use picks the shader for a
 * run, and TextureNamed loads an image when it is first asked for and keeps it.
 */
#include "engine/render/drawing/effect_painter.h"

#include <algorithm>
#include <tuple>

#include "core/guard.h"
#include "engine/render/drawing/effect_sprites.h"
#include "engine/render/gl/state.h"
#include "engine/scene/asset_source.h"

namespace velmor {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 place;
out vec4 paint;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  place = vec2(uv.x, 1.0 - uv.y);
  paint = color;
})";

// The vertex colour is premultiplied and the image is not, so the image's alpha scales the whole
// product. An additive colour keeps its alpha of zero.
constexpr std::string_view kFragmentShader = R"(
in vec2 place;
in vec4 paint;
uniform sampler2D image;
out vec4 fragment;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(image, place);
  fragment = paint * vec4(texel.rgb, 1.0) * texel.a;
#else
  fragment = paint;
#endif
})";

// An image that cannot be read is reported, and drawn as plain white from then on.
Bitmap LoadImage(std::string_view file) {
  if (file.empty()) return MakeSpriteSheet();
  Bitmap image{{1, 1}, {255, 255, 255, 255}};
  RunGuarded("Loading " + std::string(file), [&] { image = Bitmap::Decode(G::Assets().Require(file)); });
  return image;
}

}  // namespace

EffectPainter::EffectPainter()
    : _plainShader(kVertexShader, kFragmentShader),
      _texturedShader(kVertexShader, kFragmentShader, "#define TEXTURED") {}

void EffectPainter::Paint(DrawList& list) {
  const std::vector<EffectPiece>& pieces = list.Effects.Pieces;
  if (pieces.empty()) return;
  Upload(list.Effects);
  // Depth is cleared only for a list with solids; without them the test would meet what an earlier
  // list left behind.
  gl::Apply({.Blend = gl::Blend::Premultiplied, .DepthTest = list.HasSolids(), .Scissor = list.GetStaging().Scissor});
  int firstIndex = 0;
  for (auto piece = pieces.begin(); piece != pieces.end();) {
    const EffectPiece& first = *piece;
    int indexCount = 0;
    // Pieces of 6, 12 and 6 indices, the last with another image, become the calls (0, 18) and
    // (18, 6). A piece's own FirstIndex still refers to the unsorted indices, hence the separate
    // count.
    for (; piece != pieces.end() && piece->Texture == first.Texture && piece->Plain == first.Plain; ++piece) {
      indexCount += static_cast<int>(piece->IndexCount);
    }
    Use(first, list.GetView());
    _array.Draw(firstIndex, indexCount);
    firstIndex += indexCount;
  }
}

void EffectPainter::Upload(EffectGeometry& geometry) {
  // The sort does not keep equals in place, so the last key holds a node's pieces in the order
  // they were appended.
  std::ranges::sort(geometry.Pieces, {}, [](const EffectPiece& piece) {
    return std::tuple(piece.Order, -piece.Distance, piece.NodeId, piece.FirstIndex);
  });
  _sortedIndices.Clear();
  for (const EffectPiece& piece : geometry.Pieces) {
    AppendIndices(_sortedIndices, geometry.Indices.Items().subspan(piece.FirstIndex, piece.IndexCount), 0);
  }
  _array.SetVertices(geometry.Vertices.Items());
  _array.SetIndices(_sortedIndices.Items());
}

void EffectPainter::Use(const EffectPiece& piece, const View& view) {
  gl::Shader& shader = piece.Plain ? _plainShader : _texturedShader;
  shader.Use();
  shader.Set("viewProjection", view.ViewProjection());
  if (!piece.Plain) TextureNamed(piece.Texture).Bind();
}

const gl::Texture& EffectPainter::TextureNamed(std::string_view file) {
  auto known = _textures.find(file);
  if (known == _textures.end()) {
    const Bitmap image = LoadImage(file);
    auto texture = std::make_unique<gl::Texture>(image.Size, gl::PixelFormat::Rgba8, image.Pixels.data(),
                                                 gl::Filter::Linear, gl::Wrap::Repeat);
    known = _textures.emplace(file, std::move(texture)).first;
  }
  return *known->second;
}

}  // namespace velmor
