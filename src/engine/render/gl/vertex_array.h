// Triangles ready to draw: a vertex buffer, its indices, and optionally a buffer with one record per instance.
// Attributes take the shader locations 0, 1, 2 ... in the order listed, those of the instances after those of the
// vertices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace velmor::gl {

// Color is four bytes, which the shader reads as a vec4 from 0 to 1.
enum class Attribute { Float, Vec2, Vec3, Vec4, Color };

class VertexArray {
 public:
  // A record is its attributes back to back, without padding.
  explicit VertexArray(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance = {});
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  // Each replaces its whole buffer, which is also the cheap way to stream new data every frame.
  void SetVertices(const auto& vertices) { Fill(_vertices, std::as_bytes(std::span(vertices))); }
  void SetInstances(const auto& instances) { Fill(_instances, std::as_bytes(std::span(instances))); }
  void SetIndices(std::span<const std::uint32_t> indices);

  void Draw() const { Draw(0, _indexCount); }
  void Draw(int firstIndex, int indexCount, int instanceCount = 1) const;

 private:
  static void Fill(unsigned buffer, std::span<const std::byte> bytes);

  unsigned _array = 0;
  unsigned _vertices = 0;
  unsigned _instances = 0;
  unsigned _indices = 0;
  int _indexCount = 0;
};

}  // namespace velmor::gl
