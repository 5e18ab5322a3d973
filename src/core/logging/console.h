#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Where every log line ends up. The console prints a line on the standard error stream and hands it to its listeners:
// the history, the error reporter, the in-game viewer. Listeners get the line with its rich-text tags; the terminal
// gets it without them.
namespace velmor {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

constexpr bool IsError(LogType type) { return type != LogType::Warning && type != LogType::Log; }

struct LogMessage {
  std::string_view Condition;
  std::string_view StackTrace;
  LogType Type = LogType::Log;
};

namespace Console {

void Write(LogType type, std::string_view condition, std::string_view stackTrace = {});

// Switches the printing on the standard error stream; listeners hear every line either way.
void SetEcho(bool enabled);

// The line as the terminal shows it: without its bold, italic and colour tags.
std::string StripTags(std::string_view line);

}  // namespace Console

// Hears every console line for as long as it lives. A handler may itself log, and may add or remove listeners; it is
// not told of the lines that it causes itself.
class LogListener {
 public:
  using Handler = std::function<void(const LogMessage&)>;
  struct Entry;

  explicit LogListener(Handler handler);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  std::shared_ptr<Entry> _entry;
};

}  // namespace velmor
