/*
 * Keeps a unit's buffs and debuffs in two lists, at most one entry per name, and tells
 * `Conditions` what was added or removed. Both kinds go through `Apply`, which refreshes a listed
 * entry or makes a new one, and leave through `Remove`, the one place that ends and reports a
 * listed entry. Buffs of the categories from `ShieldHp` on also have an amount in `_amounts`,
 * stored by name, which `Consume` draws down. Actions run by an entry can change these lists in
 * the middle of a call, which explains the copies and repeated searches.
 */
#include "battle/skills/status/buff_system.h"

#include <algorithm>

#include "battle/simulation/units/unit_object.h"
#include "battle/skills/skill_argument.h"
#include "battle/skills/status/buff_data.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("BuffSystem");

std::vector<StatusData> ScaleStatusChanges(const BuffData& entry, const UnitObject& actor, float power) {
  const BehaviourDescBuff& buff = *entry.Description;
  const float added = actor.CalculateStatusDataWithStatusFactors(0, buff.StatusChangeFactors);
  const float multiplier = power * static_cast<float>(entry.BuffActionMultiplier());
  std::vector<StatusData> changes = buff.StatusChangeDatas;
  // The result covers all stacks, not just the newest: a value of 5 with 3 added, at power 1.5 and
  // 2 stacks, gives 8 * 3 = 24.
  for (StatusData& change : changes) change.Value = (change.Value + added) * multiplier;
  return changes;
}

}  // namespace

BuffSystem::Entry BuffSystem::Find(const Entries& entries, std::string_view name) {
  const auto found =
      std::ranges::find_if(entries, [&](const Entry& entry) { return entry->Description->Name == name; });
  return found == entries.end() ? nullptr : *found;
}

BuffSystem::Entry BuffSystem::Apply(Entries& entries, const Description& description, const UnitObject& actor,
                                    SkillActionType actionType, int spellCardId, bool waitsOffTheField) {
  // Such a buff could never gain a stack, so it is turned away before an entry exists.
  if (description->MaximumStackCount < 1) {
    kLog.Error("The buff '{}' has no MaximumStackCount and is ignored.", description->Name);
    return nullptr;
  }

  // Must be read before `StackUp`, whose first action may kill the unit. Only a unit that was
  // already off the field, with `waitsOffTheField` set, may keep a new entry.
  const bool wasOffTheField = _target.IsDeadOrDespawned();
  Entry entry = Find(entries, description->Name);
  const bool isNew = !entry;
  if (isNew) entry = std::make_shared<BuffData>(_target, description, actionType, spellCardId);
  // A refresh takes the new description first, since `StackUp` reads its stacks, duration and
  // effects from it.
  entry->Description = description;
  entry->StackUp(actor);

  // A death during the first action has cleared the list without this entry being in it.
  if (isNew && _target.IsDeadOrDespawned() && !(waitsOffTheField && wasOffTheField)) entry->End();
  if (entry->IsEnded()) return nullptr;
  if (isNew) {
    // The first action may have added a buff of the same name while this one was not yet listed.
    // That entry gives way, which keeps names unique.
    Remove(entries, Find(entries, description->Name), true);
    entries.push_back(entry);
  }
  return entry;
}

void BuffSystem::AddBuff(const Description& buff, const UnitObject& actor, SkillActionType actionType, int spellCardId,
                         bool waitsOffTheField) {
  const Entry entry = Apply(_buffs, buff, actor, actionType, spellCardId, waitsOffTheField);
  if (!entry) return;

  const float power = GetSpellPower(actor, actionType);
  if (buff->Category >= BuffCategory::ShieldHp) AddAmount(*entry, actor, power);
  // Remembered because a later refresh may bring a description without status changes, while the
  // removal must name the one that had them.
  if (buff->Category == BuffCategory::Normal && !buff->StatusChangeDatas.empty()) entry->StatusSource = buff;
  _target.Conditions.OnBuffAdded(*buff, ScaleStatusChanges(*entry, actor, power));
}

void BuffSystem::AddDebuff(const Description& debuff, const UnitObject& actor, SkillActionType actionType,
                           int spellCardId) {
  const Entry entry = Apply(_debuffs, debuff, actor, actionType, spellCardId);
  if (!entry) return;

  if (!debuff->StatusChangeDatas.empty()) entry->StatusSource = debuff;
  _target.Conditions.OnDebuffAdded(*debuff, ScaleStatusChanges(*entry, actor, GetSpellPower(actor, actionType)));
}

bool BuffSystem::HasBuff(std::string_view name) const {
  const Entry entry = Find(_buffs, name);
  // A buff that is past its duration and only draining its stacks is still listed but counts as
  // absent.
  return entry && entry->Active();
}

bool BuffSystem::HasDebuff(std::string_view name) const {
  const Entry entry = Find(_debuffs, name);
  return entry && entry->Active();
}

// A refresh tops the amount up, to at most one full amount for each stack.
void BuffSystem::AddAmount(const BuffData& entry, const UnitObject& actor, float power) {
  const BehaviourDescBuff& buff = *entry.Description;
  const float fromStatus = actor.CalculateStatusDataWithStatusFactors(0, buff.AmountStatusFactors);
  const int amount = ToInt(power * (static_cast<float>(buff.Amount) + fromStatus));

  const auto held = std::ranges::find_if(
      _amounts, [&](const CategoryData& data) { return data.Category == buff.Category && data.Name == buff.Name; });
  if (held == _amounts.end()) {
    _amounts.push_back({buff.Category, buff.Name, amount});
  } else {
    // With a full amount of 100 and 2 stacks, 30 left becomes 130, while 150 left stops at 200.
    held->Amount = std::min(held->Amount + amount, amount * entry.StackCount());
  }
}

int BuffSystem::AmountOf(BuffCategory category) const {
  int sum = 0;
  for (const CategoryData& data : _amounts) {
    if (data.Category == category) sum += data.Amount;
  }
  return sum;
}

// `diff` is negative, and what the amounts could not absorb is returned. With 30 and 40 held, -50
// empties the first, leaves 20 in the second and returns 0; -80 empties both and returns -10.
int BuffSystem::Consume(BuffCategory category, int diff) {
  std::vector<std::string> usedUp;
  for (CategoryData& data : _amounts) {
    if (diff >= 0) break;
    if (data.Category != category || data.Amount <= 0) continue;
    const int balance = data.Amount + diff;
    data.Amount = std::max(balance, 0);
    diff = std::min(balance, 0);
    if (data.Amount == 0) usedUp.push_back(data.Name);
  }
  // Done after the loop because removing a buff erases from `_amounts`, which the loop is walking.
  for (const std::string& name : usedUp) RemoveBuff(name, true);
  return diff;
}

void BuffSystem::OnControlTick() {
  Step(_buffs);
  Step(_debuffs);
}

// This walk and the others go over a copy. An entry that is removed on the way has no stacks, and so does nothing.
void BuffSystem::Step(Entries& entries) {
  if (entries.empty()) return;
  for (const Entry& entry : Entries(entries)) entry->OnControlTick();
  // Stacks that ran out during the walk only left a count of zero; the entries are taken out here.
  RemoveSpent(entries);
}

void BuffSystem::StackDownWithStackDownType(BuffStackDownType type) {
  // No copy is needed here: losing a stack runs no action and does not touch the list.
  for (const Entry& entry : _buffs) {
    if (entry->Description->StackDownType == type) entry->StackDown(1);
  }
  RemoveSpent(_buffs);
}

void BuffSystem::OnDefaultAttack(UnitObject& other, bool isOnReceiveDefaultAttack) {
  for (const Entry& entry : Entries(_buffs)) entry->OnDefaultAttack(other, isOnReceiveDefaultAttack);
}

void BuffSystem::RemoveBuff(std::string_view name, bool includeNotRemovable) {
  Remove(_buffs, Find(_buffs, name), includeNotRemovable);
}

void BuffSystem::RemoveDebuff(std::string_view name, bool includeNotRemovable) {
  Remove(_debuffs, Find(_debuffs, name), includeNotRemovable);
}

void BuffSystem::OnDead() {
  // Death also takes the entries marked `IsNotRemovable`.
  RemoveAllBuffs(true);
  RemoveAllDebuffs(true);
}

void BuffSystem::RemoveSpent(Entries& entries) {
  // Searched from the start each time, as a removal moves the entries and its report may change
  // the list. Each round takes one entry out, because the mark against removal is overruled.
  const auto findSpent = [&] { return std::ranges::find(entries, 0, &BuffData::StackCount); };
  for (auto spent = findSpent(); spent != entries.end(); spent = findSpent()) Remove(entries, *spent, true);
}

void BuffSystem::RemoveAll(Entries& entries, bool includeNotRemovable) {
  for (const Entry& entry : Entries(entries)) Remove(entries, entry, includeNotRemovable);
}

// By value: the entry may be one of `entries`, which the erase below moves.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BuffSystem::Remove(Entries& entries, Entry entry, bool includeNotRemovable) {
  if (!entry || (entry->Description->IsNotRemovable && !includeNotRemovable)) return;
  // An entry that is no longer listed was dealt with by an earlier call, so it is not reported
  // twice.
  if (std::erase(entries, entry) == 0) return;
  entry->End();

  const BehaviourDescBuff& reported = entry->StatusSource ? *entry->StatusSource : *entry->Description;
  // The list's address tells the two kinds apart; debuffs have no amounts to clear.
  if (&entries == &_debuffs) return _target.Conditions.OnDebuffRemoved(reported);
  // Whatever is left of a shield or another amount goes with its buff.
  std::erase_if(_amounts, [&](const CategoryData& data) { return data.Name == reported.Name; });
  _target.Conditions.OnBuffRemoved(reported);
}

}  // namespace velmor
