// Turns the text of a template's attribute into a value. To give a type of your own a spelling, declare one more
// `ReadAttribute` overload beside the type. Bad text throws, and the loader adds the file, line and node to the
// message.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/color.h"
#include "core/math/vector.h"
#include "core/records/enum_table.h"

namespace velmor {

class Node;

struct Attribute {
  std::string_view Text;
  // The node that carries it, and the root of the template being built.
  Node* Owner = nullptr;
  Node* Root = nullptr;

  // The same attribute with a piece of its text.
  Attribute With(std::string_view text) const { return {text, Owner, Root}; }
  // Split at commas when there are any, else at white space.
  std::vector<std::string_view> Items() const;
  std::vector<float> Numbers() const;
  [[noreturn]] void Reject(std::string_view expected) const;
};

void ReadAttribute(const Attribute& attribute, bool& value);
void ReadAttribute(const Attribute& attribute, int& value);
void ReadAttribute(const Attribute& attribute, float& value);
void ReadAttribute(const Attribute& attribute, std::string& value);
// One number fills all components of a vector.
void ReadAttribute(const Attribute& attribute, Vec2& value);
// With two numbers, z keeps its value.
void ReadAttribute(const Attribute& attribute, Vec3& value);
// Two numbers are repeated: "8 4" is "8 4 8 4".
void ReadAttribute(const Attribute& attribute, Vec4& value);
// "#rrggbb", "#rrggbbaa" or a name from the theme, optionally with an alpha after a slash: "outline/0.6".
void ReadAttribute(const Attribute& attribute, Color& value);

int64_t ReadEnumAttribute(const Attribute& attribute, const EnumTable& table);

// By a name of the enum's table, in any case.
template <TabledEnum Enum>
void ReadAttribute(const Attribute& attribute, Enum& value) {
  value = static_cast<Enum>(ReadEnumAttribute(attribute, EnumTableOf<Enum>()));
}

template <class T>
void ReadAttribute(const Attribute& attribute, std::optional<T>& value) {
  if (attribute.Text.empty()) return value.reset();
  ReadAttribute(attribute, value.emplace());
}

template <class T>
void ReadAttribute(const Attribute& attribute, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : attribute.Items()) ReadAttribute(attribute.With(item), values.emplace_back());
}

template <class T>
T ParseAttribute(std::string_view text, T value = {}) {
  ReadAttribute(Attribute{text}, value);
  return value;
}

}  // namespace velmor
