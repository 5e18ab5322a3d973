// One champion card of the HUD. Every frame it works out what the card is waiting for, and shows that: the respawn
// time, the champion mana, or, with the champion on the field, the charge of its active skill.
#pragma once

#include <array>

#include "battle_ui/hud/cards/battle_card_slot.h"
#include "core/math/color.h"

namespace velmor {

class BattleChampionCard;
class HpSlider;
class Image;

struct BattleChampionSlotAccessor {
  Ref<Image> Frame, Portrait_Icon, Portrait_CoolTimeCover, SkillGauge;
  Ref<Label> Portrait_CoolTimeText, LevelText;
  Ref<velmor::HpSlider> HpSlider;
  Ref<Node> LockImage, BottomUis, SpawnableEffect, ReinforcedEffect, SkillUsableEffect;
  VELMOR_ACCESSOR(BattleChampionSlotAccessor, Frame, Portrait_Icon, Portrait_CoolTimeCover, SkillGauge,
                  Portrait_CoolTimeText, LevelText, HpSlider, LockImage, BottomUis, SpawnableEffect, ReinforcedEffect,
                  SkillUsableEffect)
};

class BattleChampionSlot final : public BattleCardSlot {
 public:
  enum class Layout {
    None,
    Spawning,
    Spawnable,
    Reinforced,
    InCoolTime,
    ManaLack,
    InBattle,
    SkillUsable,
    SkillUnusable
  };

  VELMOR_COMPONENT(BattleChampionSlot, BattleCardSlot, Accessor)

  BattleChampionSlotAccessor Accessor;
  // Null for an empty slot, which is locked.
  velmor::BattleChampionCard* BattleChampionCard = nullptr;
  // The spawn has been sent and has not happened yet.
  bool IsSpawning = false;

  void Set(velmor::BattleChampionCard* card, TeamHandler& team);
  Layout CurrentLayout() const { return _currentLayout; }

  // The longer of the two waits, for the respawn and for the mana. The seconds are -1 when the mana does not grow.
  bool IsInCool() const { return _currentLayout == Layout::InCoolTime || _currentLayout == Layout::ManaLack; }
  int CoolTime() const;
  Color CoolTimeColor() const;
  float CoolTimeProgress() const;

  void OnUpdateChampionMana(int mana);
  void UpdateChampionGrade(int grade);
  void ShowResetCooldownEffect();
  void OnButtonReleased(bool isSpawning);
  void OnSpawnCompleted() { IsSpawning = false; }

 private:
  void OnFrame() override;
  void OnLockChanged() override;

  Layout GetNewLayout() const;
  Layout GetWaitingLayout() const;
  void DrawLayout();
  void UpdateUis();
  void UpdateHpUi();

  Layout _currentLayout = Layout::None;
  Color _originCoolTimeTextColor;
  // The maximum, the hit points and the shield on show.
  std::array<int, 3> _shownHp{};
};

}  // namespace velmor
