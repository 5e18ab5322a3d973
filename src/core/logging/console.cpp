#include "core/logging/console.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace velmor {

struct LogListener::Entry {
  Handler Handle;
  bool Removed = false;
  bool Running = false;
};

namespace {

// The game runs on one thread, but the sound and network libraries may report from theirs.
struct ConsoleState {
  std::recursive_mutex Mutex;
  std::vector<std::shared_ptr<LogListener::Entry>> Listeners;
  spdlog::logger Terminal{"velmor", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  bool Echo = true;

  ConsoleState() { Terminal.set_pattern("%H:%M:%S.%e %^%v%$"); }
};

ConsoleState& State() {
  // Never destroyed, so that other static objects can still log while the program ends.
  static ConsoleState& state = *new ConsoleState;
  return state;
}

spdlog::level::level_enum TerminalLevel(LogType type) {
  if (IsError(type)) return spdlog::level::err;
  return type == LogType::Warning ? spdlog::level::warn : spdlog::level::info;
}

void Notify(LogListener::Entry& listener, const LogMessage& message) {
  if (listener.Removed || listener.Running) return;
  listener.Running = true;
  try {
    listener.Handle(message);
  } catch (const std::exception& error) {
    State().Terminal.error("A log listener failed: {}", error.what());
  }
  listener.Running = false;
}

// The length of the tag that `text` begins with, or 0.
size_t TagLength(std::string_view text) {
  for (std::string_view tag : {"<b>", "</b>", "<i>", "</i>", "</color>"}) {
    if (text.starts_with(tag)) return tag.size();
  }
  if (!text.starts_with("<color=")) return 0;
  const size_t end = text.find('>');
  return end == std::string_view::npos ? 0 : end + 1;
}

}  // namespace

void Console::Write(LogType type, std::string_view condition, std::string_view stackTrace) {
  ConsoleState& state = State();
  const std::lock_guard lock(state.Mutex);
  if (state.Echo) {
    state.Terminal.log(TerminalLevel(type), "{}{}{}", StripTags(condition), stackTrace.empty() ? "" : "\n", stackTrace);
  }
  const auto listeners = state.Listeners;
  for (const auto& listener : listeners) Notify(*listener, {condition, stackTrace, type});
}

void Console::SetEcho(bool enabled) {
  const std::lock_guard lock(State().Mutex);
  State().Echo = enabled;
}

std::string Console::StripTags(std::string_view line) {
  std::string plain;
  while (!line.empty()) {
    const size_t tag = TagLength(line);
    if (tag == 0) plain += line.front();
    line.remove_prefix(tag == 0 ? 1 : tag);
  }
  return plain;
}

LogListener::LogListener(Handler handler) : _entry(std::make_shared<Entry>(std::move(handler))) {
  const std::lock_guard lock(State().Mutex);
  State().Listeners.push_back(_entry);
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().Mutex);
  _entry->Removed = true;
  std::erase(State().Listeners, _entry);
}

}  // namespace velmor
