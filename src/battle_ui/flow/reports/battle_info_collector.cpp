/*
 * Gathers figures about a running battle in one tally and turns them into analytics events. Attach
 * empties the tally and subscribes to the battle, after which the Collect and On methods add to
 * it: spawns and spells by side, the time from sending a cast to seeing it come back, frame rates,
 * and time spent with full mana. Of hands out one side's counts, and the Send methods report the
 * rest.
 */
#include "battle_ui/flow/reports/battle_info_collector.h"

#include <numeric>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "core/events/event_system.h"
#include "core/time/clock.h"
#include "core/time/frame_time.h"
#include "data/rows/spell_card.h"
#include "net/room/room_events.h"
#include "platform/analytics/analytics_manager.h"

namespace velmor {
namespace {

constexpr int kFpsSampleSeconds = 10;

// Looks without inserting, so a card that was never played counts as 0 and leaves no entry behind.
int CountOf(const std::map<int, int>& counts, int id) { return counts.contains(id) ? counts.at(id) : 0; }

// Sends nothing without samples, and uses them up.
template <class Sample>
void SendSpread(CustomEventName name, std::vector<Sample>& samples) {
  if (samples.empty()) return;
  // Starting from 0.0 makes the sum a double. The cast then drops the fraction: 30, 45 and 46
  // average 40.33 and are sent as 40.
  const double average = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  const auto [least, greatest] = std::ranges::minmax(samples);
  AnalyticsManager::SendCustomEvent(name, {{"Avg", static_cast<int>(average)}, {"Min", least}, {"Max", greatest}});
  samples.clear();
}

}  // namespace

int BattleInfoCollector::SideCounts::GetSpawnChampionCount(int tableId) const {
  return CountOf(ChampionSpawns, tableId);
}

int BattleInfoCollector::SideCounts::GetSpellUseCount(int tableId) const { return CountOf(SpellUses, tableId); }

int BattleInfoCollector::SideCounts::GetUseManaCount(int leastCost, int greatestCost) const {
  int total = 0;
  for (const auto& [id, count] : SpellUses) {
    const int cost = SpellCard::Table()[id].ManaCost;
    // Both bounds are included: with a spell of cost 2 used three times and one of cost 5 used
    // once, a range of 2 to 4 gives 3.
    if (cost >= leastCost && cost <= greatestCost) total += count;
  }
  return total;
}

int BattleInfoCollector::SideCounts::GetAllSpellUseCount() const {
  return GetUseManaCount(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

BattleInfoCollector::BattleInfoCollector() {
  G::EventSystem().RegisterListener<SpellCardSentEvent>(this, &BattleInfoCollector::StartMeasurePingTime);
}

void BattleInfoCollector::Attach(GameController& battle) {
  // Everything from the battle before is lost here, so its events must have been sent by now.
  _tally = {};
  // Only a pointer is kept, so the battle has to live for as long as it reports mana changes to
  // this collector.
  _battle = &battle;
  battle.AddListener(*this);
}

BattleInfoCollector::SideCounts BattleInfoCollector::Of(TeamSide side) const {
  // The caller gets a copy, and a side without any entry gives empty counts.
  return _tally.Sides.contains(side) ? _tally.Sides.at(side) : SideCounts{};
}

void BattleInfoCollector::CollectChampionSpawnInfo(UnitChampion& champion, int cardTableId) {
  ++_tally.Sides[champion.TeamSide].ChampionSpawns[cardTableId];
}

void BattleInfoCollector::CollectSpellUseInfo(TeamSide side, const SpellCard& card) {
  ++_tally.Sides[side].SpellUses[card.Id];
}

// The caller names the counter to raise by a pointer to member, so one method serves several
// counters. Defeats without a side are not counted.
void BattleInfoCollector::CountDefeat(TeamSide side, int SideCounts::* count) {
  if (side != TeamSide::None) ++(_tally.Sides[side].*count);
}

void BattleInfoCollector::StartMeasurePingTime(const SpellCardSentEvent& event) {
  const RbCastSpellCard& cast = event.Message;
  // The cast waits here until CollectPingTimeInfo sees one with the same tick, team and spell.
  _tally.PendingCasts.push_back({cast.ExecutionTick, cast.TeamId, cast.SpellCardId, G::Time().RealTime()});
}

void BattleInfoCollector::CollectPingTimeInfo(const RbCastSpellCard& cast) {
  const auto sent = std::ranges::find_if(_tally.PendingCasts, [&](const MeasurePingTime& pending) {
    return pending.ExecutionTick == cast.ExecutionTick && pending.TeamId == cast.TeamId &&
           pending.SpellCardId == cast.SpellCardId;
  });
  // Casts that were not recorded as sent have no starting time and are passed over.
  if (sent == _tally.PendingCasts.end()) return;
  // Real time is in seconds: sent at 12.0 and back at 12.25 gives 250. The entry is then erased,
  // so that it is measured only once.
  _tally.PingMilliseconds.push_back(static_cast<int>((G::Time().RealTime() - sent->SendTime) * 1000));
  _tally.PendingCasts.erase(sent);
}

void BattleInfoCollector::OnPlayTimeEachSecond(int playTimeSeconds) {
  // Second 0 passes the test as well, then 10, 20 and so on.
  if (playTimeSeconds % kFpsSampleSeconds == 0) CollectFpsInfo();
}

void BattleInfoCollector::CollectFpsInfo() {
  // The exchange yields the old mark and stores the new one, so each sample covers the stretch
  // since the last: 600 frames in 10 seconds give 60. If no time has passed, no sample is taken,
  // which avoids a division by zero.
  const int64_t frames = G::Time().FrameCount() - std::exchange(_lastFrameCount, G::Time().FrameCount());
  const float seconds = G::Time().RealTime() - std::exchange(_lastFrameTime, G::Time().RealTime());
  if (seconds > 0) _tally.FrameRates.push_back(static_cast<float>(frames) / seconds);
}

void BattleInfoCollector::OnUpdateMana(int teamId, int diff, bool, bool) {
  // Only a gain by the allied team can mark the mana as full; spending it is ignored here.
  if (!_battle->IsAllyTeam(teamId) || diff <= 0) return;
  if (_battle->MyTeamHandler->Mana.TotalMana >= _battle->Context.MaxSpellMana)
    _tally.ManaFullSince = Clock::ServiceNow();
}

void BattleInfoCollector::CollectWastedManaFullTime() {
  // Taking the mark away as it is read means a second call adds nothing. Mana that was full for 4
  // seconds adds 4000.
  if (const auto since = std::exchange(_tally.ManaFullSince, std::nullopt)) {
    _tally.ManaFullMilliseconds += (Clock::ServiceNow() - *since).TotalMilliseconds();
  }
}

void BattleInfoCollector::SendAnalyticsPlayQuality() {
  SendSpread(CustomEventName::Ping, _tally.PingMilliseconds);
  SendSpread(CustomEventName::Fps, _tally.FrameRates);
  // Casts that never came back are dropped, so they are not matched later.
  _tally.PendingCasts.clear();
}

void BattleInfoCollector::SendAnalyticsGamePlayPatterns(GameModeType mode) const {
  // The wasted time is read but not reset; it stays until the next Attach. Modes other than the
  // three below send nothing.
  const auto send = [this](CustomEventName name) {
    AnalyticsManager::SendCustomEvent(name, {{"WastedMana", _tally.ManaFullMilliseconds}, {"UseBooster", 0.0}});
  };
  if (mode == GameModeType::Training) send(CustomEventName::TrainingPlayPatterns);
  if (mode == GameModeType::Campaign) send(CustomEventName::CampaignPlayPatterns);
  if (mode == GameModeType::Pvp) send(CustomEventName::PvpPlayPatterns);
}

}  // namespace velmor
