/*
 * Reads the .cpp and .h files under src and collects their string literals with the code around
 * them. Scan walks a file once, skips white space, comments, includes and raw strings, and gathers
 * the remaining characters as context for the next literal. CodeLiterals does this on its first
 * call and keeps the result for later ones.
 */
#include "content/code_literals.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/sources.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

constexpr size_t kContextLength = 48;

// Just past the closing quote.
size_t EndOfQuoted(std::string_view code, size_t start) {
  // A backslash takes the next character with it, so an escaped quote does not end the literal.
  size_t at = start + 1;
  while (at < code.size() && code[at] != code[start]) at += code[at] == '\\' ? 2 : 1;
  return at + 1;
}

size_t EndOf(std::string_view code, size_t start, std::string_view closer) {
  // Without a closer the result lies past the end of the code, which ends the loop in Scan.
  return std::min(code.find(closer, start), code.size()) + closer.size();
}

void Scan(const std::string& file, std::string_view code, std::vector<CodeLiteral>& literals) {
  std::string before;
  bool followsLiteral = false;
  for (size_t at = 0; at < code.size();) {
    const std::string_view rest = code.substr(at);
    if (std::isspace(static_cast<unsigned char>(rest[0]))) {
      ++at;
    } else if (rest.starts_with("//") || rest.starts_with("#include")) {
      at = EndOf(code, at, "\n");
    } else if (rest.starts_with("/*")) {
      at = EndOf(code, at, "*/");
    } else if (rest.starts_with("R\"(")) {
      at = EndOf(code, at, ")\"");
    } else if (rest[0] == '"') {
      // Only the first of adjacent literals makes an entry; later ones add to its text. In f("a",
      // "b") the first has f( before it and a comma after it, and the second has just the comma
      // before it.
      if (!std::exchange(followsLiteral, true)) {
        const auto line = std::count(code.begin(), code.begin() + at, '\n') + 1;
        literals.push_back({.Before = before.substr(before.size() - std::min(before.size(), kContextLength)),
                            .Where = fmt::format("{}:{}", file, line)});
        before.clear();
      }
      const size_t end = EndOfQuoted(code, at);
      literals.back().Text += code.substr(at + 1, end - at - 2);
      at = end;
    } else {
      if (std::exchange(followsLiteral, false)) literals.back().After = rest[0];
      before += rest[0];
      // After a digit, an apostrophe only separates thousands.
      const bool opensCharacter = rest[0] == '\'' && !std::isxdigit(static_cast<unsigned char>(code[at - 1]));
      // A character literal is skipped whole, or a double quote inside it would open a string.
      at = opensCharacter ? EndOfQuoted(code, at) : at + 1;
    }
  }
}

}  // namespace

const std::vector<CodeLiteral>& CodeLiterals() {
  static const std::vector<CodeLiteral> literals = [] {
    std::vector<CodeLiteral> found;
    for (const pack::SourceFile& source : pack::ReadTree(SourceFolder() / "src")) {
      if (source.Path.extension() != ".cpp" && source.Path.extension() != ".h") continue;
      Scan(source.Path.lexically_relative(SourceFolder()).string(), source.Bytes, found);
    }
    return found;
  }();
  return literals;
}

}  // namespace velmor
