#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

namespace velmor {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

// A named source of log lines. It holds nothing but its name, so a file declares its own as a constant:
//
//   constexpr Logger kLog("Communicator");
//   kLog.Warn("No answer from {} after {} s", address, seconds);
//
// Lines go to the console (core/logging/console.h), where the history, the log viewer and the tests listen.
class Logger {
 public:
  static constexpr LogLevel kMinimumLevel = LogLevel::Info;

  constexpr explicit Logger(std::string_view name) : _name(name) {}

  template <class... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) const {
    WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) const {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Warn(fmt::format_string<Args...> format, Args&&... args) const {
    WriteFormatted(LogLevel::Warn, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  void Write(LogLevel level, std::string_view message) const;
  // The exception's text follows on a line of its own.
  void Write(LogLevel level, std::string_view message, const std::exception& error) const;

  // The game's own form of an error: "[Game][function() : message]", then the details if there are any.
  void GameError(std::string_view function, std::string_view message) const;
  template <class... Args>
  void GameErrorFormat(std::string_view function, std::string_view message, fmt::format_string<Args...> details,
                       Args&&... args) const {
    Error("{}[{}() : {}] {}", kGameTag, function, message, fmt::format(details, std::forward<Args>(args)...));
  }

 private:
  static constexpr std::string_view kGameTag = "[Game]";

  void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) const;

  std::string_view _name;
};

}  // namespace velmor
