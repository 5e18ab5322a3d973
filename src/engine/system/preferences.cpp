/*
 * Keeps typed values in memory and writes them as one JSON object, only when something changed.
 * Loading tries the file, then its previous version; a damaged file is moved aside first, so that
 * no save overwrites it. When the file itself reads well, the previous version's values are held
 * separately for GetPreviousString, and later saves leave them as they are.
 */
#include "engine/system/preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "core/io/file.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("Preferences");

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  if (_file.empty()) return;
  try {
    _values = Read(_file);
  } catch (const std::exception& error) {
    KeepDamagedFileAside(error);
    if (_file.empty()) return;
    // A crash cannot leave half a file, but a failing disk can.
    try {
      _values = Read(PreviousVersionOf(_file));
      // Marks the recovered values as unsaved, since the file itself has been moved away and the
      // next save must write it anew.
      _changed = !_values.empty();
      if (_changed) kLog.Warn("The previous version of {} is read instead.", _file.string());
    } catch (const std::exception& previousError) {
      kLog.Warn("The previous version of {} cannot be read either ({}).", _file.string(), previousError.what());
    }
    return;
  }
  // Kept now, because the next save replaces it.
  try {
    _previousValues = Read(PreviousVersionOf(_file));
  } catch (const std::exception& error) {
    kLog.Info("The previous version of {} cannot be read ({}).", _file.string(), error.what());
  }
}

// Save reports a failing disk itself; anything else it throws is a fault that should stop the program.
Preferences::~Preferences() { Save(); }  // NOLINT(bugprone-exception-escape)

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = _values.find(key);
  // A value of another type counts as missing: an int 3 asked for as a float gives the fallback.
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<std::string> Preferences::GetPreviousString(std::string_view key) const {
  const auto found = _previousValues.find(key);
  const std::string* value = found == _previousValues.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? std::optional(*value) : std::nullopt;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = _values.try_emplace(std::string(key), value);
  // Setting an equal value leaves nothing new to save. Variants holding different types differ, so
  // replacing int 1 with float 1 is a change.
  _changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  _changed |= !_values.empty();
  _values.clear();
  // Or GetPreviousString would still give out what was deleted.
  _previousValues.clear();
}

void Preferences::Save() {
  if (!std::exchange(_changed, false) || _file.empty()) return;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : _values) std::visit([&](const auto& plain) { document[key] = plain; }, value);
  // Invalid UTF-8 is replaced rather than thrown on. A whole float is written as 2.0, so Read
  // gives it back as a float.
  const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  try {
    WriteFileAtomically(_file, text, FileAccess::Private, FileHistory::KeepPrevious);
    _isFailing = false;
  } catch (const std::system_error& error) {
    kLog.Error("Saving the preferences failed: {}", error.what());
    // Only the first of a run of failures is announced; a successful save rearms it.
    if (!std::exchange(_isFailing, true)) SaveFailed(error);
  }
}

Preferences::Values Preferences::Read(const std::filesystem::path& file) {
  Values values;
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) return values;
  // With exceptions off, broken text gives a discarded value, which is no object and so fails the
  // check below.
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  // The parser's own message quotes the text, which may hold a token.
  if (!document.is_object()) throw std::runtime_error("not a JSON object");
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else if (value.is_number_float()) {
      values[key] = value.get<float>();
    } else if (!value.is_null()) {
      // Throws for a bool, a list or an object, which makes the whole file count as damaged.
      values[key] = value.get<std::string>();
    }
  }
  return values;
}

void Preferences::KeepDamagedFileAside(const std::exception& damage) {
  std::filesystem::path aside;
  std::error_code error;
  // The name is empty at first, so damaged1 is tried before anything else; if it exists, damaged2
  // is next, and so on.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", _file.string(), number);
  }
  std::filesystem::rename(_file, aside, error);
  if (error) {
    kLog.Error("{} cannot be read ({}) or moved. Nothing will be saved.", _file.string(), damage.what());
    // Without a path Save writes nothing, so the damaged file stays as it is.
    _file.clear();
  } else {
    kLog.Warn("{} cannot be read ({}), and is kept as {}.", _file.string(), damage.what(), aside.string());
  }
}

}  // namespace velmor
