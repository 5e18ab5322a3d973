// A summoner or champion card, whichever its id says. The two are described, priced and upgraded alike, so the dialogs
// ask this instead of telling them apart.
#pragma once

#include <string>

#include "data/rows/unit.h"
#include "model/user/user_cards.h"
#include "net/requests/operation.h"

namespace velmor {

class UnitCard {
 public:
  explicit UnitCard(int cardId);

  int Id;
  std::string Name, ResourceName, Slogan, Story;

  bool IsSummoner() const { return EidHelper::GetCategory(Id) == EidHelper::Category::SummonerCard; }
  const Unit& UnitRow() const { return Unit::Table()[_unitId]; }
  // What reaching that level costs and gives; null beyond the highest.
  const CardLevel* LevelRow(int level) const;

  // Null when the player has none.
  const UserCard* OwnCard() const;
  ResultCode CheckUpgradable() const;
  // Nothing but gold can be lacking.
  bool HasCopiesToUpgrade() const;
  Operation<> LevelUp() const;

 private:
  int _unitId = 0;
};

}  // namespace velmor
