// Lets records hold vectors. The game's own vector types are arrays in JSON, [1.5,0.0,2.0]; the engine's are objects,
// {"x":1.5,"y":0.0,"z":2.0}. In plain text both are their components, "1.5 0 2". Include this beside VELMOR_FIELDS.
#pragma once

#include <glm/glm.hpp>

#include "core/records/type_of.h"

namespace velmor {

struct Vector2i;
struct Vector2f;
struct Vector3i;
struct Vector3f;

// Missing components are zero and surplus ones dropped; anything but an array reads as all zeros.
template <class T>
struct ArrayVectorConverter {
  static Json ToJson(const T& vector);
  static T FromJson(const Json& json);
};

// Reads the array form too. In plain text a single number stands for every component.
template <class T>
struct EngineVectorConverter {
  static Json ToJson(const T& vector);
  static T FromJson(const Json& json);
  static T FromText(std::string_view text);
};

template <>
struct Converter<Vector2i> : ArrayVectorConverter<Vector2i> {};
template <>
struct Converter<Vector2f> : ArrayVectorConverter<Vector2f> {};
template <>
struct Converter<Vector3i> : ArrayVectorConverter<Vector3i> {};
template <>
struct Converter<Vector3f> : ArrayVectorConverter<Vector3f> {};
template <>
struct Converter<glm::vec2> : EngineVectorConverter<glm::vec2> {};
template <>
struct Converter<glm::vec3> : EngineVectorConverter<glm::vec3> {};
template <>
struct Converter<glm::vec4> : EngineVectorConverter<glm::vec4> {};

}  // namespace velmor
