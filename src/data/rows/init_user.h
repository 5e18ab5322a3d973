#pragma once

#include <cstdint>
#include <string>

#include "data/tables/table_row.h"
#include "data/user_team.h"

namespace velmor {

// What a new account starts with. The offline game makes its player from the first row.
struct InitUser : TableRow<InitUser> {
  VELMOR_RECORD(InitUser);

  int Id = 0;
  std::string Nickname;
  uint8_t Level = 0;
  int Exp = 0;
  uint8_t TierLevel = 0;
  int16_t TierRating = 0;
  int Gold = 0;
  int Dust = 0;
  int GemEvent = 0;
  int InitPlayerIconId = 0;
  UserTeam Deck;
};

}  // namespace velmor
