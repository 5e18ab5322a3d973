// The string literals of the game's code, for checking that whatever they name exists.
#pragma once

#include <string>
#include <vector>

namespace velmor {

struct CodeLiteral {
  // As it is written, escapes and all. Adjacent literals are one.
  std::string Text;
  // The end of the code before it and the first character after it, both without white space or comments.
  std::string Before;
  char After = 0;
  // "file:line"
  std::string Where;
};

const std::vector<CodeLiteral>& CodeLiterals();

}  // namespace velmor
