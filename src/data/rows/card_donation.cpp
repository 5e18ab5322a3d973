#include "data/rows/card_donation.h"

namespace velmor {

VELMOR_FIELDS(CardDonation, Id, TierLevel, ResponseSummonerCard, ResponseChampionCard, RequestSummonerCard,
              RequestChampionCard, Limit);

}  // namespace velmor
