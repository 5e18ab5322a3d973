/*
 * Cuts, joins, replaces and compares text byte by byte. The trimming and splitting functions
 * return views into their argument, so the caller must keep that text alive as long as the pieces.
 * Changes of case touch only A to Z, which leaves the bytes of longer UTF-8 sequences as they
 * were.
 */
#include "core/text/strings.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/utf.h"

namespace velmor {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Keeps empty pieces: "a,,b" gives three, and empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

// Treats a run of separators as one and yields no empty pieces, so empty text gives an empty list.
std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

// Cuts at the first separator only. The second part is empty both when the separator is absent and
// when it ends the text.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
  const size_t position = text.find(separator);
  if (position == text.npos) return {text, {}};
  return {text.substr(0, position), text.substr(position + 1)};
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever without advancing. Replacements are not searched again:
  // "aa" to "a" turns "aaa" into "aa".
  for (size_t found; !from.empty() && (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size())) {
    result.append(text.substr(0, found)).append(to);
  }
  return result.append(text);
}

std::string ToUpperAscii(std::string_view text) { return Mapped(text, UpperAscii); }

std::string ToLowerAscii(std::string_view text) { return Mapped(text, LowerAscii); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

// A missing begin marker gives nullopt, a missing end marker an empty string.
std::optional<std::string> GetMiddleString(std::string_view text, std::string_view begin, std::string_view end) {
  const size_t beginAt = text.find(begin);
  if (text.empty() || beginAt == text.npos) return std::nullopt;
  const size_t endAt = text.find(end, beginAt + 1);
  if (endAt == text.npos) return "";
  size_t start = beginAt + begin.size();
  if (endAt <= start) throw std::out_of_range("The end marker lies before the piece to cut out.");
  NextCodePoint(text, start);
  return std::string(text.substr(start, endAt - start));
}

}  // namespace velmor
