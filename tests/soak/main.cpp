// Plays the game for a long time without a window, and fails at anything that should never happen.
//
//   velmor-soak battles --seed 1 --count 1000
//   velmor-soak monkey --seed 1 --frames 100000 [--online] [--new-player]
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "core/logging/console.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "support/battle/starter_battles.h"
#include "support/launcher/monkey.h"
#include "support/launcher/online_game_test.h"

namespace velmor {
namespace {

class BattleTotals {
 public:
  void Add(const BattleReport& report) {
    ++_battles;
    _ticks += report.Ticks;
    ++_winners[report.Winner];
    ++_endTypes[report.EndType];
    for (const auto& [side, cards] : report.PlayedCards) {
      for (const int id : cards) {
        ++_cards[id].Played;
        _cards[id].Won += side == report.Winner;
      }
    }
  }

  void Print() {
    fmt::print("\n{} battles of {:.0f} s on average\n", _battles, static_cast<double>(_ticks) * kFixedStep / _battles);
    for (const auto& [side, count] : _winners) fmt::print("winner {}: {}\n", EnumName(side), count);
    for (const auto& [type, count] : _endTypes) fmt::print("ended by {}: {}\n", EnumName(type), count);
    PrintCards<SummonerCard>();
    PrintCards<ChampionCard>();
    PrintCards<SpellCard>();
  }

 private:
  struct Record {
    int Played = 0;
    int Won = 0;
  };

  template <class Card>
  void PrintCards() {
    for (const Card* card : Card::Table().Where(&Card::IsEnable)) {
      const auto [played, won] = _cards[card->Id];
      fmt::print("{} {:<16} played by {:>4} sides, which won {:>3}%\n", card->Id, card->Name, played,
                 won * 100 / std::max(played, 1));
    }
  }

  int _battles = 0;
  int64_t _ticks = 0;
  std::map<TeamSide, int> _winners;
  std::map<BattleEndType, int> _endTypes;
  std::map<int, Record> _cards;
};

bool SoakBattles(int firstSeed, int count) {
  const StarterBattleContent content;
  BattleTotals totals;
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const int seed = WrappingAdd(firstSeed, i);
    const BattleReport report = PlayWatchedBattle(content.DrawBattle(seed));
    fmt::print("{} {} {} {} {:016x}\n", seed, EnumName(report.Winner), EnumName(report.EndType), report.Ticks,
               report.StateHash);
    for (const std::string& problem : report.Problems) fmt::print(stderr, "Seed {}: {}\n", seed, problem);
    failures += !report.Problems.empty();
    totals.Add(report);
  }
  totals.Print();
  fmt::print("{} failed\n", failures);
  return failures == 0;
}

template <class Fixture>
struct Standalone : Fixture {
  ~Standalone() override { this->TearDown(); }
  void TestBody() override {}
};

bool SoakMenus(int seed, int frames, bool isOnline, bool isNewPlayer) {
  const SavedPlayer player{.TutorialCompleted = !isNewPlayer, .Rich = !isNewPlayer && seed % 2 == 0};
  if (isOnline) {
    Standalone<OnlineGameTest> game;
    game.StartOnline(player);
    Monkey(game, seed).Play(frames);
  } else {
    Standalone<GameTest> game;
    game.StartOffline(player);
    Monkey(game, seed).Play(frames);
  }
  return true;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
  int seed = 1;
  int count = 100;
  int frames = 100'000;
  bool isOnline = false;
  bool isNewPlayer = false;
  CLI::App app("Plays Velmor without a window.");
  CLI::App* battles = app.require_subcommand(1)->add_subcommand("battles", "Bot against bot on the game's content");
  battles->add_option("--seed", seed, "The first battle's seed; the others count on from it");
  battles->add_option("--count", count, "How many battles")->check(CLI::PositiveNumber);
  CLI::App* monkey = app.add_subcommand("monkey", "Random input through the whole client");
  monkey->add_option("--seed", seed, "An even one starts with every card and plenty of gold");
  monkey->add_option("--frames", frames, "How long to play")->check(CLI::PositiveNumber);
  monkey->add_flag("--online", isOnline, "Against the test server");
  monkey->add_flag("--new-player", isNewPlayer, "With the tutorial ahead");
  CLI11_PARSE(app, argc, argv);

  velmor::Console::SetEcho(false);
  try {
    const bool isClean =
        *battles ? velmor::SoakBattles(seed, count) : velmor::SoakMenus(seed, frames, isOnline, isNewPlayer);
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
