/*
 * Builds loaders: closures that read nothing until a table runs them with its sink. FromJson and
 * FromPack walk their format, find each record's key and wrap the record in a function. RowMaker
 * then decides whether that function runs at once or on first read, and whether it makes a new row
 * or fills an existing one. Only an undelayed JSON load goes another way and takes the key from
 * the finished row.
 */
#include "data/tables/table_loaders.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/records/bson.h"
#include "core/records/json_helper.h"
#include "core/records/reflection.h"
#include "data/tables/table_pack.h"

namespace velmor {
namespace {

constexpr std::string_view kIdMember = "Id";

// The returned pointer shares ownership of the AnyValue but points at the row inside it, so the
// value lives as long as anyone holds the row.
UntypedRow ReadRow(const RecordType& type, const Json& record) {
  const auto owner = std::make_shared<AnyValue>(type);
  JsonHelper::ReadValue(record, owner->Get());
  return UntypedRow(owner, owner->Get().Data);
}

// Compares the field that a name resolves to, not the name itself, so any spelling FindField
// accepts counts as a mention.
bool Mentions(const Json& record, const RecordType& type, const Field& field) {
  return std::ranges::any_of(record.AsObject(),
                             [&](const Json::Member& member) { return type.FindField(member.first) == &field; });
}

// Populating resets what the record leaves out, so unmentioned members from partial tables are set
// aside first and copied back afterwards.
void FillRow(const RecordType& type, const Json& record, void* row) {
  std::vector<std::pair<const Field*, AnyValue>> kept;
  for (const Field& field : type.Fields()) {
    if (!field.PartialTableName.empty() && !Mentions(record, type, field))
      kept.emplace_back(&field, AnyValue(field.In(row)));
  }
  JsonHelper::PopulateValue(record, {&type, row});
  for (const auto& [field, value] : kept) CopyValue(field->In(row), value.Get());
}

// Turns records into load data, whichever format they come from.
template <class K>
struct RowMaker {
  TessaryLoadData<K> operator()(const K& key, std::function<Json()> readRecord) const {
    // At once, a lazy row under the patch is made and kept in its table, and the patch fills that very row. Later, the
    // patch is laid over the row as it is now, which a lazy one makes afresh for itself.
    if (Reference && !IsDelayed) Reference->TryGetValue(key);
    // TryGetFunc copies the entry's load data here, so a lazy row has to be resolved before this
    // point for the patch to reach the table's own object. Delayed patches of a lazy row stack:
    // the second holds the first one's loader, runs it and fills its own record over the result.
    auto make = [type = RowType, getRow = Reference ? Reference->TryGetFunc(key) : nullptr,
                 readRecord = std::move(readRecord)](const K&) {
      UntypedRow row = getRow ? getRow() : nullptr;
      // There is nothing to fill when this is no patch, when the key is new, or when the older
      // loader gave nothing. The record then becomes a fresh row.
      if (!row) return ReadRow(*type, readRecord());
      FillRow(*type, readRecord(), row.get());
      return row;
    };
    if (IsDelayed) return {.LazyLoader = std::move(make)};
    return {.Value = make(key)};
  }

  const RecordType* RowType;
  const ITessary<K>* Reference;  // Null unless patching.
  bool IsDelayed;
};

template <class K>
K ReadKey(const Json& record) {
  if (!record.IsObject()) record.Fail("A table's record must be an object");
  const Json* id = record.Find(kIdMember);
  if (!id) throw SerializationError(fmt::format("Id not found (Line:{})", record.Line()));
  return JsonHelper::FromJson<K>(*id);
}

template <class K>
TessaryLoader<K> FromJson(Json document, RowMaker<K> makeRow) {
  return [document = std::move(document), makeRow](const TessarySink<K>& sink) {
    for (const Json& record : document.AsArray()) {
      const K key = ReadKey<K>(record);
      // The record is captured by value, because a delayed row calls this after the loop, and
      // perhaps the loader itself, is gone.
      sink(key, makeRow(key, [record] { return record; }));
    }
  };
}

template <class K>
TessaryLoader<K> FromPack(Bytes pack, RowMaker<K> makeRow) {
  // The shared pointer lets all lazy rows hold one buffer instead of a copy each. The index is
  // read when the loader runs, so a malformed pack throws then, not when the loader is made.
  return [pack = std::make_shared<const Bytes>(std::move(pack)), makeRow](const TessarySink<K>& sink) {
    for (const PackEntry<K>& entry : ReadPackIndex<K>(*pack)) {
      // The record is a view into the pack, which a lazy row therefore keeps alive.
      sink(entry.Key, makeRow(entry.Key, [pack, record = entry.Record] {
             return Bson::Parse(record, Bson::Root::Document, Bson::Dates::Local);
           }));
    }
  };
}

}  // namespace

template <class K>
TessaryLoader<K> TessaryJsonLoader(const RecordType& rowType, Json document, bool delayedLoad) {
  // A delayed load has no row to ask yet, so the key has to come from the raw record.
  if (delayedLoad) return FromJson<K>(std::move(document), {&rowType, nullptr, true});

  // With the row at hand the key is its own `Id`, however the record spelt that.
  return [&rowType, document = std::move(document)](const TessarySink<K>& sink) {
    const Field* id = rowType.FindField(kIdMember);
    // The name is checked again so that a field FindField matched under another spelling is not
    // taken for the key.
    if (!id || id->Name != kIdMember) throw std::logic_error("Cannot get getter function.");
    for (const Json& record : document.AsArray()) {
      if (!record.IsObject()) record.Fail("A table's record must be an object");
      const UntypedRow row = ReadRow(rowType, record);
      sink(id->In(row.get()).As<K>(), {row});
    }
  };
}

template <class K>
TessaryLoader<K> TessaryBsonPackLoader(const RecordType& rowType, Bytes pack, bool delayedLoad) {
  return FromPack<K>(std::move(pack), {&rowType, nullptr, delayedLoad});
}

template <class K>
TessaryLoader<K> TessaryJsonPatchLoader(const ITessary<K>& referenceTable, Json patch, bool delayedLoad) {
  // The row type comes from the table itself, so patched and new rows are of the class its readers
  // cast to.
  return FromJson<K>(std::move(patch), {&referenceTable.ValueType(), &referenceTable, delayedLoad});
}

template <class K>
TessaryLoader<K> TessaryBsonPackPatchLoader(const ITessary<K>& referenceTable, Bytes pack, bool delayedLoad) {
  return FromPack<K>(std::move(pack), {&referenceTable.ValueType(), &referenceTable, delayedLoad});
}

// The templates are defined in this file only, so another key type needs its own four lines here
// to link.
template TessaryLoader<int> TessaryJsonLoader(const RecordType&, Json, bool);
template TessaryLoader<int> TessaryBsonPackLoader(const RecordType&, Bytes, bool);
template TessaryLoader<int> TessaryJsonPatchLoader(const ITessary<int>&, Json, bool);
template TessaryLoader<int> TessaryBsonPackPatchLoader(const ITessary<int>&, Bytes, bool);
template TessaryLoader<std::string> TessaryJsonLoader(const RecordType&, Json, bool);
template TessaryLoader<std::string> TessaryBsonPackLoader(const RecordType&, Bytes, bool);
template TessaryLoader<std::string> TessaryJsonPatchLoader(const ITessary<std::string>&, Json, bool);
template TessaryLoader<std::string> TessaryBsonPackPatchLoader(const ITessary<std::string>&, Bytes, bool);

}  // namespace velmor
