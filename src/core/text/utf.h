#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 everywhere, but the server and the tables count lengths and hash keys in UTF-16 units, where an emoji
// is two. These functions are the one bridge between the two. A malformed sequence reads as U+FFFD; nothing throws.
namespace velmor {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
// Where the character that ends at `offset` begins; 0 stays 0.
size_t PreviousCodePointOffset(std::string_view text, size_t offset);
void AppendUtf8(std::string& text, char32_t codePoint);

bool IsValidUtf8(std::string_view text);
// The text with every malformed sequence replaced.
std::string ToValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

int Utf16Length(std::string_view text);
// The longest start, or end, of the text that is at most `units` long. Neither splits a character.
std::string_view Utf16Prefix(std::string_view text, int units);
std::string_view Utf16Suffix(std::string_view text, int units);

// Character by character, with no regard to language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Removes white space of any script from both ends.
std::string_view TrimUnicode(std::string_view text);

}  // namespace velmor
