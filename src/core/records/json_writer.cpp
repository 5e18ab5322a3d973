// From records to a Json tree.
#include <fmt/format.h>

#include <algorithm>

#include "core/records/containers.h"
#include "core/records/integers.h"
#include "core/records/json_helper.h"
#include "core/records/reflection.h"

namespace velmor {
namespace {

// Walks a value by its type description. Write looks for a converter, WritePlain picks the form by
// kind, and the container writers call Write again for what they hold.
class JsonWriter {
 public:
  explicit JsonWriter(JsonWriteSettings settings) : _settings(settings) {}

  Json Write(ConstValueRef value, const Conversion* fieldConverter = nullptr) {
    const Conversion* converter = fieldConverter ? fieldConverter : value.Type->Converter;
    // A converter without ToJson leaves the value to the plain form, as the reader does for
    // FromJson.
    if (!converter || !converter->ToJson) return WritePlain(value);
    Json json;
    converter->ToJson(value.Data, json, _settings);
    return json;
  }

 private:
  Json WritePlain(ConstValueRef value) {
    switch (value.Type->Kind) {
      case ValueKind::Bool:
        return value.As<bool>();
      case ValueKind::UInt64:
        // LoadInteger gives signed bits, so the cast restores large values: -1 is written as
        // 18446744073709551615.
        return static_cast<uint64_t>(LoadInteger(value));
      case ValueKind::Float:
        return value.As<float>();
      case ValueKind::Double:
        return value.As<double>();
      case ValueKind::Enum:
        return WriteEnum(value.Type->Enum(), LoadInteger(value));
      case ValueKind::String:
        return value.As<std::string>();
      case ValueKind::Bytes:
        return value.As<Bytes>();
      case ValueKind::DateTime:
        return value.As<DateTime>();
      case ValueKind::TimeSpan:
        return value.As<TimeSpan>().ToString();
      case ValueKind::Json:
        return value.As<Json>();
      case ValueKind::Custom:
        throw SerializationError("The value's converter cannot write JSON.");
      case ValueKind::Record:
        return WriteRecord(value);
      case ValueKind::Optional:
      case ValueKind::Pointer:
        return WriteHolder(value);
      case ValueKind::List:
        return WriteList(ListItems(value));
      case ValueKind::Map:
        return WriteMap(value);
      default:
        return LoadInteger(value);
    }
  }

  Json WriteEnum(const EnumTable& table, int64_t number) const {
    if (_settings.EnumsAsNumbers) return number;
    std::string name = table.Format(number);
    // When Format gives only the digits, the value is written as the number 7 and not as the
    // string "7".
    return name == std::to_string(number) ? Json(number) : Json(std::move(name));
  }

  Json WriteRecord(ConstValueRef record) {
    // Marks the record as open while its fields are written, so that IsLoop can recognise pointers
    // back to it.
    _writing.push_back(record);
    Json::Object members;
    for (const Field& field : record.Type->AsRecord().Fields()) {
      const ConstValueRef value = field.In(record.Data);
      // A looping field is left out even when defaults are to be written.
      if (field.Has(kFieldNoJson) || IsLoop(value)) continue;
      if (!_settings.WriteDefaults && IsDefaultField(record, field)) continue;
      members.emplace_back(field.Name, Write(value, field.Converter));
    }
    _writing.pop_back();
    return members;
  }

  Json WriteHolder(ConstValueRef holder) {
    const ConstValueRef held = holder.Type->Holder->Get(holder.Data);
    // Fields and list items that loop are skipped by their callers, so the loop test matters for
    // the rest, such as map values, which become null.
    if (!held || IsLoop(holder)) return {};
    Json json = Write(held);
    // The class is named only when it differs from the declared one, which the reader assumes for
    // a new record without "$type". The content must be an object; AsObject throws if a converter
    // wrote something else.
    if (held.Type != holder.Type->Element) {
      Json::Object& members = json.AsObject();
      members.emplace(members.begin(), "$type", fmt::format("{}, {}", held.Type->AsRecord().FullName(), kRecordModule));
    }
    return json;
  }

  Json WriteList(const ListItems& items) {
    Json::Array array;
    array.reserve(items.Count());
    for (size_t i = 0; i < items.Count(); ++i) {
      // Later items move up when one is left out: of three items with a loop in the middle, two
      // are written. An empty pointer is no loop and stays as null.
      if (!IsLoop(items[i])) array.push_back(Write(items[i]));
    }
    return array;
  }

  Json WriteMap(ConstValueRef map) {
    Json::Object members;
    // Keys become text because JSON member names are strings; ReadMap turns them back through the
    // key's type. Entries are written even when their value is a default.
    ForEachEntry(
        map, [&](ConstValueRef key, ConstValueRef value) { members.emplace_back(ValueToString(key), Write(value)); });
    return members;
  }

  // A pointer back to a record that is still being written is left out.
  bool IsLoop(ConstValueRef value) const {
    if (value.Type->Kind != ValueKind::Pointer) return false;
    const ConstValueRef held = value.Type->Holder->Get(value.Data);
    // Compares the type as well as the address, since a record and its first member can share an
    // address. A record reached twice without nesting is no loop and is written in full both
    // times.
    return std::ranges::any_of(_writing,
                               [&](ConstValueRef open) { return open.Data == held.Data && open.Type == held.Type; });
  }

  JsonWriteSettings _settings;
  // The records being written now, outermost first. An exception leaves entries behind, which does
  // no harm as WriteValue makes a new writer for each call.
  std::vector<ConstValueRef> _writing;
};

}  // namespace

Json JsonHelper::WriteValue(ConstValueRef value, JsonWriteSettings settings) {
  return JsonWriter(settings).Write(value);
}

}  // namespace velmor
