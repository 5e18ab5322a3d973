/*
 * Sets up new accounts, hands out tutorial cards and can give a player the whole collection, using
 * the single gains and the deck rules. The order matters for a new account. The initial user data
 * must be in the context before UnlockStartingPlayerIcons reads the icon from it, and InitMainTeam
 * must have made a main deck before the tutorial functions or GainAllItems build on it.
 */
#include "model/rules/grants.h"

#include "data/rows/champion_card.h"
#include "data/rows/init_user.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "model/rules/decks.h"
#include "model/rules/gains.h"
#include "model/rules/ownership.h"

namespace velmor::UserExtensions {
namespace {

// Without the test, a champion already held would gain another copy.
void GainChampionIfMissing(TrackableUserContext& uc, int championCardId) {
  if (!HasChampionCard(uc, championCardId)) GainChampionCard(uc, championCardId, 1);
}

}  // namespace

UserData MakeInitialUserData(std::string name) {
  // Checked first because the first row of an empty table cannot be read.
  if (InitUser::Table().Count() == 0) throw std::runtime_error("InitUserTable is empty!");
  const InitUser& row = *InitUser::Table().begin();
  // The starting tier and rating also count as the highest reached, and the starting gems as free
  // ones.
  return {.Name = std::move(name),
          .RemainGoldRewardCount = GameRule::Data().LimitPvpGoldRewardCountPerDay,
          .Level = row.Level,
          .Gold = row.Gold,
          .GemEvent = row.GemEvent,
          .Dust = row.Dust,
          .TierLevel = row.TierLevel,
          .HighestTierLevel = row.TierLevel,
          .TierRating = row.TierRating,
          .HighestTierRating = row.TierRating,
          .PlayerIconId = row.InitPlayerIconId,
          .LocaleCode = LocaleCode::Global};
}

void InitMainTeam(TrackableUserContext& uc, const UserTeam& userTeam) {
  // The flag is false because the decks are made below from `userTeam`. With true,
  // GainSummonerCard would look for a main deck, which a new account does not have yet.
  if (!HasSummonerCard(uc, userTeam.SummonerCardId)) GainSummonerCard(uc, userTeam.SummonerCardId, 1, false);
  for (const int id : userTeam.GetChampionCards()) {
    // Ids below 1 are empty slots.
    if (id > 0) GainChampionIfMissing(uc, id);
  }
  for (const int id : userTeam.GetSpellCards()) {
    if (id > 0 && !HasSpellCard(uc, id)) UnlockSpellCard(uc, id);
  }
  for (const int id : userTeam.GetRunes()) UnlockRune(uc, id);
  InitSummonerTeamSettings(uc, userTeam);
  // Comes last, so that the decks GetMainTeam looks up for this summoner are already there.
  uc.User.Set(&UserData::MainSummonerId, userTeam.SummonerCardId);
}

void UnlockStartingPlayerIcons(TrackableUserContext& uc) {
  // The icon being worn is unlocked whatever its row says; the loop takes only enabled default
  // icons.
  UnlockPlayerIcon(uc, uc.User->PlayerIconId);
  for (const PlayerIcon& row : PlayerIcon::Table()) {
    if (row.IsEnable && row.IconType == PlayerIconType::Default) UnlockPlayerIcon(uc, row.Id);
  }
}

void UnlockSpellCardsForTutorial(TrackableUserContext& uc, int summonerCardId, std::span<const int> spellCardIds) {
  // Without this return, an empty list would still copy the main deck's spells to all decks of the
  // summoner.
  if (spellCardIds.empty()) return;
  for (const int id : spellCardIds) UnlockSpellCard(uc, id);
  AddSpellCardIdsToSummonerTeamsForTutorial(uc, summonerCardId, spellCardIds);
}

void AddChampionCardsForTutorial(TrackableUserContext& uc, int summonerCardId, std::span<const int> championCardIds) {
  if (championCardIds.empty()) return;
  // Cards are given before the decks are filled, so no deck names a new champion that the player
  // lacks.
  for (const int id : championCardIds) GainChampionIfMissing(uc, id);
  AddChampionCardIdsToSummonerTeamsForTutorial(uc, summonerCardId, championCardIds);
}

void GainAllItems(TrackableUserContext& uc) {
  for (const SummonerCard& summoner : SummonerCard::Table()) {
    if (!HasSummonerCard(uc, summoner.Id)) GainSummonerCard(uc, summoner.Id, 1, true);
  }
  for (const ChampionCard& champion : ChampionCard::Table()) GainChampionIfMissing(uc, champion.Id);
  for (const SpellCard* spell : SpellCard::Table().Where(&SpellCard::IsEnable)) UnlockSpellCard(uc, spell->Id);
  for (const Rune* rune : Rune::Table().Where(&Rune::IsEnable)) UnlockRune(uc, rune->Id);
}

}  // namespace velmor::UserExtensions
