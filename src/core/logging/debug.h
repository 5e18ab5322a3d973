#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

#include "core/logging/console.h"

// The console as the framework and the platform services use it: without a logger's name, and with only their warnings
// and errors let through. Game code uses a `Logger` (core/log.h).
namespace velmor {

namespace Debug {

// Dropped: the platform services report every step they take, which would push the game's lines out of the history.
inline void Log(std::string_view) {}
inline void LogWarning(std::string_view message) { Console::Write(LogType::Warning, message); }
inline void LogError(std::string_view message) { Console::Write(LogType::Error, message); }
inline void LogException(const std::exception& error) { Console::Write(LogType::Exception, error.what()); }

template <class... Args>
void LogFormat(fmt::format_string<Args...> /*format*/, Args&&... /*args*/) {}
template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogWarning(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Debug

// The rich text with which those callers begin a line, and patterns for `Format` that colour a value in it.
namespace Log {

inline constexpr std::string_view LOGHEAD_INFO = "<b><color=white>[Info]</color></b> ";
inline constexpr std::string_view LOGHEAD_WARNING = "<b><color=yellow>[Warning]</color></b> ";
inline constexpr std::string_view LOGHEAD_ERROR = "<b><color=red>[Error]</color></b> ";
inline constexpr std::string_view LOGHEAD_DEBUG = "<i><color=lightblue>[Debug]</color></i> ";
inline constexpr std::string_view LOGVAR_INT = "<color=green>{0}</color>";
inline constexpr std::string_view LOGVAR_STR = "<color=teal>{0}</color>";
inline constexpr std::string_view LOGVAR_NULL = "<color=grey>NULL</color>";
inline constexpr std::string_view LOGVAR_FLOAT = "<color=olive>{0}</color>";

}  // namespace Log
}  // namespace velmor
