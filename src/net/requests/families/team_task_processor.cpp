/*
 * Sends the changes to the player's teams and main summoner, and applies the same change to the
 * user through a local rule offline. Edits to an existing team carry flags that say which parts
 * changed, and both ways of editing meet in one helper that sends the change and reports it.
 * Adding and deleting a team share another report, which is made after completion and looks up the
 * summoner's level at that moment.
 */
#include "net/requests/families/team_task_processor.h"

#include "core/events/event_system.h"
#include "model/player_state.h"
#include "net/offline/local_rules.h"
#include "net/requests/request_plan.h"
#include "net/requests/request_view.h"

namespace velmor::TeamTaskProcessor {
namespace {

using Part = UserTeamDirtyFlag;

// `change` is copied into the plan and the offline rule, so the caller's object may be a
// temporary. The report is built from the flags before sending: `ChampionCard` and `Rune` together
// give `IsChamp` and `IsRune` true and `IsSpell` false. `IsName` comes from the caller, not from
// the flags.
Operation<> SetTeam(const PqSetTeam& change, bool reportsName) {
  const RequestAnalyticsEvent report{"ChangeDeck",
                                     {{"DeckId", int{change.TeamId}},
                                      {"IsName", reportsName},
                                      {"IsChamp", HasFlag(change.DirtyFlag, Part::ChampionCard)},
                                      {"IsSpell", HasFlag(change.DirtyFlag, Part::SpellCard)},
                                      {"IsRune", HasFlag(change.DirtyFlag, Part::Rune)}}};
  return RequestPlan<>(change)
      .Offline([=](auto& uc) { LocalRules::SetTeam(uc, change); })
      .AfterCompletion([=] { G::EventSystem().Trigger(report); })
      .Start();
}

void ReportUpdateDeck(int teamId, bool isCreated, int summonerCardId) {
  // A summoner card that the player does not own is reported with level 0.
  const UserSummonerCard* summoner = G::Uc().SummonerCards.TryGetValue(summonerCardId);
  G::EventSystem().Trigger(RequestAnalyticsEvent{"UpdateDeck",
                                                 {{"DeckId", teamId},
                                                  {"IsCreated", isCreated},
                                                  {"Summ", summonerCardId},
                                                  {"SummLevel", summoner ? summoner->Level : 0}}});
}

}  // namespace

Operation<> ProcessSetMainSummoner(int summonerId) {
  // Offline this is a single field, set through `Set` on the user without a separate rule.
  return RequestPlan<>(PqSetMainSummoner{summonerId})
      .Offline([=](auto& uc) { uc.User.Set(&UserData::MainSummonerId, summonerId); })
      .Start();
}

Operation<> ProcessSetTeamName(std::string name, uint8_t teamId) {
  return SetTeam({.TeamId = teamId, .DirtyFlag = Part::Name, .Name = std::move(name)}, true);
}

Operation<> ProcessSetTeam(uint8_t teamId, UserTeamDirtyFlag dirtyFlag, std::optional<std::string> name,
                           int summonerCardId, std::vector<int> spellCardIds, std::vector<int> championCardIds,
                           std::vector<int> runeIds) {
  // Only the flagged parts are copied; the others keep the message's defaults, whatever the caller
  // passed. With `SpellCard` alone, the spell ids go out and the summoner, champions and runes
  // given are dropped.
  PqSetTeam change{.TeamId = teamId, .DirtyFlag = dirtyFlag};
  if (HasFlag(dirtyFlag, Part::Name)) change.Name = std::move(name);
  if (HasFlag(dirtyFlag, Part::SummonerCard)) change.SummonerCardId = summonerCardId;
  if (HasFlag(dirtyFlag, Part::SpellCard)) change.SpellCardIds = std::move(spellCardIds);
  if (HasFlag(dirtyFlag, Part::ChampionCard)) change.ChampionCardIds = std::move(championCardIds);
  if (HasFlag(dirtyFlag, Part::Rune)) change.RuneIds = std::move(runeIds);
  return SetTeam(change, false);
}

Operation<> ProcessAddTeam(uint8_t teamId, std::optional<std::string> name, int summonerCardId,
                           std::vector<int> spellCardIds, std::vector<int> championCardIds, std::vector<int> runeIds) {
  // Kept as a constant and copied, not moved, into the plan: the offline rule needs all of it and
  // the report still needs its summoner.
  const PqAddTeam request{
      teamId, std::move(name), summonerCardId, std::move(spellCardIds), std::move(championCardIds), std::move(runeIds)};
  return RequestPlan<>(request)
      .Offline([=](auto& uc) { LocalRules::AddTeam(uc, request); })
      .AfterCompletion([=] { ReportUpdateDeck(teamId, true, request.SummonerCardId); })
      .Start();
}

Operation<> ProcessDeleteTeam(uint8_t teamId) {
  // The team is needed before the request, for its summoner. An unknown id is reported and nothing
  // is sent.
  const UserTeam* team = G::Uc().Teams.TryGetValue(teamId);
  if (!team) {
    ReportMissing("ProcessDeleteTeam", "TeamId", teamId);
    return {};
  }
  // The summoner's id is copied in the capture, because `team` points into the collection that the
  // team is about to leave and must not be read once it is removed.
  return RequestPlan<>(PqDeleteTeam{teamId})
      .Offline([=](auto& uc) { uc.Teams.Remove(teamId); })
      .AfterCompletion(
          [teamId, summonerCardId = team->SummonerCardId] { ReportUpdateDeck(teamId, false, summonerCardId); })
      .Start();
}

}  // namespace velmor::TeamTaskProcessor
