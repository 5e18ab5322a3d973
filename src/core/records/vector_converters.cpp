/*
 * Turns vectors into JSON and back, component by component, through two templates instantiated at
 * the end for the vector types in use. A further type needs its instantiation here too, or its
 * converter does not link. The text reader goes through the array form of the JSON reader.
 */
#include "core/records/vector_converters.h"

#include <fmt/format.h>

#include "core/math/vector.h"
#include "core/records/json_helper.h"
#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr std::string_view kAxisNames[] = {"x", "y", "z", "w"};

// Holds only while T is nothing but components of one type: three 4-byte floats give 12 / 4 = 3.
template <class T>
constexpr size_t kAxisCount = sizeof(T) / sizeof(T::X);

}  // namespace

template <class T>
Json ArrayVectorConverter<T>::ToJson(const T& vector) {
  Json::Array array;
  for (size_t axis = 0; axis < kAxisCount<T>; ++axis) array.emplace_back(vector[axis]);
  return array;
}

template <class T>
T ArrayVectorConverter<T>::FromJson(const Json& json) {
  T vector;
  if (!json.IsArray()) return vector;
  for (size_t i = 0; i < std::min(kAxisCount<T>, json.AsArray().size()); ++i) {
    JsonHelper::ReadValue(json.AsArray()[i], ValueOf(vector[i]));
  }
  return vector;
}

template <class T>
Json EngineVectorConverter<T>::ToJson(const T& vector) {
  Json::Object object;
  for (int axis = 0; axis < T::length(); ++axis) object.emplace_back(kAxisNames[axis], vector[axis]);
  return object;
}

template <class T>
T EngineVectorConverter<T>::FromJson(const Json& json) {
  // glm's default constructor may leave components unset, so the zeros for missing axes come from
  // here.
  T vector(0.0f);
  if (json.IsNull()) return vector;
  for (int axis = 0; axis < T::length(); ++axis) {
    if (json.IsArray()) {
      if (axis < std::ssize(json.AsArray())) vector[axis] = json.AsArray()[axis].AsFloat();
      continue;
    }
    for (const auto& [name, value] : json.AsObject()) {
      // With both "x" and "X" present, the later one in the object's order wins.
      if (EqualsIgnoreCase(name, kAxisNames[axis])) vector[axis] = value.AsFloat();
    }
  }
  return vector;
}

template <class T>
T EngineVectorConverter<T>::FromText(std::string_view text) {
  const std::vector<std::string_view> words = SplitAny(text, ", \t\r\n");
  if (words.empty() || std::ssize(words) > T::length()) {
    throw SerializationError(fmt::format("Expected up to {} numbers, found '{}'.", T::length(), text));
  }
  // For a vec3, "2" gives (2, 2, 2), but "1 2" gives (1, 2, 0).
  return words.size() == 1 ? T(Json(words[0]).AsFloat()) : FromJson(Json::Array(words.begin(), words.end()));
}

template struct ArrayVectorConverter<Vector2i>;
template struct ArrayVectorConverter<Vector2f>;
template struct ArrayVectorConverter<Vector3i>;
template struct ArrayVectorConverter<Vector3f>;
template struct EngineVectorConverter<glm::vec2>;
template struct EngineVectorConverter<glm::vec3>;
template struct EngineVectorConverter<glm::vec4>;

}  // namespace velmor
