#include "core/locale/translation_table.h"

#include <fmt/core.h>

#include "core/text/djb2_hash.h"
#include "core/text/strings.h"
#include "core/text/utf.h"

namespace velmor {
namespace {

std::string TextOfMissingKey(std::string_view key) {
  if (key.starts_with('@')) return fmt::format("?{}?", key);
  const std::string_view suffix = Utf16Suffix(key, 2);
  const bool hasVariantMark = suffix.size() > 1 && suffix.size() < key.size() && suffix.front() == '~';
  return std::string(hasVariantMark ? key.substr(0, key.size() - suffix.size()) : key);
}

}  // namespace

void TranslationTable::LoadTableFromText(std::string_view text) {
  Table.clear();
  for (std::string_view line : SplitAny(WithoutByteOrderMark(text), "\r\n")) {
    const auto [key, fields] = SplitOnce(line, '\t');
    const std::string_view translation = SplitOnce(fields, '\t').first;
    if (!translation.empty()) Table[GetKeyHash(UnescapeString(key))] = UnescapeString(translation);
  }
}

std::string TranslationTable::Str(std::string_view key) const {
  const auto found = Table.find(GetKeyHash(key));
  return found == Table.end() ? TextOfMissingKey(key) : found->second;
}

std::string TranslationTable::EnumKey(const EnumTable& type, int64_t value) {
  const EnumMember* member = type.Find(value);
  return fmt::format("@{}.{}", type.Name(), member ? member->Name : "");
}

int TranslationTable::GetKeyHash(std::string_view key) { return Djb2Hash::GetPositiveHash(key); }

std::string TranslationTable::UnescapeString(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

}  // namespace velmor
