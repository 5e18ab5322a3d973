/*
 * Answers questions about record classes: their complete field table, default prototype, place in
 * the hierarchy and envelope number. BuildLayout joins inherited and own fields into one table,
 * with offsets from the start of the class asked about, and then numbers them. The hierarchy
 * queries read only Base, Subtypes and base offsets, so BuildLayout can use them before a layout
 * exists.
 */
#include "core/records/value_type.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/records/containers.h"
#include "core/records/reflection.h"
#include "core/text/strings.h"

namespace velmor {
namespace {

struct Layout {
  std::vector<Field> Fields;
  AnyValue Prototype;
};

// Appends the fields that `type` and its bases declare, leaving out those of `stop` and above.
void CollectFields(const RecordType& type, const RecordType* stop, size_t offset, std::vector<Field>& fields) {
  if (&type == stop) return;
  // Base fields come first and offsets add up: a field at 4 in a base that starts at 8 ends up at
  // 12.
  if (type.Base) CollectFields(*type.Base, stop, offset + type.BaseOffset(), fields);
  for (Field field : type.OwnFields) {
    field.Offset += static_cast<uint32_t>(offset);
    fields.push_back(field);
  }
}

void NumberFields(std::span<Field> fields) {
  uint16_t number = 0;
  for (Field& field : fields) {
    if (field.Has(kFieldNoWire)) continue;
    // Continues from the previous number: declared numbers 0, 5, 0 become 1, 5, 6. Fields kept off
    // the wire use up none.
    if (field.WireNumber == 0) field.WireNumber = number + 1;
    number = field.WireNumber;
  }
}

Layout BuildLayout(const RecordType& type) {
  Layout layout;
  // Inside an envelope the numbering starts afresh after the root's fields.
  const RecordType* root = type.EnvelopeNumber() != 0 ? type.SubtypeRoot() : nullptr;
  if (root) CollectFields(*root, nullptr, type.OffsetOfBase(*root), layout.Fields);
  // Zero when there is no envelope, so all fields are numbered in one run. With two root fields
  // and three others, the numbers are 1, 2 and then 1, 2, 3.
  const size_t rootCount = layout.Fields.size();
  CollectFields(type, root, 0, layout.Fields);
  NumberFields(std::span(layout.Fields).first(rootCount));
  NumberFields(std::span(layout.Fields).subspan(rootCount));

  const bool hasDefaults =
      std::ranges::any_of(layout.Fields, [](const Field& field) { return field.Has(kFieldDefault); });
  if (hasDefaults && type.Construct) layout.Prototype = AnyValue(type);
  return layout;
}

// Fields, Prototype and FindField hand out addresses inside this layout, so it must not change
// once built.
const Layout& LayoutOf(const RecordType& type) {
  return Cached<Layout>(type.LayoutCache, [&] { return BuildLayout(type); });
}

}  // namespace

void ThrowTypeMismatch(const ValueType& held, const ValueType& wanted) {
  throw std::invalid_argument(fmt::format("Invalid cast from {} to {}.", TypeName(held), TypeName(wanted)));
}

std::string RecordType::FullName() const { return fmt::format("{}.{}", Namespace, Name); }

std::span<const Field> RecordType::Fields() const { return LayoutOf(*this).Fields; }

const void* RecordType::Prototype() const { return LayoutOf(*this).Prototype.Get().Data; }

const Field* RecordType::FindField(std::string_view name) const {
  const std::span<const Field> fields = Fields();
  // An exact match goes first, so names differing only in case stay distinct.
  auto found = std::ranges::find(fields, name, &Field::Name);
  if (found == fields.end()) {
    found = std::ranges::find_if(fields, [&](const Field& field) { return EqualsIgnoreCase(field.Name, name); });
  }
  return found == fields.end() ? nullptr : &*found;
}

bool RecordType::DerivesFrom(const RecordType& base) const {
  return this == &base || (Base && Base->DerivesFrom(base));
}

// The argument must be this class or one of its bases, as DerivesFrom tests; the walk up does not
// check for running out of bases.
size_t RecordType::OffsetOfBase(const RecordType& base) const {
  return this == &base ? 0 : BaseOffset() + Base->OffsetOfBase(base);
}

const RecordType* RecordType::SubtypeRoot() const { return Subtypes ? this : Base ? Base->SubtypeRoot() : nullptr; }

// Zero means no envelope: either no class up the chain lists subtypes, or the list does not name
// this very class.
uint16_t RecordType::EnvelopeNumber() const {
  const RecordType* root = SubtypeRoot();
  if (!root) return 0;
  const auto found = std::ranges::find(*root->Subtypes, this, &Subtype::Type);
  return found == root->Subtypes->end() ? 0 : found->WireNumber;
}

const RecordType* RecordType::FindSubtype(std::string_view name) const {
  if (name == Name) return this;
  const RecordType* root = SubtypeRoot();
  if (!root) return nullptr;
  for (const Subtype& subtype : *root->Subtypes) {
    // The list covers the root's whole family, so a sibling's name is refused.
    if (subtype.Type->Name == name && subtype.Type->DerivesFrom(*this)) return subtype.Type;
  }
  return nullptr;
}

}  // namespace velmor
