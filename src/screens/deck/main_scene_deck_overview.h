// The deck page's first tab: the summoner, the champions and the spells at a glance, and the strip from which another
// summoner is made the main one. Every summoner has decks of their own, so that changes what all the tabs show.
#pragma once

#include "screens/deck/edited_deck.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/cards/deck_slot.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

struct MainSceneDeckOverviewAccessor {
  std::vector<Ref<ChampionCardSlotSmall>> Champion_Slots;
  std::vector<Ref<SpellSlot>> Spell_Slots;
  Ref<Node> Summoner_ChangeDeck, Summoner_ChangeDeck_Slots, Summoner_UpgradeButton;
  Ref<DeckSlot> Summoner_DeckSlot;
  Ref<CardCountGauge> Summoner_CardCount;
  Ref<Label> Summoner_Name, Summoner_UpgradeButton_CostText;
  VELMOR_ACCESSOR(MainSceneDeckOverviewAccessor, Champion_Slots, Spell_Slots, Summoner_ChangeDeck,
                  Summoner_ChangeDeck_Slots, Summoner_UpgradeButton, Summoner_DeckSlot, Summoner_CardCount,
                  Summoner_Name, Summoner_UpgradeButton_CostText)
};

class MainScene_Deck_Overview : public TabPage {
 public:
  VELMOR_COMPONENT(MainScene_Deck_Overview, TabPage, Accessor, OnOpenChangeDeckUiButtonClicked, OnInfoButtonClicked)

  MainSceneDeckOverviewAccessor Accessor;

  void OnPageShow(const std::any& parameter) override;
  void OnPageHide(bool onDestroy) override;
  void OnParameterChanged(const std::any& parameter) override;
  void OnBackgroundClick() override { HideSelector(); }
  void OnGoBackButtonClicked() override { HideSelector(); }

 private:
  void OnCreate() override;
  void OnDisable() override;

  void BuildSelector();
  void ShowDeck();
  void ShowSummoners();
  void ShowCardCount();
  void ShowNewSummoners();
  void HideSelector() { Accessor.Summoner_ChangeDeck->SetActive(false); }
  int SummonerCardId() const { return _deck->Team().SummonerCardId; }

  void OnOpenChangeDeckUiButtonClicked();
  void OnChangeDeck(int index);
  void OnInfoButtonClicked();
  void OnChampionSlotClicked(int index);
  void OnSpellSlotClicked(int index);

  DeckTabParameter _deck;
  std::vector<Ref<DeckSlot>> _deckSlots;
  // The pictures of the deck that is shown. The summoner cannot be changed until they are there.
  AsyncGroupHandle _handle;
};

}  // namespace velmor
