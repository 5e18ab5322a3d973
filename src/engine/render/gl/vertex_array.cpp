/*
 * Records once, in a vertex array object, how the shader's inputs are read from the vertex and
 * instance buffers, so a draw only has to bind that object. New data goes into the same buffer
 * names, which leaves the recorded layout valid. Draws also add to the frame's statistics.
 */
#include "engine/render/gl/vertex_array.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/driver.h"
#include "engine/render/gl/state.h"

namespace velmor::gl {
namespace {

// The enum's order counts the floats: Vec3 has the value 2 and so 3 components. Color stands
// outside that rule, so a new float type belongs before it and in sequence.
int ComponentCount(Attribute attribute) { return attribute == Attribute::Color ? 4 : static_cast<int>(attribute) + 1; }

int ByteSize(Attribute attribute) { return attribute == Attribute::Color ? 4 : 4 * ComponentCount(attribute); }

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::uintptr_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): an offset, never dereferenced
}

// For Vec3, Color, Vec2 the stride is 12 + 4 + 8 = 24 bytes, with offsets 0, 12 and 16. A divisor
// of 0 steps the record per vertex, 1 per instance.
void Describe(GLuint buffer, std::initializer_list<Attribute> attributes, GLuint location, GLuint divisor) {
  int stride = 0;
  for (const Attribute attribute : attributes) stride += ByteSize(attribute);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  int offset = 0;
  for (const Attribute attribute : attributes) {
    const bool bytes = attribute == Attribute::Color;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, ComponentCount(attribute), bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, stride,
                          BufferOffset(offset));
    glVertexAttribDivisor(location++, divisor);
    offset += ByteSize(attribute);
  }
}

}  // namespace

VertexArray::VertexArray(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance) {
  const DriverCall call;
  glGenVertexArrays(1, &_array);
  for (GLuint* buffer : {&_vertices, &_instances, &_indices}) glGenBuffers(1, buffer);
  glBindVertexArray(_array);
  // The index buffer's binding is part of the vertex array, so the array has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  Describe(_vertices, vertex, 0, 0);
  Describe(_instances, instance, vertex.size(), 1);
}

VertexArray::~VertexArray() {
  const DriverCall call;
  glDeleteVertexArrays(1, &_array);
  for (GLuint* buffer : {&_vertices, &_instances, &_indices}) glDeleteBuffers(1, buffer);
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
  const DriverCall call;
  // Without this the indices would land in the buffer of whichever array was bound last.
  glBindVertexArray(_array);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
  _indexCount = static_cast<int>(indices.size());
}

void VertexArray::Draw(int firstIndex, int indexCount, int instanceCount) const {
  if (indexCount == 0 || instanceCount == 0) return;
  const DriverCall call;
  glBindVertexArray(_array);
  // The first index is counted in indices, but GL wants bytes: index 6 starts at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                          instanceCount);
  ++FrameStatistics().DrawCalls;
  // 36 indices drawn for 10 instances count as 36 / 3 * 10 = 120 triangles.
  FrameStatistics().Triangles += indexCount / 3 * instanceCount;
}

void VertexArray::Fill(unsigned buffer, std::span<const std::byte> bytes) {
  const DriverCall call;
  // This binding is not part of a vertex array, so filling a buffer needs none bound and changes
  // none.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace velmor::gl
