// From a Json tree to records.
#include <fmt/format.h>

#include "core/io/bytes.h"
#include "core/records/containers.h"
#include "core/records/integers.h"
#include "core/records/json_helper.h"
#include "core/records/reflection.h"
#include "core/records/scratch_value.h"
#include "core/text/strings.h"

namespace velmor {
namespace {

// Unwraps a parse result or fails with the line of `json`. The message quotes `json.AsString()`,
// so `json` must hold a string.
template <class T>
T OrFail(const Json& json, std::optional<T> parsed, std::string_view wanted) {
  if (!parsed) json.Fail(fmt::format("'{}' is not a valid {}", json.AsString(), wanted));
  return *std::move(parsed);
}

// BSON has no unsigned numbers, so a negative one stands for its bit pattern.
int64_t ReadUnsignedBits(const Json& json) {
  // A number too large for int64 keeps its bits: 18446744073709551615 becomes -1, and the unsigned
  // target gets the same 64 bits back.
  if (const auto* large = std::get_if<uint64_t>(&json.Value())) return static_cast<int64_t>(*large);
  if (!json.IsString()) return json.AsInt64();
  return static_cast<int64_t>(OrFail(json, ParseNumber<uint64_t>(json.AsString()), "uint64"));
}

void ReadInteger(const Json& json, ValueRef target) {
  int64_t number = 0;
  // An enum may come as a name or as a number. Only text goes through the table; a number takes
  // the integer path below.
  if (target.Type->Kind == ValueKind::Enum && json.IsString()) {
    const EnumTable& table = target.Type->Enum();
    number = OrFail(json, table.Parse(json.AsString()), table.Name());
  } else {
    number = StorageKind(*target.Type) == ValueKind::UInt64 ? ReadUnsignedBits(json) : json.AsInt64();
  }
  // StoreInteger refuses a number that the target's type cannot hold, so it is reported and not
  // cut short.
  if (!StoreInteger(target, number))
    json.Fail(fmt::format("{} is out of range for {}", number, TypeName(*target.Type)));
}

// A scalar of another kind becomes its text: 5 gives "5", true gives "true", and a BSON date gives
// its ISO form. Null, arrays and objects fail in AsString.
std::string ReadString(const Json& json) {
  if (const auto* date = std::get_if<DateTime>(&json.Value())) return date->ToIsoString();
  return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

Bytes DecodeBase64(const Json& json) {
  const std::string& text = json.AsString();
  // The decoder's exception knows nothing of the document, so it is raised again through Fail,
  // which adds the line.
  try {
    return FromBase64(text);
  } catch (const std::exception& error) {
    json.Fail(error.what());
  }
}

// Takes BSON binary, an array of numbers or a Base64 string. Array items pass through ReadInteger,
// so one that does not fit a byte fails with its own line.
Bytes ReadBytes(const Json& json) {
  if (const auto* bytes = std::get_if<Bytes>(&json.Value())) return *bytes;
  if (!json.IsArray()) return DecodeBase64(json);
  Bytes bytes;
  for (const Json& item : json.AsArray()) ReadInteger(item, ValueOf(bytes.emplace_back()));
  return bytes;
}

DateTime ReadDateTime(const Json& json) {
  if (const auto* date = std::get_if<DateTime>(&json.Value())) return *date;
  return OrFail(json, DateTime::ParseIso(json.AsString()), "date");
}

// Kinds from Record onwards are matched by their order in ValueKind, so a kind added after Record
// accepts null as well. Null for any other kind goes on to that kind's reader.
bool AcceptsNull(ValueKind kind) {
  return kind == ValueKind::String || kind == ValueKind::Bytes || kind == ValueKind::Json || kind >= ValueKind::Record;
}

// The class that "$type" names among those a slot may hold; null when there is no "$type". A bare name is the class's
// own; a dotted one must also name its namespace (or the one it had in earlier builds), so that a misspelt one is
// reported. The module plays no part: files from other writers name their own.
const RecordType* NamedType(const Json& object, const RecordType& slot) {
  const Json* member = object.Find("$type");
  if (!member) return nullptr;
  // For "A.B.Sword, velmor" the full name is "A.B.Sword" and the module "velmor". The last point
  // then parts the class "Sword" from the namespace "A.B".
  const auto [fullName, module] = SplitOnce(member->AsString(), ',');
  const std::string_view typeName = Trim(fullName);
  const size_t point = typeName.rfind('.');
  const RecordType* type = slot.FindSubtype(point == std::string_view::npos ? typeName : typeName.substr(point + 1));
  if (type && (point == std::string_view::npos || type->IsNamespace(typeName.substr(0, point)))) return type;
  // The module only selects the wording of the error.
  if (module.empty()) member->Fail(fmt::format("Type specified in JSON '{}' was not resolved", fullName));
  member->Fail(fmt::format("Could not find type '{}' in assembly '{}'", fullName, Trim(module)));
}

// Walks the tree and the target's type description together. Read picks the reader for a kind, and
// the container readers come back to it through ReadChild, which keeps the path.
class JsonReader {
 public:
  explicit JsonReader(JsonReadSettings settings) : _settings(settings) {}

  // Adds to an error the path of the value at which it arose.
  void ReadRoot(const Json& json, ValueRef target) {
    try {
      Read(json, target);
    } catch (const SerializationError& error) {
      // An error at the root has no path to add, so it passes on unchanged.
      if (_path.empty()) throw;
      throw SerializationError(fmt::format("{} Path '{}'.", error.what(), PathText()));
    }
  }

 private:
  using Step = std::variant<std::string_view, size_t>;

  void Read(const Json& json, ValueRef target, const Conversion* fieldConverter = nullptr) {
    // A field's own converter goes before its type's. One without FromJson leaves the value to the
    // plain readers.
    const Conversion* converter = fieldConverter ? fieldConverter : target.Type->Converter;
    if (converter && converter->FromJson) return converter->FromJson(json, target.Data, _settings);
    // Comes after the converter, which therefore sees null itself and may give it a meaning.
    if (json.IsNull() && AcceptsNull(target.Type->Kind)) return ResetValue(target);
    switch (target.Type->Kind) {
      case ValueKind::Record:
        // A record held by value cannot change its class, so the result is not used. The call is
        // there to report a "$type" that does not resolve.
        NamedType(json, target.Type->AsRecord());
        return ReadRecord(json, target);
      case ValueKind::Optional:
        return Read(json, HeldForWriting(target));
      case ValueKind::Pointer:
        return ReadPointer(json, target);
      case ValueKind::List:
        return ReadList(json, target);
      case ValueKind::Map:
        return ReadMap(json, target);
      default:
        return ReadLeaf(json, target);
    }
  }

  static void ReadLeaf(const Json& json, ValueRef target) {
    switch (target.Type->Kind) {
      case ValueKind::Bool:
        target.As<bool>() = json.AsBool();
        break;
      case ValueKind::Float:
        target.As<float>() = json.AsFloat();
        break;
      case ValueKind::Double:
        target.As<double>() = json.AsDouble();
        break;
      case ValueKind::String:
        target.As<std::string>() = ReadString(json);
        break;
      case ValueKind::Bytes:
        target.As<Bytes>() = ReadBytes(json);
        break;
      case ValueKind::DateTime:
        target.As<DateTime>() = ReadDateTime(json);
        break;
      case ValueKind::TimeSpan:
        target.As<TimeSpan>() = OrFail(json, TimeSpan::Parse(json.AsString()), "duration");
        break;
      case ValueKind::Json:
        target.As<Json>() = json;
        break;
      case ValueKind::Custom:
        json.Fail("The value's converter cannot read JSON");
      default:
        ReadInteger(json, target);
    }
  }

  // A failure leaves its step on the path, for ReadRoot to report.
  void ReadChild(Step step, const Json& json, ValueRef target, const Conversion* converter = nullptr) {
    _path.push_back(step);
    Read(json, target, converter);
    _path.pop_back();
  }

  void ReadRecord(const Json& json, ValueRef record) {
    const RecordType& type = record.Type->AsRecord();
    const std::span<const Field> fields = type.Fields();
    std::vector<bool> isMentioned(fields.size());
    for (const auto& [name, value] : json.AsObject()) {
      const Field* field = type.FindField(name);
      if (!field || field->Has(kFieldNoJson)) continue;
      // The index comes from the field's address, so FindField must return an element of Fields().
      isMentioned[field - fields.data()] = true;
      ReadChild(name, value, field->In(record.Data), field->Converter);
    }
    // Resetting comes last, when it is known which fields the document named. Fields that are
    // barred from JSON keep their value in either mode.
    if (!_settings.ResetUnmentioned) return;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!isMentioned[i] && !fields[i].Has(kFieldNoJson)) ResetField(record, fields[i]);
    }
  }

  void ReadPointer(const Json& json, ValueRef pointer) {
    const RecordType& slot = pointer.Type->Element->AsRecord();
    const RecordType* named = NamedType(json, slot);
    const ConstValueRef held = pointer.Type->Holder->Get(pointer.Data);
    // Without a "$type", or with that of the record already held, reading goes into that record,
    // so other pointers to it see the change. A different class needs a new record.
    if (held && (!named || named == held.Type)) return Read(json, HeldForWriting(pointer));
    const RecordType& type = named ? *named : slot;
    if (!type.Construct) json.Fail(fmt::format("{} is abstract, so the object needs a \"$type\"", type.Name));
    Read(json, EmplaceRecord(pointer, type));
  }

  void ReadList(const Json& json, ValueRef list) {
    const Json::Array& items = json.AsArray();
    // A list without Append has a fixed size. Three slots take two items, the third staying as
    // ResetValue left it, but four items fail before anything is changed.
    if (!list.Type->List->Append && items.size() > ListItems(list).Count()) {
      json.Fail(fmt::format("Expected at most {} elements, found {}", ListItems(list).Count(), items.size()));
    }
    ResetValue(list);
    for (size_t i = 0; i < items.size(); ++i) ReadChild(i, items[i], ItemToFill(list, i));
  }

  void ReadMap(const Json& json, ValueRef map) {
    for (const auto& [name, value] : json.AsObject()) {
      // Document keys are text, so the key is wrapped as a Json string and read like any value,
      // which lets maps have number or enum keys. It borrows the value's line for errors.
      Json keyText(name);
      keyText.SetLine(value.Line());
      const ScratchValue key(*map.Type->Key);
      Read(keyText, key.Get());
      bool isNew = false;
      const ValueRef entry{map.Type->Element, map.Type->Map->Insert(map.Data, key.Data(), isNew)};
      // An entry that was there already is overwritten with a fresh value first, so nothing of its
      // old content shows through. Entries that the document does not name stay.
      if (!isNew) CopyValue(entry, ScratchValue(*entry.Type).Get());
      ReadChild(name, value, entry);
    }
  }

  // The steps "items", 3 and "id" give `items[3].id`; a point is put only before a name that is
  // not first.
  std::string PathText() const {
    std::string text;
    for (const Step& step : _path) {
      if (const auto* name = std::get_if<std::string_view>(&step)) {
        text += fmt::format("{}{}", text.empty() ? "" : ".", *name);
      } else {
        text += fmt::format("[{}]", std::get<size_t>(step));
      }
    }
    return text;
  }

  JsonReadSettings _settings;
  // Names are views into the Json being read, which must outlive the reader's use of them.
  std::vector<Step> _path;
};

}  // namespace

void JsonHelper::ReadValue(const Json& json, ValueRef target, JsonReadSettings settings) {
  JsonReader(settings).ReadRoot(json, target);
}

}  // namespace velmor
