// A linked GLSL ES 3.00 program. Sources are given without a version or precision line, and vertex inputs name their
// place with layout(location = N). Like every object in this folder it needs a window that draws, and must not
// outlive it.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor::gl {

class Shader {
 public:
  // Throws with the compiler's message. The prelude goes before both sources: defines and shared declarations.
  Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const;

  // These set a uniform of the shader in use. A name the program does not have is ignored.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, glm::vec2 value);
  void Set(const char* name, glm::vec3 value);
  void Set(const char* name, glm::vec4 value);
  void Set(const char* name, const glm::mat4& value);

 private:
  int Location(const char* name);

  unsigned _program = 0;
  std::vector<std::pair<std::string, int>> _locations;
};

}  // namespace velmor::gl
