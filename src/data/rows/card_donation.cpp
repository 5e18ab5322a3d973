/*
 * Lists the record fields of the card donation limits, with ids in a category of their own.
 */
#include "data/rows/card_donation.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(CardDonation, (Id, EidCategory{EidHelper::Category::CardDonation}), TierLevel, ResponseSummonerCard,
              ResponseChampionCard, RequestSummonerCard, RequestChampionCard, Limit);

}  // namespace velmor
