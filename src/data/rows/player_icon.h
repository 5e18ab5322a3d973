#pragma once

#include <string>

#include "data/tables/table_row.h"

namespace velmor {

VELMOR_ENUM(PlayerIconType, int, None, Social, Default, Collectable, League, Achievement, Event);

// A picture that a player can show beside their name.
struct PlayerIcon : TableRow<PlayerIcon> {
  VELMOR_RECORD(PlayerIcon);

  std::string ResourceName() const { return std::to_string(Id); }

  int Id = 0;
  std::string Name;
  PlayerIconType IconType{};
  int SortOrder = 0;
  int DustOnPurchase = 0;
  int DustOnGrind = 0;
  std::string Description;
  bool IsEnable = false;
};

}  // namespace velmor
