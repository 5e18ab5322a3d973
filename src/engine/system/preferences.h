// The player's small settings: whole numbers, floats and texts by key, kept in one file. Most writers never ask for a
// save, so the engine writes changes through at the end of the frame. Asking for a value as another type than it was
// stored with gives the fallback.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "core/events/signal.h"
#include "core/service.h"

namespace velmor {

class Preferences {
 public:
  // A missing file is an empty store. A damaged one is kept beside it under another name, and the version it replaced
  // is read instead, if there is one. Without a path the store lives in memory only.
  explicit Preferences(std::filesystem::path file = {});
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  // The text that the file's previous version held under the key, as it was when the store was made: a value that
  // turns out to be damaged may be whole there. None when it held no text there.
  std::optional<std::string> GetPreviousString(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something has changed. A failure is logged, and tried again after the next change.
  void Save();

  // The first failure after a save that worked, for the player to be told. The file on the disk is still the last one
  // that was saved whole.
  Signal<const std::system_error&> SaveFailed;

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  static Values Read(const std::filesystem::path& file);
  void KeepDamagedFileAside(const std::exception& damage);

  std::filesystem::path _file;
  Values _values;
  Values _previousValues;
  bool _changed = false;
  bool _isFailing = false;
};

namespace G {
inline velmor::Preferences& Preferences() { return Installed<velmor::Preferences>::Get(); }
}  // namespace G

}  // namespace velmor
