#pragma once

#include <cstdint>

#include "data/tables/table_row.h"

namespace velmor {

// How many cards guild members of one tier may ask for and give. The id comes from `EidHelper::MakeCardDonationId`.
struct CardDonation : TableRow<CardDonation> {
  VELMOR_RECORD(CardDonation);

  int Id = 0;
  uint8_t TierLevel = 0;
  int ResponseSummonerCard = 0;
  int ResponseChampionCard = 0;
  int RequestSummonerCard = 0;
  int RequestChampionCard = 0;
  int Limit = 0;  // Donations per day.
};

}  // namespace velmor
