// Whole battles of two bots on the game's content, and one step of a field far fuller than any real one.
#include <benchmark/benchmark.h>

#include "core/logging/console.h"
#include "data/rows/unit.h"
#include "support/battle/starter_battles.h"

namespace velmor {
namespace {

void WholeBattle(benchmark::State& state) {
  Console::SetEcho(false);
  const StarterBattleContent content;
  int seed = 0;
  double playedSeconds = 0;
  for (auto _ : state) {
    StagedBattle battle(content.DrawBattle(++seed));
    battle.Start();
    while (!battle.IsBattleFinished()) battle.Run(1);
    playedSeconds += battle.Clock.PlayTime();
  }
  state.counters["times_real_time"] = benchmark::Counter(playedSeconds, benchmark::Counter::kIsRate);
  state.SetLabel("at least 1000 times real time");
}
BENCHMARK(WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(50);

// Footmen and scouts in two blocks. They have so many hit points that all of them stay in the fight.
void StepWith200Units(benchmark::State& state) {
  constexpr int kMinions[] = {200201, 200202};
  constexpr int kPerSide = 100;
  constexpr int kPerRank = 10;
  Console::SetEcho(false);
  StarterBattleContent content;
  for (const int id : kMinions) content.Data.Row<Unit>(id).Status[StatusType::MaxHp] = 1e8f;

  StagedBattle battle(content.DrawBattle(1));
  battle.Start();
  for (int i = 0; i < kPerSide; ++i) {
    const int rank = i / kPerRank;
    const int file = i % kPerRank - kPerRank / 2;
    const auto x = static_cast<float>(1 + rank);
    const auto z = static_cast<float>(file);
    battle.Spawn(battle.Left(), kMinions[i % 2], -x, z);
    battle.Spawn(battle.Right(), kMinions[i % 2], x, z);
  }
  for (auto _ : state) battle.Run(1);
  if (battle.IsBattleEnding()) state.SkipWithError("the battle ended while it was measured");
  state.SetLabel("at most 3.3 ms");
}
BENCHMARK(StepWith200Units)->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
