/*
 * Holds each test's log against the errors it announced. A GoogleTest listener empties the
 * announcements and its captured lines when a test starts; while the test runs, both fill up
 * independently. They are matched only when the test ends, so the order in which they came does
 * not matter.
 */
#include "support/core/log_capture.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "core/text/strings.h"

namespace velmor {
namespace {

struct Announcement {
  std::string Fragment;
  // Where the error was asked for; none when it is only allowed.
  std::optional<std::source_location> RequiredAt;

  bool Matches(const LogCapture::Line& line) const { return IsError(line.Type) && Contains(line.Text, Fragment); }
};

std::vector<Announcement>& Announcements() {
  static std::vector<Announcement> announcements;
  return announcements;
}

class LogCheck : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    Announcements().clear();
    _log.Clear();
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    ReportUnexpectedErrors(test);
    // A skipped test may have stopped before the code that logs the error, so required errors are
    // not asked of it; unexpected ones are still reported.
    if (!test.result()->Skipped()) ReportMissingErrors();
    // Comes last, since the two reports above can themselves turn a passing test into a failed
    // one.
    if (test.result()->Failed()) PrintLog();
  }

 private:
  // An error repeated every frame would otherwise bury the first one.
  static constexpr int kMaxReported = 5;
  static constexpr size_t kMaxPrinted = 40;

  void ReportUnexpectedErrors(const testing::TestInfo& test) const {
    int reported = 0;
    for (const auto& line : _log.Lines()) {
      if (!IsError(line.Type)) continue;
      if (std::ranges::any_of(Announcements(), [&](const auto& known) { return known.Matches(line); })) continue;
      ADD_FAILURE_AT(test.file(), test.line()) << "Unexpected error in the log: " << line.Text;
      if (++reported == kMaxReported) return;
    }
  }

  void ReportMissingErrors() const {
    for (const Announcement& known : Announcements()) {
      if (!known.RequiredAt) continue;
      if (std::ranges::any_of(_log.Lines(), [&](const auto& line) { return known.Matches(line); })) continue;
      ADD_FAILURE_AT(known.RequiredAt->file_name(), static_cast<int>(known.RequiredAt->line()))
          << "No error in the log contains: " << known.Fragment;
    }
  }

  void PrintLog() const {
    const auto& lines = _log.Lines();
    // Starts kMaxPrinted lines from the end: 100 lines start at index 60. With 10 lines the min
    // makes it 0, where the plain unsigned subtraction would wrap.
    for (size_t index = lines.size() - std::min(lines.size(), kMaxPrinted); index < lines.size(); ++index) {
      std::cout << "  log: " << lines[index].Text << '\n';
    }
  }

  LogCapture _log;
};

}  // namespace

void ExpectError(std::string_view fragment, std::source_location where) {
  Announcements().push_back({std::string(fragment), where});
}

void AllowErrors(std::string_view fragment) { Announcements().push_back({std::string(fragment), std::nullopt}); }

int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(
      std::ranges::count_if(_lines, [&](const Line& line) { return velmor::Contains(line.Text, fragment); }));
}

void InstallLogCheck() {
  Console::SetEcho(std::getenv("VELMOR_TEST_LOG") != nullptr);
  // GoogleTest takes ownership of the listener. It sends end events through the listeners in
  // reverse, so this one adds its failures before the default printer gives the verdict.
  testing::UnitTest::GetInstance()->listeners().Append(new LogCheck);
}

}  // namespace velmor
