#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skills/descriptions/buff_description.h"

namespace velmor {

class BuffData;

// The buffs and debuffs on one unit, one entry for each name, in the order in which they came. It counts their stacks
// and time, runs their actions, keeps the shields and charges, and reports their status changes to the unit. Actions
// can add and remove entries at any moment, even in the middle of a call that walks them.
class BuffSystem {
 public:
  using Description = std::shared_ptr<const BehaviourDescBuff>;

  explicit BuffSystem(UnitObject& target) : _target(target) {}

  // A name that is already there gains a stack and starts its duration again. A unit off the field takes a buff only
  // when it `waitsOffTheField`, and then has it when it comes back.
  void AddBuff(const Description& buff, const UnitObject& actor, SkillActionType actionType, int spellCardId,
               bool waitsOffTheField = false);
  void AddDebuff(const Description& debuff, const UnitObject& actor, SkillActionType actionType, int spellCardId);

  // False once the duration is over, even while stacks remain.
  bool HasBuff(std::string_view name) const;
  bool HasDebuff(std::string_view name) const;
  bool HasBuff(BuffCategory category) const { return AmountOf(category) > 0; }
  int ShieldHp() const { return AmountOf(BuffCategory::ShieldHp); }
  int FreeSpellCount() const { return AmountOf(BuffCategory::FreeSpell); }

  // Gives what the shields, oldest first, leave of a change of hit points. A buff ends when its amount is used up.
  int TryUsingShieldHp(int diff) { return Consume(BuffCategory::ShieldHp, diff); }
  bool TryIgnoringDefaultAttack() { return Consume(BuffCategory::IgnoreDefaultAttack, -1) == 0; }
  bool TryIgnoringSkill() { return Consume(BuffCategory::IgnoreSkill, -1) == 0; }
  bool TryUsingFreeSpell() { return Consume(BuffCategory::FreeSpell, -1) == 0; }

  void OnControlTick();
  // Neither of these concerns debuffs.
  void StackDownWithStackDownType(BuffStackDownType type);
  void OnDefaultAttack(UnitObject& other, bool isOnReceiveDefaultAttack);

  void RemoveBuff(std::string_view name, bool includeNotRemovable);
  void RemoveDebuff(std::string_view name, bool includeNotRemovable);
  void RemoveAllBuffs(bool includeNotRemovable) { RemoveAll(_buffs, includeNotRemovable); }
  void RemoveAllDebuffs(bool includeNotRemovable) { RemoveAll(_debuffs, includeNotRemovable); }
  void OnDead();

 private:
  using Entry = std::shared_ptr<BuffData>;
  using Entries = std::vector<Entry>;

  struct CategoryData {
    BuffCategory Category;
    std::string Name;
    int Amount = 0;
  };

  static Entry Find(const Entries& entries, std::string_view name);

  // Null when the application came to nothing.
  Entry Apply(Entries& entries, const Description& description, const UnitObject& actor, SkillActionType actionType,
              int spellCardId, bool waitsOffTheField = false);
  void AddAmount(const BuffData& entry, const UnitObject& actor, float power);
  int AmountOf(BuffCategory category) const;
  int Consume(BuffCategory category, int diff);

  void Step(Entries& entries);
  void RemoveSpent(Entries& entries);
  void RemoveAll(Entries& entries, bool includeNotRemovable);
  void Remove(Entries& entries, Entry entry, bool includeNotRemovable);

  UnitObject& _target;
  Entries _buffs;
  Entries _debuffs;
  std::vector<CategoryData> _amounts;
};

}  // namespace velmor
