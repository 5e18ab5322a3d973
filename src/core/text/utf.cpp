/*
 * Decodes, encodes and cuts UTF-8 text by way of ICU's macros. Reading UTF-8 goes through
 * `Decode`, which reports a malformed sequence as a negative number, and `NextCodePoint` turns
 * that into U+FFFD for the conversions, the length and the cuts. Writing goes through
 * `AppendUtf8`, which replaces whatever has no UTF-8 form. The functions that return a view point
 * into the caller's bytes, so these must outlive the result.
 */
#include "core/text/utf.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace velmor {
namespace {

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// Negative for a malformed sequence.
UChar32 Decode(std::string_view text, size_t& offset) {
  // A malformed sequence also moves the offset on by at least one byte, which is what ends the
  // loops over a text.
  UChar32 codePoint = 0;
  // ICU's own decoding macro, which steps the offset inside its conditions by design.
  U8_NEXT(BytesOf(text), offset, text.size(), codePoint);  // NOLINT(bugprone-inc-dec-in-conditions)
  return codePoint;
}

// Takes the offset by value, so the caller's position stays put while the copy advances.
char32_t CodePointAt(std::string_view text, size_t offset) { return NextCodePoint(text, offset); }

// Each code point maps to exactly one other, so "ß" stays "ß" in upper case rather than growing to
// "SS".
std::string Mapped(std::string_view text, UChar32 (*map)(UChar32)) {
  std::string result;
  for (char32_t codePoint : ToUtf32(text)) AppendUtf8(result, map(static_cast<UChar32>(codePoint)));
  return result;
}

// Where the run of characters from the start that `accept` takes ends.
size_t EndOfLeading(std::string_view text, auto accept) {
  size_t end = 0;
  // Reading moves `next` before `accept` has judged the character, so `end` trails behind and a
  // refused character stays outside.
  for (size_t next = 0; next < text.size() && accept(NextCodePoint(text, next));) end = next;
  return end;
}

// Where the run of characters up to the end that `accept` takes begins.
size_t StartOfTrailing(std::string_view text, auto accept) {
  size_t start = text.size();
  while (start > 0) {
    const size_t previous = PreviousCodePointOffset(text, start);
    if (!accept(CodePointAt(text, previous))) break;
    start = previous;
  }
  return start;
}

// The budget lives in the lambda and shrinks with every call, so each scan needs a fresh one. With
// 2 units for "a😀", "a" leaves 1, the emoji takes it to -1 and is refused, and the cut falls after
// "a". A limit of zero or less accepts nothing.
auto WhileWithin(int units) {
  return [units](char32_t codePoint) mutable { return units > 0 && (units -= U16_LENGTH(codePoint)) >= 0; };
}

// Follows Unicode's White_Space property, which includes the no-break space.
bool IsWhiteSpace(char32_t codePoint) { return u_isUWhiteSpace(static_cast<UChar32>(codePoint)); }

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
  const UChar32 codePoint = Decode(text, offset);
  return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

size_t PreviousCodePointOffset(std::string_view text, size_t offset) {
  auto index = static_cast<int32_t>(offset);
  // The macro steps back before it looks at a byte, so it must not run at 0.
  if (index > 0) U8_BACK_1(BytesOf(text), 0, index);
  return static_cast<size_t>(index);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  // Must precede the encoding, which checks nothing. A negative value arrives here as a huge
  // unsigned one and is replaced too.
  if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, codePoint);
  text.append(bytes, length);
}

bool IsValidUtf8(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    if (Decode(text, offset) < 0) return false;
  }
  return true;
}

// Valid text is copied as it is; only damaged text pays for the way through UTF-32.
std::string ToValidUtf8(std::string_view text) { return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToUtf32(text)); }

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (size_t offset = 0; offset < text.size();) result += NextCodePoint(text, offset);
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t codePoint = NextCodePoint(text, offset);
    // Above U+FFFF a character needs a surrogate pair: U+1F600 becomes D83D DE00.
    if (U_IS_BMP(codePoint)) {
      result += static_cast<char16_t>(codePoint);
    } else {
      result += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
    }
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t codePoint : text) AppendUtf8(result, codePoint);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t offset = 0; offset < text.size();) {
    UChar32 codePoint = 0;
    // A lone surrogate comes out as itself, and `AppendUtf8` then makes it U+FFFD.
    U16_NEXT(text.data(), offset, text.size(), codePoint);
    AppendUtf8(result, static_cast<char32_t>(codePoint));
  }
  return result;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  // A malformed sequence counts as one unit, like its replacement, so the sum agrees with the size
  // of `ToUtf16`.
  for (size_t offset = 0; offset < text.size();) units += U16_LENGTH(NextCodePoint(text, offset));
  return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
  return text.substr(0, EndOfLeading(text, WhileWithin(units)));
}

std::string_view Utf16Suffix(std::string_view text, int units) {
  return text.substr(StartOfTrailing(text, WhileWithin(units)));
}

std::string ToUpper(std::string_view text) { return Mapped(text, u_toupper); }

std::string ToLower(std::string_view text) { return Mapped(text, u_tolower); }

std::string_view TrimUnicode(std::string_view text) {
  text.remove_prefix(EndOfLeading(text, IsWhiteSpace));
  // Scans only what the first cut left, so a text of nothing but white space ends up empty.
  return text.substr(0, StartOfTrailing(text, IsWhiteSpace));
}

}  // namespace velmor
