// Runs a program of the system through the shell, for the tests that hold our codecs against the tools that define
// their formats.
#pragma once

#include <string>

namespace velmor {

// What the command printed on its standard output. A command that cannot be started, or that fails, fails the test.
std::string RunCommand(const std::string& command);

}  // namespace velmor
