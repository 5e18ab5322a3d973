// Celebrates an upgrade: the card appears at its old level with what it gains, and bursts into its new one.
#pragma once

#include "data/entity_id.h"
#include "screens/cards/celebration_dialog.h"
#include "screens/cards/status_block.h"
#include "ui/cards/leveled_card_slots.h"

namespace velmor {

class CardUpgradeDialog : public CelebrationDialog {
 public:
  // The level and count are those after the upgrade.
  struct Argument {
    // A summoner's or a champion's.
    EidHelper::Category Category = EidHelper::Category::ChampionCard;
    int CardId = 0;
    uint8_t Level = 0;
    int Count = 0;
  };

  VELMOR_COMPONENT(CardUpgradeDialog, CelebrationDialog, ChampionCardSlot, SummonerCardSlot, Name, Status,
                   MinionAndTower, MinionAndTower_Value, MinionAndTower_UpgradeValue)

  Ref<LeveledCardSlot> ChampionCardSlot, SummonerCardSlot;
  Ref<Label> Name, MinionAndTower_Value, MinionAndTower_UpgradeValue;
  GrowingStatusAccessor Status;
  Ref<Node> MinionAndTower;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task ProcessPrepareShow(std::any param) override;
  void OnEffectActivated() override;
  void OnHide() override;

  bool IsSummoner() const { return _argument.Category == EidHelper::Category::SummonerCard; }
  AsyncGroupHandle ShowCard(int level) const;

  Argument _argument;
};

}  // namespace velmor
