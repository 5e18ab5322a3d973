// Counts what happens in a live battle, for the quests and the analytics that follow it. There is one for the whole
// run; each battle starts it afresh.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/simulation/control/game_control_listener.h"
#include "core/ref.h"
#include "core/service.h"

namespace velmor {

class GameController;
struct SpellCardSentEvent;

class BattleInfoCollector final : public GameControlListener, public Referable {
 public:
  struct SideCounts {
    // By card id.
    std::map<int, int> ChampionSpawns, SpellUses;
    // What this side has lost.
    int DefeatedTowers = 0, DefeatedChampions = 0, DefeatedMinions = 0;

    int GetSpawnChampionCount(int tableId) const;
    int GetSpellUseCount(int tableId) const;
    // The casts of spells whose cost lies in that range, ends included.
    int GetUseManaCount(int leastCost, int greatestCost) const;
    int GetAllSpellUseCount() const;
  };

  BattleInfoCollector();

  // Forgets the last battle and listens to this one.
  void Attach(GameController& battle);
  SideCounts Of(TeamSide side) const;

  void SendAnalyticsPlayQuality();
  void SendAnalyticsGamePlayPatterns(GameModeType mode) const;

  void CollectChampionSpawnInfo(UnitChampion& champion, int cardTableId) override;
  void CollectSpellUseInfo(TeamSide side, const SpellCard& card) override;
  // A unit of no side counts for nobody.
  void CountDefeatTower(TeamSide side) override { CountDefeat(side, &SideCounts::DefeatedTowers); }
  void CountDefeatChampion(TeamSide side) override { CountDefeat(side, &SideCounts::DefeatedChampions); }
  void CountDefeatMinion(TeamSide side) override { CountDefeat(side, &SideCounts::DefeatedMinions); }
  void CollectPingTimeInfo(const RbCastSpellCard& cast) override;
  void CollectWastedManaFullTime() override;

 private:
  struct MeasurePingTime {
    int ExecutionTick, TeamId, SpellCardId;
    float SendTime;
  };
  struct Tally {
    std::map<TeamSide, SideCounts> Sides;
    std::vector<MeasurePingTime> PendingCasts;
    std::vector<int> PingMilliseconds;
    std::vector<float> FrameRates;
    std::optional<DateTime> ManaFullSince;
    double ManaFullMilliseconds = 0;
  };

  void OnPlayTimeEachSecond(int playTimeSeconds) override;
  void OnUpdateMana(int teamId, int diff, bool allowExceed, bool showChargeEffect) override;
  void CountDefeat(TeamSide side, int SideCounts::* count);
  void StartMeasurePingTime(const SpellCardSentEvent& event);
  void CollectFpsInfo();

  Ref<GameController> _battle;
  Tally _tally;
  int64_t _lastFrameCount = 0;
  float _lastFrameTime = 0;
};

namespace G {
inline velmor::BattleInfoCollector& BattleInfoCollector() { return Installed<velmor::BattleInfoCollector>::Get(); }
}  // namespace G

}  // namespace velmor
