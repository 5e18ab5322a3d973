/*
 * Builds table packs byte by byte: a four-byte tag, the row count, the index's size in bytes, the
 * index, then the records back to back.
 */
#include "support/data/table_packs.h"

#include "core/records/bson.h"

namespace velmor {

// Appends four bytes, the lowest first: 300 becomes 2C 01 00 00.
void AppendInt(Bytes& bytes, int number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(number >> shift);
}

Bytes Pack(int count, const Bytes& index, const Bytes& records) {
  Bytes pack = {'T', 'B', 'P', '1'};
  AppendInt(pack, count);
  AppendInt(pack, static_cast<int>(index.size()));
  pack.insert(pack.end(), index.begin(), index.end());
  pack.insert(pack.end(), records.begin(), records.end());
  return pack;
}

Bytes PackOf(const Json& rows) {
  Bytes index, records;
  for (const Json& row : rows.AsArray()) {
    const Bytes record = Bson::Dump(row);
    // An index entry is eight bytes, the id and the record's length. No offset is stored, so a
    // record's place follows from the lengths before it.
    AppendInt(index, row.At("Id").AsInt());
    AppendInt(index, static_cast<int>(record.size()));
    records.insert(records.end(), record.begin(), record.end());
  }
  return Pack(static_cast<int>(rows.AsArray().size()), index, records);
}

}  // namespace velmor
