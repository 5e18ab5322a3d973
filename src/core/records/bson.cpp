/*
 * Converts between BSON bytes and `Json` trees through libbson. When reading, `Parser` hands each
 * element of a container to `ParseValue`, which calls back into `ParseContainer` for nested ones.
 * When writing, `Document` builds one libbson document per container and copies the nested ones
 * into their parent. Problems detected here are thrown as `SerializationError`, never returned.
 */
#include "core/records/bson.h"

#include <bson/bson.h>
#include <fmt/format.h>

#include "core/text/utf.h"

namespace velmor::Bson {
namespace {

constexpr int64_t kEpochMilliseconds = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
// With `kEpochMilliseconds`, this bounds a readable date: tick 0 lies at -kEpochMilliseconds and
// the last whole millisecond of `kMaxTicks` here.
constexpr int64_t kLastMilliseconds = DateTime::kMaxTicks / TimeSpan::kTicksPerMillisecond - kEpochMilliseconds;

class Parser {
 public:
  Parser(std::span<const uint8_t> data, Dates dates) : _start(data.data()), _dates(dates) {}

  // `depth` is 1 for the root and grows by one per nested container, so `kMaxDepth` also bounds
  // the recursion.
  Json ParseContainer(std::span<const uint8_t> document, Root kind, int depth) const {
    if (depth > Json::kMaxDepth) Fail("the document is nested too deeply", document.data());
    bson_iter_t element;
    // An empty span may hold a null pointer, so it is refused before libbson sees it. The init
    // call fails when the length stored in the document differs from the span's size.
    if (document.empty() || !bson_iter_init_from_data(&element, document.data(), document.size())) {
      Fail("the document's length is wrong", document.data());
    }
    Json::Array items;
    Json::Object members;
    while (bson_iter_next(&element)) {
      if (kind == Root::Array) {
        // The keys of array elements are ignored; their order in the data decides the index.
        items.push_back(ParseValue(element, depth));
      } else {
        // Duplicate names are all kept, and `Json::Find` later returns the first.
        members.emplace_back(ToValidUtf8(bson_iter_key(&element)), ParseValue(element, depth));
      }
    }
    // `bson_iter_next` returns false both at the end and on corrupt data; only `err_off` tells
    // them apart. It counts from this container's start.
    if (element.err_off != 0) Fail("an element is malformed", document.data() + element.err_off);
    return kind == Root::Array ? Json(std::move(items)) : Json(std::move(members));
  }

 private:
  Json ParseValue(const bson_iter_t& element, int depth) const {
    uint32_t length = 0;
    const uint8_t* data = nullptr;
    switch (bson_iter_type(&element)) {
      case BSON_TYPE_NULL:
      case BSON_TYPE_UNDEFINED:
        return {};
      case BSON_TYPE_BOOL:
        return bson_iter_bool(&element);
      case BSON_TYPE_INT32:
      case BSON_TYPE_INT64:
        return bson_iter_as_int64(&element);
      case BSON_TYPE_DOUBLE:
        return bson_iter_double(&element);
      case BSON_TYPE_UTF8: {
        const char* text = bson_iter_utf8(&element, &length);
        // Iterating does not validate UTF-8, so the text is repaired here. The explicit length
        // keeps embedded zero characters.
        return ToValidUtf8({text, length});
      }
      case BSON_TYPE_BINARY:
        bson_iter_binary(&element, nullptr, &length, &data);
        return Bytes(data, data + length);
      case BSON_TYPE_DATE_TIME:
        return ParseDate(element);
      case BSON_TYPE_DOCUMENT:
        bson_iter_document(&element, &length, &data);
        return ParseContainer({data, length}, Root::Document, depth + 1);
      case BSON_TYPE_ARRAY:
        bson_iter_array(&element, &length, &data);
        return ParseContainer({data, length}, Root::Array, depth + 1);
      default:
        Fail("an element has an unsupported type", element.raw + element.off);
    }
  }

  DateTime ParseDate(const bson_iter_t& element) const {
    const int64_t milliseconds = bson_iter_date_time(&element);
    // Checked before the multiplication below, which therefore cannot overflow or leave the range
    // of ticks. Dates before 1970 are negative and valid.
    if (milliseconds < -kEpochMilliseconds || milliseconds > kLastMilliseconds) {
      Fail("a date is out of range", element.raw + element.off);
    }
    const DateTime stored{(milliseconds + kEpochMilliseconds) * TimeSpan::kTicksPerMillisecond};
    // The value must be marked as UTC first, so that the conversion starts from the right zone.
    return _dates == Dates::Local ? stored.WithKind(DateTimeKind::Utc).ToLocalTime() : stored;
  }

  [[noreturn]] void Fail(std::string_view problem, const uint8_t* where) const {
    // Nested spans point into the same buffer, so the difference is an offset in the whole input.
    throw SerializationError(fmt::format("Invalid BSON: {}, at byte {}.", problem, where - _start));
  }

  const uint8_t* _start;
  Dates _dates;
};

class Document {
 public:
  explicit Document(const Json& container) : _bson(bson_new(), bson_destroy) {
    if (container.IsArray()) {
      // BSON arrays are documents keyed "0", "1", "2" and so on. A `container` that is neither
      // array nor object throws in `AsObject`.
      for (size_t i = 0; const Json& item : container.AsArray()) Append(std::to_string(i++), item);
    } else {
      for (const auto& [name, value] : container.AsObject()) Append(name, value);
    }
  }

  Bytes ToBytes() const { return {bson_get_data(_bson.get()), bson_get_data(_bson.get()) + _bson->len}; }

 private:
  void Append(const std::string& key, const Json& json) {
    // BSON keys end at the first zero byte, so a key containing one would be silently cut short.
    // libbson itself returns false when the document would grow too large.
    const bool appended = key.find('\0') == key.npos &&
                          std::visit([&](const auto& value) { return Append(key.c_str(), value, json); }, json.Value());
    if (!appended) throw SerializationError(fmt::format("The member '{}' cannot be written as BSON.", key));
  }

  template <class T>
  bool Append(const char* key, const T& value, const Json& json) {
    bson_t* bson = _bson.get();
    if constexpr (std::same_as<T, std::monostate>) {
      return BSON_APPEND_NULL(bson, key);
    } else if constexpr (std::same_as<T, bool>) {
      // `bool` also satisfies `std::integral`, so it has to be tested before that branch.
      return BSON_APPEND_BOOL(bson, key, value);
    } else if constexpr (std::integral<T>) {
      return BSON_APPEND_INT64(bson, key, static_cast<int64_t>(value));
    } else if constexpr (std::same_as<T, double>) {
      return BSON_APPEND_DOUBLE(bson, key, value);
    } else if constexpr (std::same_as<T, std::string>) {
      return bson_append_utf8(bson, key, -1, value.data(), static_cast<int>(value.size()));
    } else if constexpr (std::same_as<T, DateTime>) {
      return BSON_APPEND_DATE_TIME(bson, key, value.Ticks / TimeSpan::kTicksPerMillisecond - kEpochMilliseconds);
    } else if constexpr (std::same_as<T, Bytes>) {
      static constexpr uint8_t kNothing = 0;  // The library refuses a null pointer even for no bytes.
      return BSON_APPEND_BINARY(bson, key, BSON_SUBTYPE_BINARY, value.empty() ? &kNothing : value.data(),
                                static_cast<uint32_t>(value.size()));
    } else if constexpr (std::same_as<T, Json::Array>) {
      // The temporary lives until the append has copied its bytes. `json` is passed along because
      // `Document` takes the whole value, not the bare array.
      return BSON_APPEND_ARRAY(bson, key, Document(json)._bson.get());
    } else {
      return BSON_APPEND_DOCUMENT(bson, key, Document(json)._bson.get());
    }
  }

  std::unique_ptr<bson_t, void (*)(bson_t*)> _bson;
};

}  // namespace

Json Parse(std::span<const uint8_t> data, Root root, Dates dates) {
  return Parser(data, dates).ParseContainer(data, root, 1);
}

Json ParseFor(std::span<const uint8_t> data, const ValueType& type) {
  // A holder is looked through, so its content decides how the root is read.
  if (type.Holder) return ParseFor(data, *type.Element);
  Json json = Parse(data, type.Kind == ValueKind::List ? Root::Array : Root::Document);
  // An array read as a document shows up with the member "0". An empty one cannot be told from an
  // empty object and passes. Maps are not checked, since "0" can be a real key there.
  if (type.Kind == ValueKind::Record && json.Find("0")) json.Fail("Expected an object, found an array");
  return json;
}

Bytes Dump(const Json& json) { return Document(json).ToBytes(); }

}  // namespace velmor::Bson
