// A BSON document read element by element without the codec under test, to check what it wrote byte for byte, or to
// make a file as another writer would have made it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/io/bytes.h"

namespace velmor {

struct BsonElement {
  static constexpr uint8_t kDouble = 0x01, kString = 0x02, kDocument = 0x03, kArray = 0x04, kBinary = 0x05,
                           kBool = 0x08, kDate = 0x09, kNull = 0x0A, kInt32 = 0x10, kInt64 = 0x12;

  // The keys from the root down, joined by points: "3.BattleRecord.StartTime".
  std::string Path;
  uint8_t Type = 0;
  // As it is stored; a document or an array holds its elements as they were rewritten.
  Bytes Value;

  // Of a 32-bit or 64-bit integer or a date.
  int64_t AsInt64() const;
};

// Every element, those inside documents and arrays too, each after the elements inside it.
std::vector<BsonElement> BsonElements(ByteView document);
// The document with each element as `edit` leaves it, the lengths made good. Throws std::runtime_error on a type
// that it cannot step over.
Bytes RewriteBson(ByteView document, const std::function<void(BsonElement&)>& edit);
// As the writer of earlier builds made it: every integer that fits in 32 bits as a 32-bit one.
Bytes WithNarrowIntegers(ByteView document);

}  // namespace velmor
