/*
 * Picks the summoner's or the champion's table, check or request by the category of the card's id.
 * The constructor copies the texts and the unit's id from the row, while the player's card and its
 * upgrade check are looked up afresh on each call.
 */
#include "screens/cards/unit_card.h"

#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/requests/families/card_task_processor.h"

namespace velmor {

UnitCard::UnitCard(int cardId) : Id(cardId) {
  // Both row types name these fields alike but not the one with the unit's id, so that one is
  // passed as a member pointer.
  const auto read = [this](const auto& row, auto unitId) {
    Name = row.Name;
    ResourceName = row.ResourceName();
    Slogan = row.Slogan;
    Story = row.Story;
    _unitId = row.*unitId;
  };
  if (IsSummoner()) {
    read(SummonerCard::Table()[Id], &SummonerCard::SummonerUnitId);
  } else {
    read(ChampionCard::Table()[Id], &ChampionCard::UnitId);
  }
}

const CardLevel* UnitCard::LevelRow(int level) const {
  // The row's id is made from the level alone, so all summoners share one set of level rows;
  // champions have theirs.
  if (IsSummoner()) return SummonerCardLevel::Table().TryGet(EidHelper::MakeSummonerLevelId(level));
  return ChampionCardLevel::Table().TryGet(EidHelper::MakeChampionLevelId(level));
}

const UserCard* UnitCard::OwnCard() const {
  if (IsSummoner()) return G::Uc().SummonerCards.TryGetValue(Id);
  return G::Uc().ChampionCards.TryGetValue(Id);
}

ResultCode UnitCard::CheckUpgradable() const {
  return IsSummoner() ? UserExtensions::CheckSummonerCardUpgradable(G::Uc(), Id)
                      : UserExtensions::CheckChampionCardUpgradable(G::Uc(), Id);
}

bool UnitCard::HasCopiesToUpgrade() const {
  const ResultCode code = CheckUpgradable();
  // Missing gold still counts as ready; any other refusal does not.
  return code == ResultCode::Ok || code == ResultCode::NotEnoughGold;
}

Operation<> UnitCard::LevelUp() const {
  return IsSummoner() ? CardTaskProcessor::ProcessLevelUpSummonerCard(Id)
                      : CardTaskProcessor::ProcessLevelUpChampionCard(Id);
}

}  // namespace velmor
