// One spell card of the hand, or the ultimate. Every frame it works out whether the card is usable, short of mana,
// cooling down or marked by the discount booster, and shows that.
#pragma once

#include "battle_ui/hud/cards/battle_card_slot.h"

namespace velmor {

class BattleSpellCard;
class Image;

struct BattleSpellCardSlotAccessor {
  Ref<Image> Frame, Icon, CoolTimeImage;
  Ref<Label> ManaCostUis_Text, CoolTimeText;
  Ref<Node> LockUis, ManaCostUis, SpawnableEffect, BoosterEffect;
  VELMOR_ACCESSOR(BattleSpellCardSlotAccessor, Frame, Icon, CoolTimeImage, ManaCostUis_Text, CoolTimeText, LockUis,
                  ManaCostUis, SpawnableEffect, BoosterEffect)
};

class BattleSpellCardSlot final : public BattleCardSlot {
 public:
  enum class Layout { None, Normal, Booster, ManaLack, InCoolTime };

  VELMOR_COMPONENT(BattleSpellCardSlot, BattleCardSlot, Accessor, IsUltimate)

  BattleSpellCardSlotAccessor Accessor;
  bool IsUltimate = false;
  // Null from a cast until the next card is dealt.
  velmor::BattleSpellCard* BattleSpellCard = nullptr;

  // The slot will rest where it is now.
  void Init(TeamHandler& team);
  // Without a card the slot is hidden.
  void Set(velmor::BattleSpellCard* card);
  Layout CurrentLayout() const { return _currentLayout; }

  // The card that has been dealt comes from that point of the canvas.
  void FlyIn(Vec3 from);
  void UnlockUltimateSpellCard();
  void ResetManaCostUi();
  void OnUpdateManaUis(int mana);
  void OnPlayTimeEachSecond(int playTimeSeconds);
  // A card that was played and leaves the hand stays out of sight.
  void OnButtonReleased(bool isDrawableSpellCard, bool executed);

 private:
  void OnFrame() override;
  void OnLockChanged() override { DrawLayout(); }
  bool IsGuideAllowed() const override { return IsUltimate || !IsLocked(); }

  Layout GetNewLayout() const;
  void DrawLayout();
  void UpdateUis();

  Layout _currentLayout = Layout::None;
  bool _hasEffects = false;
};

}  // namespace velmor
