/*
 * Converts a dictionary's change set to text, JSON and protobuf messages, reads the last two back,
 * and decides what two successive changes of one key amount to. The writers walk Changes(), which
 * the typed subclass builds from its map. The readers parse each key and value into scratch
 * storage of the subclass's types and hand them over as untyped pointers. Changes from JSON are
 * merged with those already held, whereas changes from the wire are only stored, and a key that
 * already has an entry is refused.
 */
#include "tracking/dictionary_tracker.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/records/reflection.h"
#include "core/records/scratch_value.h"
#include "core/records/wire/wire_reader.h"
#include "core/records/wire/wire_writer.h"
#include "tracking/trackable_dictionary.h"

namespace velmor {
namespace {

using enum TrackableDictionaryOperation;

constexpr Logger kLog("Tracking");

constexpr uint32_t kChangeListField = 1;
constexpr uint32_t kOperationField = 1;
constexpr uint32_t kKeyField = 2;
constexpr uint32_t kNewValueField = 3;

// The signs of Add, Remove and Modify, in the text and JSON forms.
constexpr std::string_view kSigns = "+-=";

// Add is 1 in the enum and '+' is at index 0, hence the minus one. None has no sign and would wrap
// to a huge index, so callers check HasSign first.
char SignOf(TrackableDictionaryOperation operation) { return kSigns[static_cast<size_t>(operation) - 1]; }

bool HasSign(TrackableDictionaryOperation operation) { return operation >= Add && operation <= Modify; }

bool StoresValue(TrackableDictionaryOperation operation) { return operation == Add || operation == Modify; }

// A whole record would drown the line: it prints as its full name, "GameCommon.Model.UserTeam".
std::string Brief(ConstValueRef value) {
  return value.Type->Kind == ValueKind::Record ? value.Type->AsRecord().FullName() : ValueToString(value);
}

}  // namespace

void ThrowMissingKey(ConstValueRef key) {
  throw std::out_of_range(fmt::format("The given key '{}' was not present in the dictionary.", ValueToString(key)));
}

void ThrowChangedWhileWalked() { throw std::logic_error("The dictionary was changed while it was being walked."); }

void ThrowDuplicateKey(ConstValueRef key) {
  throw std::invalid_argument(fmt::format("An item with the key '{}' has already been added.", ValueToString(key)));
}

// Add then Remove cancels to None, because the key was absent before and is absent again. Remove
// then Add becomes Modify, because the key existed all along as seen from outside. Add then Modify
// stays Add, and Modify then Remove is Remove. The caller keeps the first old value itself; only
// the kind is decided here.
auto IDictionaryTracker::Merge(Operation stored, Operation reported) -> Operation {
  if (stored == Add && reported == Add) throw std::logic_error("Add after add is impossbile.");
  if (stored == Remove && reported == Remove) throw std::logic_error("Remove after remove is impossbile.");
  if (stored == Remove && reported == Modify) throw std::logic_error("Modify after remove is impossible.");
  if (stored == Add) return reported == Remove ? None : Add;
  return reported == Remove ? Remove : Modify;
}

auto IDictionaryTracker::Inverse(Operation operation) -> Operation {
  // Modify and None are their own inverses; swapping the old and new values is left to the caller.
  return operation == Add ? Remove : operation == Remove ? Add : operation;
}

std::string IDictionaryTracker::ToString() const {
  std::vector<std::string> items;
  for (const ChangeView& change : Changes()) {
    std::string& item = items.emplace_back();
    // A change without a sign still leaves its empty item in the list.
    if (!HasSign(change.Kind)) continue;
    // For key 5, adding 3 gives "+5:3", removing 3 gives "-5:3", and changing 1 to 2 gives
    // "=5:1->2".
    item = fmt::format("{}{}:{}", SignOf(change.Kind), Brief(change.Key),
                       Brief(change.Kind == Add ? change.NewValue : change.OldValue));
    if (change.Kind == Modify) item += "->" + Brief(change.NewValue);
  }
  return InBraces(items);
}

Json IDictionaryTracker::ToJson(const JsonWriteSettings& settings) const {
  Json::Object members;
  for (const ChangeView& change : Changes()) {
    if (!HasSign(change.Kind)) continue;
    // The sign and key make up the member's name, such as "+7". A Remove needs no value, so 0
    // fills the place and the reader ignores it. Old values are not written.
    members.emplace_back(SignOf(change.Kind) + ValueToString(change.Key),
                         change.Kind == Remove ? Json(0) : JsonHelper::WriteValue(change.NewValue, settings));
  }
  return members;
}

void IDictionaryTracker::ReadJson(const Json& json, const JsonReadSettings& settings) {
  if (!json.IsObject()) return;
  for (const auto& [name, value] : json.AsObject()) ReadJsonMember(name, value, settings);
}

void IDictionaryTracker::ReadJsonMember(std::string_view name, const Json& json, const JsonReadSettings& settings) {
  const size_t sign = name.empty() ? kSigns.npos : kSigns.find(name[0]);
  if (sign == kSigns.npos) json.Fail(fmt::format("The change '{}' does not start with one of {}", name, kSigns));
  // For "-7" the sign is found at index 1, which gives 2, Remove, and leaves "7" as the key's
  // text.
  const auto operation = static_cast<Operation>(sign + 1);

  Json keyText(name.substr(1));
  keyText.SetLine(json.Line());
  const ScratchValue key(KeyType());
  JsonHelper::ReadValue(keyText, key.Get());
  const ScratchValue value(ElementType());
  if (StoresValue(operation)) JsonHelper::ReadValue(json, value.Get(), settings);
  try {
    TrackReceived(operation, key.Data(), value.Data());
  } catch (const std::logic_error& refusal) {
    // The refusal keeps its own words, as when the same reports come from a dictionary.
    throw SerializationError(refusal.what());
  }
}

void IDictionaryTracker::WriteMessage(Protobuf::Writer& writer) const {
  for (const ChangeView& change : Changes()) {
    writer.WriteMessage(kChangeListField, [&] {
      writer.WriteField(kOperationField, ValueOf(change.Kind), Protobuf::Presence::Always);
      // Written even when it is a default such as an empty string, since the reader rejects a
      // string-keyed change that has no key.
      writer.WriteField(kKeyField, change.Key, Protobuf::Presence::Always);
      // A Remove leaves the field out for records, but for other element types it still passes its
      // new value to the writer.
      if (StoresValue(change.Kind) || change.NewValue.Type->Kind != ValueKind::Record) {
        writer.WriteField(kNewValueField, change.NewValue);
      }
    });
  }
}

void IDictionaryTracker::ReadMessage(Protobuf::Reader& reader) {
  // What is held already goes on with the changes read, and like them it no longer knows its old values.
  ForgetOldValues();
  while (const uint32_t number = reader.NextField()) {
    number == kChangeListField ? reader.ReadMessage([&] { ReadChange(reader); }) : reader.SkipField();
  }
}

void IDictionaryTracker::ReadChange(Protobuf::Reader& reader) {
  Operation operation = None;
  // The fields may come in any order, so the whole change is gathered before anything is stored.
  const ScratchValue key(KeyType());
  const ScratchValue value(ElementType());
  bool hasKey = false;
  bool hasValue = false;
  while (const uint32_t number = reader.NextField()) {
    if (number == kOperationField) {
      reader.ReadField(ValueOf(operation));
    } else if (number == kKeyField) {
      reader.ReadField(key.Get());
      hasKey = true;
    } else if (number == kNewValueField) {
      reader.ReadField(value.Get());
      hasValue = true;
    } else {
      reader.SkipField();
    }
  }
  // For other key types a missing key is accepted and the scratch key is used as it was created.
  if (!hasKey && KeyType().Kind == ValueKind::String) reader.Fail("A change has no key");
  // There is no record to store, and inventing a blank one would give the player a card or a chest that is not there.
  if (!hasValue && StoresValue(operation) && ElementType().Kind == ValueKind::Record) {
    kLog.Warn("Dropped the change of {}, which has no {}", ValueToString(key.Get()), TypeName(ElementType()));
    // The None entry is still stored below, so it occupies its key: a second change of that key in
    // the message fails.
    operation = None;
  }
  // Entries held before this read count too, because ReadMessage does not clear the map.
  if (!StoreReceived(operation, key.Data(), value.Data())) {
    reader.Fail(fmt::format("The key {} occurs twice", ValueToString(key.Get())));
  }
}

}  // namespace velmor
