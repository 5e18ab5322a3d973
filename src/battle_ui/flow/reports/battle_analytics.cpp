/*
 * Reports the start and the end of a battle as analytics events, with the game mode deciding which
 * ones are sent. At the start, a Pvp or Campaign battle reports the local player's deck, and Pvp
 * also the player's account. At the end come the result and the state of the honour points, and
 * for Pvp how often each card was used, as counted by BattleInfoCollector. The collector's own
 * events about quality and play patterns follow last. Lessons go through the funnel collector
 * instead of the deck and result events.
 */
#include "battle_ui/flow/reports/battle_analytics.h"

#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/flow/reports/battle_info_collector.h"
#include "core/text/format.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "platform/analytics/analytics_context.h"
#include "platform/analytics/analytics_manager.h"
#include "protocol/messages/matching.h"

namespace velmor {
namespace {

using enum CustomEventName;
using GameResultExtensions::ToShortString;

// These counts fix the parameters of an event whatever the deck holds: a deck of two champions
// still sends Champ3 and Champ3Level, with the values of a default card.
constexpr int kReportedChampions = 3;
constexpr int kReportedSpells = 8;
constexpr int kReportedRunes = 4;

// The event names for one kind of battle, so that SendDeck can serve both Pvp and Campaign.
struct DeckEvents {
  CustomEventName Cards, Spells, Runes;
};

// A place that the deck lacks is reported as an empty one.
template <class T>
T PlaceOf(const std::vector<T>& places, int index) {
  // std::ssize is signed, which keeps the comparison with an int index free of conversion to
  // unsigned.
  return index < std::ssize(places) ? places[index] : T{};
}

// "Spell1", "Spell2"... for the pattern "Spell{0}".
template <class ValueAt>
void SendNumbered(CustomEventName name, std::string_view pattern, int count, ValueAt valueAt) {
  AnalyticsParameters parameters;
  // The names count from 1 but valueAt gets the index from 0, so Rune1 carries the value at index
  // 0.
  for (int i = 0; i < count; ++i) parameters.emplace_back(Format(pattern, i + 1), valueAt(i));
  AnalyticsManager::SendCustomEvent(name, parameters);
}

void SendDeck(const PlayerTeamData& team, DeckEvents events) {
  const SummonerCardInfo summoner = team.SummonerCardInfo.value_or(SummonerCardInfo{});
  AnalyticsParameters cards{{"Summ", summoner.TableId}, {"SummLevel", summoner.Level}};
  for (int i = 0; i < kReportedChampions; ++i) {
    const ChampionCardInfo champion = PlaceOf(team.ChampionCardInfos, i);
    cards.emplace_back(Format("Champ{0}", i + 1), champion.TableId);
    cards.emplace_back(Format("Champ{0}Level", i + 1), champion.Level);
  }
  AnalyticsManager::SendCustomEvent(events.Cards, cards);
  SendNumbered(events.Spells, "Spell{0}", kReportedSpells, [&](int i) { return PlaceOf(team.SpellCardIds, i); });
  SendNumbered(events.Runes, "Rune{0}", kReportedRunes, [&](int i) { return PlaceOf(team.RuneIds, i); });
}

void SendUsage(const PlayerTeamData& team) {
  const auto counts = G::BattleInfoCollector().Of(team.Side);
  // The counts are kept by card id, not by place. If a deck held the same card twice, both places
  // would report the full count.
  SendNumbered(EndMultiCardUsage, "Champ{0}Count", kReportedChampions,
               [&](int i) { return counts.GetSpawnChampionCount(PlaceOf(team.ChampionCardInfos, i).TableId); });
  SendNumbered(EndMultiSpellUsage, "Spell{0}Count", kReportedSpells,
               [&](int i) { return counts.GetSpellUseCount(PlaceOf(team.SpellCardIds, i)); });
}

void SendState(CustomEventName name, const PcGameResult& result, float playTime) {
  // Without a battle record there are no honour points to compare, and the event is left out.
  if (!result.BattleRecord) return;
  const int left = HonorPointsOf(result.BattleRecord->HonorChestPointMap, TeamSide::PlayerLeft);
  const int right = HonorPointsOf(result.BattleRecord->HonorChestPointMap, TeamSide::PlayerRight);
  // One side reaching the points given for a dead summoner is enough to count the battle as
  // decided that way.
  const bool isBySummoner = std::max(left, right) >= GameRule::Data().HonorChestPointOnSummonerDead;
  constexpr std::string_view kLeads[] = {"DR", "1P", "2P"};
  // Below that threshold, 1 to 1 gives DR, 2 to 1 gives 1P and 2 to 0 gives 2P. The cap at 2 keeps
  // the index inside the table for larger leads. The label tells how big the lead is, not whose it
  // is.
  const std::string_view lead = isBySummoner ? "SM" : kLeads[std::min(std::abs(left - right), 2)];
  AnalyticsManager::SendCustomEvent(name, {{"Time", playTime}, {"BySumm", isBySummoner}, {"DiffPoints", lead}});
}

void SendPvpEnd(const GameContext& context, const PcGameResult& result, float playTime) {
  // The user data is dereferenced without a test, so it must be loaded before a battle is
  // reported.
  const UserData& user = *G::Uc().User;
  G::AnalyticsContext().FunnelInfoCollector.AddPvpCount();
  G::AnalyticsContext().FunnelInfoCollector.AddPlayTime(playTime);
  AnalyticsManager::SendCustomEvent(EndMultiplay, {{"Level", user.Level},
                                                   {"Tier", user.TierLevel},
                                                   {"Time", playTime},
                                                   {"Quitted", false},
                                                   {"Result", ToShortString(result.Result)},
                                                   {"WithAI", context.PlayAlone}});
  SendUsage(TeamOf(context.TeamDatas, context.LocalUid));
  // The usage above is the player's own, whereas this describes the battle as a whole and is left
  // to the client that is its master.
  if (context.IsMaster()) SendState(EndMultiState, result, playTime);
}

void SendCampaignEnd(const GameContext& context, const PcGameResult& result, float playTime) {
  const UserData& user = *G::Uc().User;
  if (result.IsFirstClear) G::AnalyticsContext().FunnelInfoCollector.SendClearedCampaignCountEvent();
  AnalyticsManager::SendCustomEvent(EndSingleplay, {{"StageId", context.ModeExtraValue},
                                                    {"Level", user.Level},
                                                    {"Gold", user.Gold},
                                                    {"EventGem", user.GemEvent},
                                                    {"Tier", user.TierLevel},
                                                    {"Time", playTime},
                                                    {"Quitted", false},
                                                    {"Result", ToShortString(result.Result)}});
  // Unlike in Pvp, no master is asked for here.
  SendState(EndSingleState, result, playTime);
}

bool IsLesson(GameModeType mode) { return mode == GameModeType::Tutorial || mode == GameModeType::Training; }

}  // namespace

void BattleAnalytics::SendBattleStart(const GameContext& context) {
  // This is looked up before the mode is examined, so a context without the local team throws even
  // for a lesson, which has no use for the team.
  const PlayerTeamData& team = TeamOf(context.TeamDatas, context.LocalUid);
  const UserData& user = *G::Uc().User;
  if (IsLesson(context.GameMode)) {
    G::AnalyticsContext().FunnelInfoCollector.SendStartTutorialGameEvent(context.TutorialType);
  } else if (context.GameMode == GameModeType::Pvp) {
    // "Mater" is spelled as the reports read it.
    AnalyticsManager::SendCustomEvent(StartMultiplay, {{"Level", user.Level},
                                                       {"Exp", user.Exp},
                                                       {"Gold", user.Gold},
                                                       {"Dust", user.Dust},
                                                       {"Gem", user.GemCash},
                                                       {"EventGem", user.GemEvent},
                                                       {"Tier", user.TierLevel},
                                                       {"WithAI", context.PlayAlone},
                                                       {"Mater", context.IsMaster()}});
    SendDeck(team, {UsingMultiDeckCard, UsingMultiDeckSpell, UsingMultiDeckRune});
  } else if (context.GameMode == GameModeType::Campaign) {
    SendDeck(team, {UsingSingleDeckCard, UsingSingleDeckSpell, UsingSingleDeckRune});
  }
}

void BattleAnalytics::SendBattleEnd(const GameContext& context, const PcGameResult& result, float playTime) {
  if (IsLesson(context.GameMode)) {
    G::AnalyticsContext().FunnelInfoCollector.SendEndTutorialEvent(context.TutorialType);
  } else if (context.GameMode == GameModeType::Pvp) {
    SendPvpEnd(context, result, playTime);
  } else if (context.GameMode == GameModeType::Campaign) {
    SendCampaignEnd(context, result, playTime);
  }
  // These two run for every mode. The first uses up its samples, so a second call for the same
  // battle would find no ping or frame rate to report; the second picks its event by mode and
  // sends none for Tutorial.
  G::BattleInfoCollector().SendAnalyticsPlayQuality();
  G::BattleInfoCollector().SendAnalyticsGamePlayPatterns(context.GameMode);
}

// Abort and Disconnected share one letter, so the reports cannot tell them apart. A defeat is L,
// because D already stands for a draw.
std::string_view GameResultExtensions::ToShortString(GameResult result) {
  switch (result) {
    case GameResult::Victory:
      return "V";
    case GameResult::Draw:
      return "D";
    case GameResult::Defeat:
      return "L";
    case GameResult::Abort:
    case GameResult::Disconnected:
      return "A";
    default:
      throw std::invalid_argument("Invalid gameresult - no scene exists");
  }
}

}  // namespace velmor
