/*
 * Copies, compares and resets type-erased values by reading their ValueType tables. Comparison and
 * copying use the type's own Equal or Assign where it has one, and otherwise recurse by kind
 * through fields, list items, map entries or held values. Resetting and the default checks build
 * on both, taking a field's declared default from the record's prototype. Lists, maps and holders
 * copied without Assign are destructed and constructed anew first, so old contents never mix with
 * the copy.
 */
#include "core/records/reflection.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/records/containers.h"
#include "core/records/scratch_value.h"

namespace velmor {
namespace {

// The guard frees the raw memory if Construct throws. Afterwards the caller owns both the object
// and its memory.
void* NewValue(const ValueType& type) {
  if (!type.Construct) throw SerializationError(fmt::format("Could not create an instance of {}.", TypeName(type)));
  std::unique_ptr<void, void (*)(void*)> memory(::operator new(type.Size), ::operator delete);
  type.Construct(memory.get());
  return memory.release();
}

// The address stays the same, so the slot can be refilled in place. The type must have Construct
// and Destruct.
void Reconstruct(ValueRef value) {
  value.Type->Destruct(value.Data);
  value.Type->Construct(value.Data);
}

ConstValueRef Held(ConstValueRef holder) { return holder.Type->Holder->Get(holder.Data); }

// A std::array has no clear(), so its ListOps carry no Append; that is the mark of a fixed size.
bool IsFixedList(const ValueType& type) { return type.Kind == ValueKind::List && !type.List->Append; }

bool ListsEqual(const ListItems& a, const ListItems& b) {
  if (a.Count() != b.Count()) return false;
  for (size_t i = 0; i < a.Count(); ++i) {
    if (!ValuesEqual(a[i], b[i])) return false;
  }
  return true;
}

// The order of the entries does not count.
bool MapsEqual(ConstValueRef a, ConstValueRef b) {
  const MapOps& ops = *a.Type->Map;
  // With equal counts, finding each key of one map in the other proves that both have the same
  // keys.
  bool equal = ops.Count(a.Data) == ops.Count(b.Data);
  ForEachEntry(a, [&](ConstValueRef key, ConstValueRef value) {
    // Find gives null for a missing key, and an absent value never equals a present one.
    equal = equal && ValuesEqual(value, {value.Type, ops.Find(b.Data, key.Data)});
  });
  return equal;
}

void CopyHolder(ValueRef to, ConstValueRef from) {
  Reconstruct(to);
  const ConstValueRef held = Held(from);
  if (!held) return;
  // A pointer gets a record of the source's actual class, which may derive from the declared
  // element. An absent source has already left the slot empty.
  CopyValue(to.Type->Kind == ValueKind::Pointer ? EmplaceRecord(to, held.Type->AsRecord()) : HeldForWriting(to), held);
}

void CopyList(ValueRef to, const ListItems& items) {
  Reconstruct(to);
  for (size_t i = 0; i < items.Count(); ++i) CopyValue(ItemToFill(to, i), items[i]);
}

void CopyMap(ValueRef to, ConstValueRef from) {
  Reconstruct(to);
  ForEachEntry(from, [&](ConstValueRef key, ConstValueRef value) {
    bool isNew = false;
    CopyValue({value.Type, to.Type->Map->Insert(to.Data, key.Data, isNew)}, value);
  });
}

ConstValueRef DeclaredDefault(const ValueType& record, const Field& field) {
  const void* prototype = field.Has(kFieldDefault) ? record.AsRecord().Prototype() : nullptr;
  return prototype ? field.In(prototype) : ConstValueRef{};
}

ValueRef Mutable(ConstValueRef value) { return {value.Type, const_cast<void*>(value.Data)}; }

}  // namespace

bool ValuesEqual(ConstValueRef a, ConstValueRef b) {
  if (!a || !b) return !a && !b;
  // Types are compared by address. Held records report their actual class, so two different
  // subclasses are unequal even if their fields agree.
  if (a.Type != b.Type) return false;
  if (a.Type->Equal) return a.Type->Equal(a.Data, b.Data);
  switch (a.Type->Kind) {
    case ValueKind::Record:
      return std::ranges::all_of(a.Type->AsRecord().Fields(),
                                 [&](const Field& field) { return ValuesEqual(field.In(a.Data), field.In(b.Data)); });
    case ValueKind::List:
      return ListsEqual(ListItems(a), ListItems(b));
    case ValueKind::Map:
      return MapsEqual(a, b);
    default:
      // Optionals and pointers arrive here, so even shared pointers compare by content, not by
      // address.
      return ValuesEqual(Held(a), Held(b));
  }
}

ConstValueRef FindField(ConstValueRef record, std::string_view name) {
  const Field* field = record.Type->Kind == ValueKind::Record ? record.Type->AsRecord().FindField(name) : nullptr;
  return field ? field->In(record.Data) : ConstValueRef{};
}

ValueRef FindField(ValueRef record, std::string_view name) { return Mutable(FindField(ConstValueRef(record), name)); }

ConstValueRef GetField(ConstValueRef record, std::string_view name) {
  const ConstValueRef field = FindField(record, name);
  if (!field) throw std::out_of_range(fmt::format("{} has no field '{}'.", TypeName(*record.Type), name));
  return field;
}

ValueRef GetField(ValueRef record, std::string_view name) { return Mutable(GetField(ConstValueRef(record), name)); }

void CopyValue(ValueRef to, ConstValueRef from) {
  if (to.Type != from.Type) ThrowTypeMismatch(*from.Type, *to.Type);
  // Without this, copying a list, map or holder onto itself would destroy the source in
  // Reconstruct before reading it.
  if (to.Data == from.Data) return;
  if (to.Type->Assign) return to.Type->Assign(to.Data, from.Data);
  switch (to.Type->Kind) {
    case ValueKind::Record:
      for (const Field& field : to.Type->AsRecord().Fields()) CopyValue(field.In(to.Data), field.In(from.Data));
      return;
    case ValueKind::List:
      return CopyList(to, ListItems(from));
    case ValueKind::Map:
      return CopyMap(to, from);
    default:
      return CopyHolder(to, from);
  }
}

void ResetValue(ValueRef value) {
  if (value.Type->Kind == ValueKind::Record) {
    for (const Field& field : value.Type->AsRecord().Fields()) {
      // Fields outside JSON keep their values, and IsDefaultValue skips them too, so a record
      // still counts as default after a reset.
      if (!field.Has(kFieldNoJson)) ResetField(value, field);
    }
  } else if (IsFixedList(*value.Type)) {
    for (size_t i = 0; i < ListItems(value).Count(); ++i) ResetValue(ItemToFill(value, i));
  } else if (value.Type->Assign) {
    value.Type->Assign(value.Data, ScratchValue(*value.Type).Data());
  } else {
    Reconstruct(value);
  }
}

bool IsDefaultValue(ConstValueRef value) {
  switch (value.Type->Kind) {
    case ValueKind::Record:
      return std::ranges::all_of(value.Type->AsRecord().Fields(), [&](const Field& field) {
        return field.Has(kFieldNoJson) || IsDefaultField(value, field);
      });
    case ValueKind::List: {
      const ListItems items(value);
      for (size_t i = 0; i < items.Count(); ++i) {
        // A growable list is default only when empty, so a vector holding one 0 is not. An array
        // of zeros is, because its size cannot change.
        if (!IsFixedList(*value.Type) || !IsDefaultValue(items[i])) return false;
      }
      return true;
    }
    default:
      return ValuesEqual(value, ScratchValue(*value.Type).Get());
  }
}

void ResetField(ValueRef record, const Field& field) {
  if (const ConstValueRef declared = DeclaredDefault(*record.Type, field)) {
    CopyValue(field.In(record.Data), declared);
  } else {
    ResetValue(field.In(record.Data));
  }
}

bool IsDefaultField(ConstValueRef record, const Field& field) {
  const ConstValueRef declared = DeclaredDefault(*record.Type, field);
  return declared ? ValuesEqual(field.In(record.Data), declared) : IsDefaultValue(field.In(record.Data));
}

ValueRef EmplaceRecord(ValueRef pointer, const RecordType& type) {
  const RecordType& element = pointer.Type->Element->AsRecord();
  // Checked before anything is allocated or replaced, so a mismatch leaves the slot as it was.
  if (!type.DerivesFrom(element)) ThrowTypeMismatch(type, element);
  void* record = NewValue(type);
  // The slot stores the address of its element part, which may lie inside the record, while the
  // result refers to the record's start. The pointer now owns the record, and its former one is
  // released.
  pointer.Type->Holder->Adopt(pointer.Data, static_cast<std::byte*>(record) + type.OffsetOfBase(element));
  return {&type, record};
}

ValueRef HeldForWriting(ValueRef holder) {
  const HolderOps& ops = *holder.Type->Holder;
  const ConstValueRef held = Held(holder);
  if (held && !ops.IsShared) return Mutable(held);
  if (ops.Emplace) return {holder.Type->Element, ops.Emplace(holder.Data)};
  if (!held) return EmplaceRecord(holder, holder.Type->Element->AsRecord());

  // The copy must come first: EmplaceRecord resets the holder, which may have been the last owner
  // of the held record. Other owners keep the old one unchanged.
  const AnyValue original(held);
  const ValueRef copy = EmplaceRecord(holder, held.Type->AsRecord());
  CopyValue(copy, original.Get());
  return copy;
}

AnyValue::AnyValue(const ValueType& type) : _value{&type, NewValue(type)} {}

// Delegating matters: if CopyValue throws, the object already counts as constructed, so the
// destructor frees the new value.
AnyValue::AnyValue(ConstValueRef value) : AnyValue(value ? AnyValue(*value.Type) : AnyValue()) {
  if (value) CopyValue(_value, value);
}

AnyValue::~AnyValue() {
  if (!_value) return;
  _value.Type->Destruct(_value.Data);
  ::operator delete(_value.Data);
}

}  // namespace velmor
