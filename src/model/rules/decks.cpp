/*
 * Builds the decks of a summoner, fills them with tutorial cards and decides whether a rune fits a
 * slot. Decks are stored by id in Teams, and SummonerMainTeamMap names the main one of each
 * summoner. GetMainTeam looks through both, so the functions that start from it need the main
 * summoner's decks to exist. A deck is edited as a copy, and the change counts once Teams.Set has
 * stored it.
 */
#include "model/rules/decks.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "model/rules/ownership.h"

namespace velmor::UserExtensions {
namespace {

bool IsEmptySlot(int id) { return id < 1; }

// If no slot is empty, the id is dropped. Placing 5 into 9, 0, 0 gives 9, 5, 0.
void PlaceInFirstEmpty(std::span<int> slots, int id) {
  const auto empty = std::ranges::find_if(slots, IsEmptySlot);
  if (empty != slots.end()) *empty = id;
}

void SetOnAllTeamsOf(TrackableUserContext& uc, int summonerCardId, void (UserTeam::*setSlots)(std::span<const int>),
                     std::span<const int> ids) {
  for (const uint8_t teamId : uc.Teams.Keys()) {
    UserTeam team = uc.Teams[teamId];
    // Compares the summoner stored in the deck, because a team id alone does not tell apart
    // summoners whose ids end in the same digit.
    if (team.SummonerCardId != summonerCardId) continue;
    (team.*setSlots)(ids);
    uc.Teams.Set(teamId, std::move(team));
  }
}

}  // namespace

UserTeam BuildUserTeam(const TrackableUserContext& uc, int summonerCardId, std::span<const int> spellCardIds) {
  const UserTeam main = GetMainTeam(uc);
  return UserTeam::Create("", summonerCardId, main.GetChampionCards(), spellCardIds, main.GetRunes());
}

void InitSummonerTeamSettings(TrackableUserContext& uc, UserTeam team) {
  const SummonerCard& summoner = SummonerCard::Table()[team.SummonerCardId];
  // The three decks differ only in name and id. Summoner id 12 gives the team ids 23, 22 and 21.
  for (int number = kTeamsPerSummoner; number >= 1; --number) {
    team.Name = fmt::format("{} {}", summoner.Name, number);
    uc.Teams.Set(MakeTeamId(summoner.Id, number), team);
  }
  // Set after the decks, so that it points at one already stored.
  uc.SummonerMainTeamMap.Set(summoner.Id, MakeTeamId(summoner.Id, 1));
}

void AddSpellCardIdsToSummonerTeamsForTutorial(TrackableUserContext& uc, int summonerCardId,
                                               std::span<const int> spellCardIds) {
  std::vector<int> slots = GetMainTeam(uc).GetSpellCards();
  bool hasUltimate = false;
  for (const int id : spellCardIds) {
    if (!SpellCard::Table()[id].IsUltimate) {
      // Slot 0 is kept for the ultimate, so other spells look from slot 1 on, even when slot 0 is
      // empty.
      PlaceInFirstEmpty(std::span(slots).subspan(1), id);
    } else if (!std::exchange(hasUltimate, true)) {
      // Only the first ultimate of the list gets here, as the exchange sets the flag while reading
      // it. Later ones are skipped.
      slots[0] = id;
    }
  }
  SetOnAllTeamsOf(uc, summonerCardId, &UserTeam::SetSpellCards, slots);
}

void AddChampionCardIdsToSummonerTeamsForTutorial(TrackableUserContext& uc, int summonerCardId,
                                                  std::span<const int> championCardIds) {
  std::vector<int> slots = GetMainTeam(uc).GetChampionCards();
  // With a full main deck, nothing is copied to the summoner's other decks either.
  if (std::ranges::none_of(slots, IsEmptySlot)) return;
  // Each empty slot takes the next card in turn, even one that leaves it empty.
  auto next = championCardIds.begin();
  for (int& slot : slots) {
    if (IsEmptySlot(slot) && next != championCardIds.end()) slot = *next++;
  }
  SetOnAllTeamsOf(uc, summonerCardId, &UserTeam::SetChampionCards, slots);
}

ResultCode CanEquipRune(const TrackableUserContext& uc, int slotIndex, int runeId) {
  const std::vector<int>& requiredLevels = GameRule::Data().RuneRequiredUserLevels;
  // The list has one entry per slot, so its size is also the limit for the index. This must stay
  // ahead of the lookup by slotIndex below.
  if (!HasRune(uc, runeId) || slotIndex < 0 || slotIndex >= std::ssize(requiredLevels)) return ResultCode::Fail;
  if (uc.User->Level < requiredLevels[slotIndex]) return ResultCode::RuneRequiredLevelNotEnough;
  const Rune& rune = Rune::Table()[runeId];
  if (!rune.IsEnable) return ResultCode::Fail;
  const RuneType slotType = Rune::GetSlotRuneType(slotIndex);
  return slotType == rune.Type || slotType == RuneType::All ? ResultCode::Ok : ResultCode::RuneRequiredNotMatchType;
}

}  // namespace velmor::UserExtensions
