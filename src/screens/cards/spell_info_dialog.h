// Shows a spell with whom and where it strikes, to be crafted or put into the deck. The dialog of a spell that summons
// units also lists them, with the figures of the selected one.
#pragma once

#include <vector>

#include "resources/async_handle.h"
#include "screens/cards/crafted_card_info_dialog.h"
#include "screens/cards/status_block.h"
#include "ui/dialogs/arguments/card_info.h"

namespace velmor {

class SpellCardSlot;
class SummonUnitSlot;
struct SkillDescription;

struct SpellInfoDialogAccessor {
  Ref<Node> CoolTime, UnlockTime, TargetTeam, GuardianTarget;
  Ref<Label> CoolTime_Text, UnlockTime_Text, TargetTeam_Text, GuardianTarget_Text, TargetArea_Text;
  Ref<Image> TargetArea_Image;
  VELMOR_ACCESSOR(SpellInfoDialogAccessor, CoolTime, CoolTime_Text, UnlockTime, UnlockTime_Text, TargetTeam,
                  TargetTeam_Text, GuardianTarget, GuardianTarget_Text, TargetArea_Image, TargetArea_Text)
};

class SpellInfoDialog : public CraftedCardInfoDialog {
 public:
  using Argument = SpellInfoDialogArgument;

  VELMOR_COMPONENT(SpellInfoDialog, CraftedCardInfoDialog, Accessor, Card)

  SpellInfoDialogAccessor Accessor;
  Ref<SpellCardSlot> Card;

 private:
  Task ProcessPrepareShow(std::any param) override;

  void InitTargets(const SkillDescription& spell) const;
  AsyncHandle InitTargetArea(int spellCardId, const SkillDescription& spell) const;
  virtual void InitSummonUnit(const SkillDescription&, int /*summonerCardLevel*/, AsyncGroupHandle& /*pictures*/) {}
};

// A summoned unit. It grows with its summoner's level.
class UnitInfo : public Component {
 public:
  VELMOR_COMPONENT(UnitInfo, Component, Icon, Name, Type, Status)

  Ref<Image> Icon;
  Ref<Label> Name, Type;
  StatusBlockAccessor Status;

  void Set(int unitId, int summonerCardLevel) const;
};

class SpawnSpellInfoDialog : public SpellInfoDialog {
 public:
  VELMOR_COMPONENT(SpawnSpellInfoDialog, SpellInfoDialog, SummonUnit, SummonUnit_Slots, UnitInfo)

  Ref<Node> SummonUnit, SummonUnit_Slots;
  Ref<velmor::UnitInfo> UnitInfo;

 private:
  void InitSummonUnit(const SkillDescription& spell, int summonerCardLevel, AsyncGroupHandle& pictures) override;
  void OnSummonUnitIconClicked(int index);
  void UpdateUnitInfo(int index);

  std::vector<Ref<SummonUnitSlot>> _unitSlots;
  int _focusedIndex = 0;
  int _summonerCardLevel = 0;
};

}  // namespace velmor
