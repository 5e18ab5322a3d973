/*
 * Works out the player's own digest and main team in the same record types that the caches hold
 * for others. Both functions only read the account and return a copy, so they have to run again
 * after a change.
 */
#include "net/caches/own_digests.h"

#include "model/rules/ownership.h"

namespace velmor {

// Giving the latest possible login and the earliest possible logout puts the login after the
// logout, which is what marks the player as online. The card counts are narrowed to 16 bits to fit
// the record.
UserDigestData MakeUserDigest(int uid, const TrackableUserContext& uc) {
  const UserData& user = *uc.User;
  return {.Uid = uid,
          .Name = user.Name,
          .Level = user.Level,
          .Exp = user.Exp,
          .TierLevel = user.TierLevel,
          .TierRating = user.TierRating,
          .HighestTierRating = user.HighestTierRating,
          .Win = user.Win,
          .ChampionCount = static_cast<int16_t>(UserExtensions::OwnChampionCardCount(uc)),
          .SpellCount = static_cast<int16_t>(UserExtensions::OwnSpellCardCount(uc)),
          .RuneCount = static_cast<int16_t>(UserExtensions::OwnRuneCount(uc)),
          .GuildId = user.GuildId,
          .DonationCount = user.DonationCount,
          .PlayerIconId = user.PlayerIconId,
          .LocaleCode = user.LocaleCode,
          .Tag = user.Tag,
          .LastLoginTime = DateTime::MaxValue(),
          .LastLogoutTime = DateTime::MinValue()};
}

std::optional<UserMainTeamData> MakeUserMainTeam(int uid, const TrackableUserContext& uc) {
  // Each lookup needs the one before: main summoner to team id, team id to team, team to summoner
  // card. A miss becomes a null that is handed down, so the one check below covers all three.
  const uint8_t* teamId = uc.SummonerMainTeamMap.TryGetValue(uc.User->MainSummonerId);
  const UserTeam* team = teamId ? uc.Teams.TryGetValue(*teamId) : nullptr;
  const UserSummonerCard* summoner = team ? uc.SummonerCards.TryGetValue(team->SummonerCardId) : nullptr;
  if (!summoner) return std::nullopt;

  UserMainTeamData data{.Uid = uid,
                        .SummonerCardId = team->SummonerCardId,
                        .SummonerCardLevel = summoner->Level,
                        .ChampionCardIds = team->GetChampionCards(),
                        .SpellCardIds = team->GetSpellCards()};
  // As the server gives them: a level for each place whose card is owned, so an empty place has none.
  for (const int id : data.ChampionCardIds) {
    // The levels can be fewer than the ids and do not share their index: if only the first and
    // third cards are owned, the third card's level is the second entry.
    if (const UserChampionCard* card = uc.ChampionCards.TryGetValue(id)) data.ChampionCardLevels.push_back(card->Level);
  }
  return data;
}

}  // namespace velmor
