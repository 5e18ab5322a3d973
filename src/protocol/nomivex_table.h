// On the wire a message's class is named by a number, its alias. Nearly all aliases are hashed from the full name that
// the class has on the server (`RecordType::FullName`), so that name, misspellings included, is part of the protocol.
#pragma once

#include <map>

#include "core/records/value_type.h"

namespace velmor {

class NomivexTable {
 public:
  // The alias that a class gets unless it is given another, hashed from its full name, "GameCommon.Message.PqLogin".
  static int AutoAliasResolver(const RecordType& type);

  // Both throw when the alias is not positive, or when it or the class is already in the table.
  void Add(const RecordType& type) { AddNomivex(type, AutoAliasResolver(type)); }
  void AddNomivex(const RecordType& type, int alias);

  // Null, and 0, for what is not in the table.
  const RecordType* GetType(int alias) const;
  int GetAlias(const RecordType& type) const;

  const std::map<int, const RecordType*>& Types() const { return _alias2TypeMap; }

 private:
  std::map<int, const RecordType*> _alias2TypeMap;
  std::map<const RecordType*, int> _type2AliasMap;
};

}  // namespace velmor
