/*
 * Splits a pack in one forward pass with two readers: one walks the index while the other stands
 * at the records, and each size from the index cuts off the next record. Keys are copied, but
 * records stay views, valid only while the pack's bytes live. All reading goes through Take, which
 * checks the bounds.
 */
#include "data/tables/table_pack.h"

#include <algorithm>
#include <string>

#include "core/records/value_type.h"

namespace velmor {
namespace {

constexpr uint8_t kSignature[] = {'T', 'B', 'P', '1'};

class PackReader {
 public:
  explicit PackReader(std::span<const uint8_t> bytes) : _rest(bytes) {}

  std::span<const uint8_t> Take(int64_t size) {
    if (size < 0 || size > std::ssize(_rest)) throw SerializationError("A size in the table pack points past its end");
    return std::exchange(_rest, _rest.subspan(size)).first(size);
  }

  void Read(int& number) {
    const auto bytes = Take(4);
    // The top byte is widened to unsigned so that its high bit does not overflow an int. The bytes
    // 2C 01 00 00 give 300.
    number = static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24);
  }

  void Read(std::string& text) {
    int64_t size = 0;
    for (int shift = 0;; shift += 7) {
      // Allows five groups, at shifts 0 to 28. The bytes AC 02 give 44 + (2 << 7) = 300.
      if (shift >= 32) throw SerializationError("A key's size in the table pack is too long");
      const uint8_t group = Take(1)[0];
      size |= int64_t{group & 0x7F} << shift;
      if (!(group & 0x80)) break;
    }
    const auto bytes = Take(size);
    text.assign(bytes.begin(), bytes.end());
  }

  template <class T>
  T Read() {
    T value;
    Read(value);
    return value;
  }

 private:
  std::span<const uint8_t> _rest;
};

}  // namespace

template <class K>
std::vector<PackEntry<K>> ReadPackIndex(std::span<const uint8_t> pack) {
  PackReader file(pack);
  if (pack.size() < sizeof(kSignature) || !std::ranges::equal(file.Take(sizeof(kSignature)), kSignature)) {
    throw SerializationError("Signature mismatch");
  }
  const int count = file.Read<int>();
  if (count < 0) throw SerializationError("The table pack has a negative record count");
  PackReader index(file.Take(file.Read<int>()));

  std::vector<PackEntry<K>> entries;
  for (int i = 0; i < count; ++i) {
    K key = index.Read<K>();
    entries.push_back({std::move(key), file.Take(index.Read<int>())});
  }
  return entries;
}

template std::vector<PackEntry<int>> ReadPackIndex(std::span<const uint8_t>);
template std::vector<PackEntry<std::string>> ReadPackIndex(std::span<const uint8_t>);

}  // namespace velmor
