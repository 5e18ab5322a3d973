#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/records/enum_table.h"

namespace velmor {

// The texts of one language, stored under the hashes of their keys. A missing key is no error: one that begins with "@"
// shows between question marks, one that ends in "~" and a character (which tells equal source texts apart) shows
// without those two, and any other shows as it is.
class TranslationTable {
 public:
  std::unordered_map<int, std::string> Table;

  // Replaces the table. Each line is a key, a tab and the text; of two lines with one key the later wins.
  void LoadTableFromText(std::string_view text);

  std::string Str(std::string_view key) const;
  template <TabledEnum E>
  std::string Str(E value) const {
    return Str(EnumKey(EnumTableOf<E>(), static_cast<int64_t>(value)));
  }

  // "@ResultCode.Ok". The key of a value that is no member ends in the point.
  static std::string EnumKey(const EnumTable& type, int64_t value);
  static int GetKeyHash(std::string_view key);
  // Turns each backslash and "n" into a line break; there is no other escape.
  static std::string UnescapeString(std::string_view text);
};

}  // namespace velmor
