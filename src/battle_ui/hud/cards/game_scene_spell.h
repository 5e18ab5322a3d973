// The spell bar of one side: its summoner, the ultimate, the hand, the next card and the mana gauge. It owns the dealer
// that refills that side's hand, and shows what the dealer does.
#pragma once

#include <memory>
#include <vector>

#include "battle_ui/hud/hud_helpers.h"
#include "engine/scene/component.h"

namespace velmor {

class BattleSpellCard;
class BattleSpellCardSlot;
class HandDealer;
class Image;
class ManaBar;
class NextBattleSpellCardSlot;
class TeamHandler;

struct GameSceneSpellAccessor {
  Ref<Image> SummonerFrame_Illust;
  // `Hand` holds all that moves left when there is no ultimate, and `GuardMapScroll` is the panel behind the bar.
  Ref<Node> SummonerFrame, Hand, SpellButtons, GuardMapScroll;
  Ref<BattleSpellCardSlot> UltimateSpellCardSlot;
  Ref<NextBattleSpellCardSlot> NextSpell_NextBattleSpellCardSlot;
  Ref<velmor::ManaBar> ManaBar;
  VELMOR_ACCESSOR(GameSceneSpellAccessor, SummonerFrame_Illust, SummonerFrame, Hand, SpellButtons, GuardMapScroll,
                  UltimateSpellCardSlot, NextSpell_NextBattleSpellCardSlot, ManaBar)
};

class GameSceneSpell : public Component {
 public:
  VELMOR_COMPONENT(GameSceneSpell, Component, Accessor)

  GameSceneSpell();
  ~GameSceneSpell() override;

  GameSceneSpellAccessor Accessor;
  // What can be pressed: the hand from left to right, then the ultimate once it is unlocked.
  std::vector<BattleSpellCardSlot*> SpellCardButtons;

  // Replaces the hand of an earlier battle.
  void Init(TeamHandler& team);
  void CleanToRestartReplay();

  // Stays hidden when the tutorial has hidden it.
  void OnShow(float duration);
  void OnHide(float duration) { _slide.Out(GetNode(), duration); }

  void ShowNormalSlotGuide();
  void HideNormalSlotGuide();
  void ShowUltimateSlotGuide();
  void HideUltimateSlotGuide();
  void LockUltimateSpell();
  void UnlockUltimateSpell();

  void OnPlayTimeEachSecond(int playTimeSeconds);
  void OnUpdateMana(bool showChargeEffect);
  void OnChangeManaRegenSpeed();
  void OnChangeSpellManaCost();
  void OnSpellReservationDropped(const BattleSpellCard& card);
  void OnUnlockUltimateSpellCard();

 private:
  void OnFrame() override;

  void SetUltimateSpellCard();
  void BuildSpellCardButtons();
  void ListenToDealer();
  void OnDealLanded(int index);

  Ref<TeamHandler> _team;
  std::unique_ptr<HandDealer> _dealer;
  Slide _slide{Slide::Axis::Y, 100, -100};
};

}  // namespace velmor
