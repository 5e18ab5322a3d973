/*
 * Builds an enum's table of names and values, and converts between the two. The constructor runs
 * the member list as variable declarations, whose probes append their values through the
 * thread-local `probed`, then pairs those values by position with the names cut from the list's
 * text. Those names are views, so that text must outlive the table.
 */
#include "core/records/enum_table.h"

#include <algorithm>
#include <cassert>
#include <map>

#include "core/text/strings.h"

namespace velmor {
namespace {

// Where the probes of the enum being described leave their values.
thread_local std::vector<EnumMember>* probed = nullptr;

}  // namespace

// An enumerator without a value follows the previous one: `None, Gold, Gem, Rune = 11` gives 0, 1,
// 2, 11.
EnumTable::Probe::Probe() : Probe(probed->empty() ? 0 : probed->back().Value + 1) {}

EnumTable::Probe::Probe(int64_t value) : _value(value) { probed->push_back({.Value = value}); }

EnumTable::EnumTable(std::string_view name, bool isFlags, std::string_view memberList, void (*probeMembers)())
    : _name(name), _isFlags(isFlags) {
  probed = &_members;
  probeMembers();
  probed = nullptr;

  const std::vector<std::string_view> declarations = Split(memberList, ',');
  assert(declarations.size() == _members.size() && "an enumerator's value may not contain a comma");
  for (size_t i = 0; EnumMember & member : _members) {
    member.Name = Trim(SplitOnce(declarations[i++], '=').first);
    // Values 0, 1, 2 and 11 give the mask 0x807.
    if (member.Value >= 0 && member.Value < 64) _smallValues |= uint64_t{1} << member.Value;
  }
}

const EnumMember* EnumTable::Find(int64_t value) const {
  const auto found = std::ranges::find(_members, value, &EnumMember::Value);
  return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::Format(int64_t value) const {
  if (const EnumMember* member = Find(value)) return std::string(member->Name);
  if (!_isFlags || value == 0) return std::to_string(value);

  // Taking the largest first lets a composite member stand for its parts.
  std::map<uint64_t, std::string_view, std::greater<>> largestFirst;
  // For equal values `emplace` keeps the name declared first.
  for (const EnumMember& member : _members) largestFirst.emplace(member.Value, member.Name);
  std::vector<std::string> names;
  auto rest = static_cast<uint64_t>(value);
  for (const auto& [bits, name] : largestFirst) {
    // With A = 1, B = 2, AB = 3 and C = 4, the value 7 takes C, then AB, and prints "AB, C". A
    // zero member would match everything, so it is skipped.
    if (bits == 0 || (rest & bits) != bits) continue;
    rest &= ~bits;
    names.emplace(names.begin(), name);
  }
  // One unnamed bit turns the whole value into a number, not just the remainder.
  return rest == 0 ? Join(names, ", ") : std::to_string(value);
}

std::optional<int64_t> EnumTable::Parse(std::string_view text) const {
  int64_t value = 0;
  const std::vector<std::string_view> pieces = Split(text, ',');
  if (pieces.size() > 1 && !_isFlags) return std::nullopt;
  for (const std::string_view piece : pieces) {
    const std::optional<int64_t> part = ParseOne(Trim(piece));
    if (!part) return std::nullopt;
    value |= *part;
  }
  return value;
}

std::optional<int64_t> EnumTable::ParseOne(std::string_view text) const {
  auto found = std::ranges::find(_members, text, &EnumMember::Name);
  if (found == _members.end()) {
    found =
        std::ranges::find_if(_members, [&](const EnumMember& member) { return EqualsIgnoreCase(member.Name, text); });
  }
  // A number is accepted even if no member has it; callers that care must check `IsDefined`.
  return found == _members.end() ? ParseNumber<int64_t>(text) : found->Value;
}

}  // namespace velmor
