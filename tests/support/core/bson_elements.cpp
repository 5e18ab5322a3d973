/*
 * Takes BSON documents apart and puts them together again for tests. One recursive walk, Rewrite,
 * does the work: it passes each element to a callback and writes what the callback leaves, with
 * fresh lengths. Listing the elements and narrowing integers are just callbacks for it.
 */
#include "support/core/bson_elements.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace velmor {
namespace {

int64_t ReadLittleEndian(ByteView bytes, size_t at, size_t size) {
  if (at + size > bytes.size()) throw std::runtime_error("a BSON value runs past its document");
  uint64_t value = 0;
  // The lowest byte comes first, so the loop starts from the last: 2C 01 00 00 gives 0x12C, which
  // is 300.
  for (size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
  // Sign-extends a 32-bit value.
  return size == 4 ? static_cast<int32_t>(value) : static_cast<int64_t>(value);
}

void AppendLittleEndian(Bytes& bytes, int64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

size_t ValueSize(ByteView document, size_t at, uint8_t type) {
  using E = BsonElement;
  switch (type) {
    case E::kDouble:
    case E::kDate:
    case E::kInt64:
      return 8;
    case E::kInt32:
      return 4;
    case E::kBool:
      return 1;
    case E::kNull:
      return 0;
    case E::kString:
      // The length of a string counts its closing zero but not the 4 bytes of the length itself:
      // "abc" has length 4 and takes 8. A binary has a subtype byte on top, hence the 5 below.
      return 4 + static_cast<size_t>(ReadLittleEndian(document, at, 4));
    case E::kBinary:
      return 5 + static_cast<size_t>(ReadLittleEndian(document, at, 4));
    case E::kDocument:
    case E::kArray:
      return static_cast<size_t>(ReadLittleEndian(document, at, 4));
    default:
      throw std::runtime_error("a BSON element of a type that these tests do not expect");
  }
}

Bytes Rewrite(ByteView document, const std::string& path, const std::function<void(BsonElement&)>& edit) {
  // Room for the length, which is known only at the end because an edit can change sizes.
  Bytes rewritten(4);
  // Stops before the final zero: an empty document has length 5, so `end` is 4 and the loop does
  // not run.
  const size_t end = static_cast<size_t>(ReadLittleEndian(document, 0, 4)) - 1;
  for (size_t at = 4; at < end;) {
    BsonElement element{.Type = document[at++]};
    const auto keyEnd = std::find(document.begin() + static_cast<ptrdiff_t>(at), document.end(), uint8_t{0});
    const std::string key(document.begin() + static_cast<ptrdiff_t>(at), keyEnd);
    at = static_cast<size_t>(keyEnd - document.begin()) + 1;
    element.Path = path.empty() ? key : path + "." + key;
    const ByteView value = document.subspan(at, ValueSize(document, at, element.Type));
    at += value.size();
    if (element.Type == BsonElement::kDocument || element.Type == BsonElement::kArray) {
      // Children are edited before their parent, so the parent's Value already holds the changes.
      element.Value = Rewrite(value, element.Path, edit);
    } else {
      element.Value.assign(value.begin(), value.end());
    }
    // The callback can change Type and Value; a changed Path has no effect, as the key is written
    // from the copy read above.
    edit(element);
    rewritten.push_back(element.Type);
    rewritten.insert(rewritten.end(), key.begin(), key.end());
    rewritten.push_back(0);
    rewritten.insert(rewritten.end(), element.Value.begin(), element.Value.end());
  }
  rewritten.push_back(0);
  Bytes length;
  AppendLittleEndian(length, static_cast<int64_t>(rewritten.size()), 4);
  std::ranges::copy(length, rewritten.begin());
  return rewritten;
}

}  // namespace

int64_t BsonElement::AsInt64() const { return ReadLittleEndian(Value, 0, Value.size()); }

std::vector<BsonElement> BsonElements(ByteView document) {
  std::vector<BsonElement> elements;
  // The rewritten bytes are dropped. Children are listed ahead of their parent: a.b comes before
  // a.
  RewriteBson(document, [&](BsonElement& element) { elements.push_back(element); });
  return elements;
}

Bytes RewriteBson(ByteView document, const std::function<void(BsonElement&)>& edit) {
  return Rewrite(document, "", edit);
}

Bytes WithNarrowIntegers(ByteView document) {
  return RewriteBson(document, [](BsonElement& element) {
    // A 5 shrinks from 8 bytes to 4, while 2147483648 does not fit and stays as it is.
    if (element.Type != BsonElement::kInt64 || !std::in_range<int32_t>(element.AsInt64())) return;
    const int64_t value = element.AsInt64();
    element.Type = BsonElement::kInt32;
    element.Value.clear();
    AppendLittleEndian(element.Value, value, 4);
  });
}

}  // namespace velmor
