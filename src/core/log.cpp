#include "core/log.h"

#include <array>

#include "core/logging/console.h"

namespace velmor {
namespace {

struct LevelStyle {
  std::string_view Label;
  LogType Type;
};

constexpr std::array<LevelStyle, 6> kLevelStyles{{
    {"<color=grey>(Trace)</color>", LogType::Log},
    {"<color=grey>(Debug)</color>", LogType::Log},
    {"<color=white>(Info)</color>", LogType::Log},
    {"<color=orange>(Warn)</color>", LogType::Warning},
    {"<color=red>(Error)</color>", LogType::Error},
    {"<color=red>(Fatal)</color>", LogType::Error},
}};

}  // namespace

void Logger::Write(LogLevel level, std::string_view message) const {
  if (level < kMinimumLevel) return;
  const LevelStyle& style = kLevelStyles[static_cast<size_t>(level)];
  Console::Write(style.Type, fmt::format("[<b>{}</b>] {} {}", _name, style.Label, message));
}

void Logger::Write(LogLevel level, std::string_view message, const std::exception& error) const {
  Write(level, fmt::format("{}\n{}", message, error.what()));
}

void Logger::GameError(std::string_view function, std::string_view message) const {
  Error("{}[{}() : {}]", kGameTag, function, message);
}

void Logger::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) const {
  if (level >= kMinimumLevel) Write(level, fmt::vformat(format, args));
}

}  // namespace velmor
