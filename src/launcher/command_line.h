#pragma once

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "launcher/game_options.h"

namespace velmor {

struct ExitStatus {
  int Code = 0;
};

// The options for a game in a window; or, once the help, the version or one line about a mistake has been written, the
// status to exit with. `arguments` leaves out the program's name.
std::variant<GameOptions, ExitStatus> ParseCommandLine(std::vector<std::string> arguments, std::ostream& out,
                                                       std::ostream& errors);

}  // namespace velmor
