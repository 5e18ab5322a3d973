/*
 * Measures names in UTF-16 units but judges their characters as whole code points, so a letter
 * outside the basic plane can pass while counting twice.
 */
#include "core/text/name_checker.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "core/text/utf.h"

namespace velmor::NameChecker {
namespace {

bool IsWordCharacter(char32_t codePoint) {
  // Letters, nonspacing marks, decimal digits and connector punctuation. Spacing marks and
  // letter-like numbers such as Roman numerals are not included.
  constexpr uint32_t kWordCategories = U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
  return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & kWordCategories) != 0;
}

}  // namespace

Result Check(std::string_view name, int minLength, int maxLength) {
  const int length = Utf16Length(name);
  if (length < minLength) return Result::LengthShort;
  if (length > maxLength) return Result::LengthLong;
  return std::ranges::all_of(ToUtf32(name), IsWordCharacter) ? Result::Ok : Result::IllegalCharacter;
}

std::string Clean(std::string_view typed) {
  std::u16string units = ToUtf16(TrimUnicode(typed));
  std::erase_if(units, [](char16_t unit) { return (U_GET_GC_MASK(unit) & U_GC_C_MASK) != 0; });
  return ToUtf8(units);
}

}  // namespace velmor::NameChecker
