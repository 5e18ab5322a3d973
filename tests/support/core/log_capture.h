#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/console.h"

// What the tests know of the log. A test that logs an error fails, unless it has announced that error with
// `ExpectError` or `AllowErrors`. The log is printed only for a failed test; VELMOR_TEST_LOG=1 prints all of it.
namespace velmor {

// The running test must log an error that contains `fragment`, and may do so any number of times. The call may come
// before or after the error.
void ExpectError(std::string_view fragment, std::source_location where = std::source_location::current());

// The running test may log errors that contain `fragment`; by default, any.
void AllowErrors(std::string_view fragment = {});

// Collects the lines logged while it lives, without their rich-text tags.
class LogCapture {
 public:
  struct Line {
    LogType Type;
    std::string Text;
  };

  const std::vector<Line>& Lines() const { return _lines; }
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  LogListener _listener{
      [this](const LogMessage& message) { _lines.push_back({message.Type, Console::StripTags(message.Condition)}); }};
};

// Holds every test of the program to the rule above.
void InstallLogCheck();

}  // namespace velmor
