// The full-size cards of champions and summoners, which have a level and are upgraded with copies.
#pragma once

#include <optional>

#include "data/goods/goods.h"
#include "ui/cards/card_count_gauge.h"
#include "ui/cards/collection_card_slot.h"

namespace velmor {

// Holds the drawing that both kinds share and leaves the lookups to the private virtual methods
// below. Neither the level nor the count is stored, so a redraw takes them afresh from the
// player's copy.
class LeveledCardSlot : public CollectionCardSlot {
 public:
  VELMOR_COMPONENT(LeveledCardSlot, CollectionCardSlot, Illust, Level, UnlockTierLevel, CardCount, PlusButton,
                   OnPlusButtonClicked)

  Ref<Image> Illust;
  Ref<Label> Level, UnlockTierLevel;
  Ref<CardCountGauge> CardCount;
  Ref<Node> PlusButton;

  struct Presentation {
    int CardLevel = 0;
    // Keeps changes in the collection from redrawing the card, and hides its lock and badge.
    bool IgnoreCardInfoChange = false;
    // False does not force the gauge to show: the player must also own the card.
    bool HideCardCountUi = false;
    float CardCountScale = 1;
    // The template's width when absent.
    std::optional<float> GageWidth;
  };

  // Shows the given copy of the card, or else the player's own.
  AsyncGroupHandle SetAsync(int cardId, const UserCard* userCard = nullptr);
  // Shows the card at a level of the caller's choosing.
  AsyncGroupHandle SetAsync(int cardId, const Presentation& presentation);
  void Refresh();

  // Asked of the collection on each call, so it follows both the current id and a card just
  // gained.
  bool IsLocked() const override { return OwnCard() == nullptr; }

 protected:
  // The values that ShowFace needs from a row, copied out so that it does not depend on which
  // table they came from.
  struct Face {
    std::string Name;
    std::string ResourceName;
    int UnlockTierLevel;
  };

  void OnEnable() override;
  // For the subclasses' listeners, once they know that the change concerns this card.
  void OnOwnCardChanged();

 private:
  virtual Face GetFace() const = 0;
  // Null when the player lacks the card, which is what IsLocked relies on.
  virtual const UserCard* OwnCard() const = 0;
  // Null at the highest level, which the gauge shows as full and not upgradable.
  virtual const CardLevel* LevelAfter(const UserCard& card) const = 0;
  // What the plus button asks for, as goods of the subclass's kind for the current id.
  virtual Goods Copies(int count) const = 0;

  AsyncGroupHandle ShowFace(int level);
  void ShowCount(const UserCard* card);
  void OnPlusButtonClicked();
};

class ChampionCardSlot : public LeveledCardSlot {
 public:
  int ChampionCardId() const { return _cardId; }
  CardType Type() const override { return CardType::Champion; }

 private:
  void OnEnable() override;
  Face GetFace() const override;
  const UserCard* OwnCard() const override;
  const CardLevel* LevelAfter(const UserCard& card) const override;
  Goods Copies(int count) const override { return Goods::ChampionCard(_cardId, count); }
};

class SummonerCardSlot : public LeveledCardSlot {
 public:
  int SummonerCardId() const { return _cardId; }
  CardType Type() const override { return CardType::Summoner; }

 private:
  void OnEnable() override;
  Face GetFace() const override;
  const UserCard* OwnCard() const override;
  const CardLevel* LevelAfter(const UserCard& card) const override;
  Goods Copies(int count) const override { return Goods::SummonerCard(_cardId, count); }
};

}  // namespace velmor
