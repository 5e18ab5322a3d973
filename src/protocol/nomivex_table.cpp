#include "protocol/nomivex_table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/text/djb2_hash.h"

namespace velmor {

int NomivexTable::AutoAliasResolver(const RecordType& type) {
  // 21 bits fit a three-byte varint; the one-byte values are kept for aliases that are given by hand.
  const int alias = static_cast<int>(Djb2Hash::GetHash(type.FullName()) & 0x1FFFFF);
  return alias > 127 ? alias : alias * 131;
}

void NomivexTable::AddNomivex(const RecordType& type, int alias) {
  if (alias < 1) throw std::out_of_range("alias");
  if (const RecordType* other = GetType(alias)) {
    throw std::logic_error(
        fmt::format("Alias conflict. {0} and {1} have same alias {2}.", type.FullName(), other->FullName(), alias));
  }
  if (!_type2AliasMap.emplace(&type, alias).second) throw std::logic_error(type.FullName() + " has two aliases.");
  _alias2TypeMap.emplace(alias, &type);
}

const RecordType* NomivexTable::GetType(int alias) const {
  const auto found = _alias2TypeMap.find(alias);
  return found == _alias2TypeMap.end() ? nullptr : found->second;
}

int NomivexTable::GetAlias(const RecordType& type) const {
  const auto found = _type2AliasMap.find(&type);
  return found == _type2AliasMap.end() ? 0 : found->second;
}

}  // namespace velmor
