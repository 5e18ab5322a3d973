/*
 * Builds a program from two stages that share a header and prelude, and sets its uniforms by name.
 * Compile messages are only collected at first; whether the program links decides between success
 * and an exception. Each name's location is asked of the driver once and then found in the
 * shader's own list.
 */
#include "engine/render/gl/shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include "engine/render/gl/driver.h"

namespace velmor::gl {
namespace {

// The version line must come first in a GLSL source, so this goes ahead of the prelude.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Returns the compiler's complaints, or nothing when the stage is sound.
std::string AttachStage(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
  const std::string text = std::string(kHeader).append(prelude).append("\n").append(source);
  const char* pointer = text.c_str();
  const DriverCall call;
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zeroed, so a stage that compiled yields an empty string. Longer messages are cut to fit.
  std::array<char, 2048> log{};
  if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // This only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
  return log.data();
}

// The location is looked up before, so that only the driver's call counts as its time.
template <auto SetUniform, typename... Values>
void Upload(GLint location, Values... values) {
  const DriverCall call;
  SetUniform(location, values...);
}

// A function of its own, so that a DriverCall can surround a call made from the constructor's
// initializer list.
GLuint CreateProgram() {
  const DriverCall call;
  return glCreateProgram();
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : _program(CreateProgram()) {
  const DriverCall call;
  std::string complaints = AttachStage(_program, GL_VERTEX_SHADER, prelude, vertexSource);
  complaints += AttachStage(_program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(_program);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  // A stage that failed to compile makes the link fail too, so this one check covers both stages.
  if (linked) return;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
  // The destructor does not run for an object whose constructor throws, so the program is deleted
  // here.
  glDeleteProgram(_program);
  throw std::runtime_error("Cannot build a shader: " + complaints + log.data());
}

Shader::~Shader() {
  const DriverCall call;
  glDeleteProgram(_program);
}

void Shader::Use() const {
  const DriverCall call;
  glUseProgram(_program);
}

void Shader::Set(const char* name, int value) { Upload<glUniform1i>(Location(name), value); }
void Shader::Set(const char* name, float value) { Upload<glUniform1f>(Location(name), value); }
void Shader::Set(const char* name, glm::vec2 value) { Upload<glUniform2fv>(Location(name), 1, &value.x); }
void Shader::Set(const char* name, glm::vec3 value) { Upload<glUniform3fv>(Location(name), 1, &value.x); }
void Shader::Set(const char* name, glm::vec4 value) { Upload<glUniform4fv>(Location(name), 1, &value.x); }
void Shader::Set(const char* name, const glm::mat4& value) {
  // GLM stores matrices column by column, as GL expects, so nothing is transposed.
  Upload<glUniformMatrix4fv>(Location(name), 1, GL_FALSE, &value[0].x);
}

int Shader::Location(const char* name) {
  for (const auto& [known, location] : _locations) {
    if (known == name) return location;
  }
  const DriverCall call;
  // A missing name gives -1, which is remembered like the others, and GL ignores uploads to -1.
  return _locations.emplace_back(name, glGetUniformLocation(_program, name)).second;
}

}  // namespace velmor::gl
