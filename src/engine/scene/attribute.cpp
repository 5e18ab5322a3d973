/*
 * Parses attribute text into values, with one overload for each type. Vectors go through Numbers,
 * which splits the text with Items and gives each piece to the float overload, so a bad number is
 * refused there and the message quotes that piece alone. A wrong count is refused by the vector's
 * own overload, which quotes the whole text.
 */
#include "engine/scene/attribute.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "core/text/strings.h"
#include "engine/scene/templates/theme.h"

namespace velmor {

std::vector<std::string_view> Attribute::Items() const {
  // A comma anywhere turns off splitting at white space: "a b" is two items, but "a b, c" is "a b"
  // and "c".
  if (!Contains(Text, ",")) return SplitAny(Text);
  auto items = Split(Text, ',');
  for (std::string_view& item : items) item = Trim(item);
  // A comma at the end marks a list of one item that has spaces in it.
  if (items.back().empty()) items.pop_back();
  return items;
}

std::vector<float> Attribute::Numbers() const {
  std::vector<float> numbers;
  ReadAttribute(*this, numbers);
  return numbers;
}

void Attribute::Reject(std::string_view expected) const {
  throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, Text));
}

void ReadAttribute(const Attribute& attribute, bool& value) {
  if (attribute.Text != "true" && attribute.Text != "false") attribute.Reject("true or false");
  value = attribute.Text == "true";
}

void ReadAttribute(const Attribute& attribute, int& value) {
  const auto number = ParseNumber<int>(attribute.Text);
  if (!number) attribute.Reject("a whole number");
  value = *number;
}

void ReadAttribute(const Attribute& attribute, float& value) {
  const auto number = ParseNumber<float>(attribute.Text);
  // Infinity and NaN are refused even when they parse, so they cannot reach sizes or positions.
  if (!number || !std::isfinite(*number)) attribute.Reject("a number");
  value = *number;
}

void ReadAttribute(const Attribute& attribute, std::string& value) { value = attribute.Text; }

void ReadAttribute(const Attribute& attribute, Vec2& value) {
  const auto numbers = attribute.Numbers();
  if (numbers.empty() || numbers.size() > 2) attribute.Reject("one or two numbers");
  // With one number, front and back are the same element, so "3" gives 3 3.
  value = {numbers.front(), numbers.back()};
}

void ReadAttribute(const Attribute& attribute, Vec3& value) {
  const auto numbers = attribute.Numbers();
  if (numbers.empty() || numbers.size() > 3) attribute.Reject("one to three numbers");
  // "1" gives 1 1 1, while "1 2" replaces x and y only, so the value passed in must already hold a
  // sensible z.
  value =
      numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z);
}

void ReadAttribute(const Attribute& attribute, Vec4& value) {
  const auto numbers = attribute.Numbers();
  // The remainder is zero for 1, 2 and 4 numbers only. Emptiness is tested first because a
  // remainder by zero is undefined.
  if (numbers.empty() || 4 % numbers.size() != 0) attribute.Reject("one, two or four numbers");
  for (int i = 0; i < 4; ++i) value[i] = numbers[i % numbers.size()];
}

void ReadAttribute(const Attribute& attribute, Color& value) {
  const auto [name, alpha] = SplitOnce(attribute.Text, '/');
  const auto color = name.starts_with('#') ? ParseColor(name) : G::Theme().FindColor(name);
  if (!color) attribute.Reject("#rrggbb or the name of a colour");
  value = *color;
  // Comes after the whole colour is stored, so the alpha behind the slash replaces the one from
  // the theme or from "#rrggbbaa".
  if (!alpha.empty()) ReadAttribute(attribute.With(alpha), value.A);
}

int64_t ReadEnumAttribute(const Attribute& attribute, const EnumTable& table) {
  if (const auto value = table.Parse(attribute.Text)) return *value;
  std::vector<std::string> names;
  for (const EnumMember& member : table.Members()) names.emplace_back(member.Name);
  // Reject never returns, which is why no value is returned here.
  attribute.Reject("one of " + Join(names, ", "));
}

}  // namespace velmor
