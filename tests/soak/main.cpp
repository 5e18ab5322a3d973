// Plays the game for a long time without a window, and fails at anything that should never happen.
//
//   velmor-soak battles --seed 1 --count 1000
//   velmor-soak monkey --seed 1 --frames 100000 [--server URL] [--new-player]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "core/logging/console.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/http.h"
#include "net/requests/families/dev_task_processor.h"
#include "support/battle/starter_battles.h"
#include "support/launcher/monkey.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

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

// The server runs on the watch, and the game's clock on frames: while the game waits for it, a frame takes a frame.
std::function<bool()> ByTheWatch(std::function<bool()> condition) {
  return [condition = std::move(condition)] {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::duration<float>(Driver::kFrame));
    return false;
  };
}

// The real web, which knows whether an answer is awaited.
class WatchedWeb : public HttpClient {
 public:
  std::shared_ptr<HttpTransfer> Send(HttpRequest request) override {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsDone(); });
    return _transfers.emplace_back(_real->Send(std::move(request)));
  }
  void Poll() override { _real->Poll(); }
  bool IsAwaited() const {
    return std::ranges::any_of(_transfers, [](const auto& transfer) { return !transfer->IsDone(); });
  }

 private:
  std::unique_ptr<HttpClient> _real = MakeCurlHttpClient();
  std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

// What `SavedPlayer::ApplyTo` does to a save, asked of a server that lets everybody cheat.
void GrantOnServer(GameTest& game, const SavedPlayer& player) {
  std::vector<Operation<>> grants;
  if (player.TutorialCompleted) grants.push_back(DevTaskProcessor::ProcessDevSkipTutorial(UserTutorial::TutorialAll));
  if (player.Rich) {
    grants.push_back(DevTaskProcessor::ProcessDevGainAllItems());
    for (const GoodsType type : {GoodsType::Gold, GoodsType::Gem, GoodsType::Dust}) {
      grants.push_back(DevTaskProcessor::ProcessDevGainGoods({type, SavedPlayer::kRichAmount}));
    }
  }
  game.StepUntil(ByTheWatch([&] { return std::ranges::all_of(grants, &Task::IsOver); }), Driver::kPatience,
                 "the server's gifts");
  for (const Operation<>& grant : grants) {
    if (grant.Code() != ResultCode::Ok) throw std::runtime_error("The server refused a gift to the new player.");
  }
}

// A new guest of that server, who comes back to it at every launch.
void StartOnServer(GameTest& game, WatchedWeb& web, const std::string& serverUrl, const SavedPlayer& player) {
  game.Options.ServerUrl = serverUrl;
  game.Options.Bundles = AssetBundleLoadingType::FromLocal;
  game.Options.Web = &web;
  game.Launch();
  game.StepUntil(ByTheWatch(G::HasUc), Driver::kPatience, "a player to be signed in");
  GrantOnServer(game, player);
  game.Launch();
  game.StepUntil(ByTheWatch(G::HasUc), Driver::kPatience, "a player to be signed in again");
  const std::string scene = player.TutorialCompleted ? SceneName::Main : "TutorialScene";
  game.StepUntil(ByTheWatch([&] { return G::Scenes().CurrentScene() == scene; }), Driver::kPatience, scene);
  game.WaitForScene(scene);
}

bool SoakMenus(int seed, int frames, const std::string& serverUrl, bool isNewPlayer) {
  const SavedPlayer player{.TutorialCompleted = !isNewPlayer, .Rich = !isNewPlayer && seed % 2 == 0};
  WatchedWeb web;
  Standalone<GameTest> game;
  std::function<bool()> isAwaitingServer;
  if (serverUrl.empty()) {
    game.StartOffline(player);
  } else {
    StartOnServer(game, web, serverUrl, player);
    isAwaitingServer = [&web] { return !G::HasUc() || G::UiManager().CallingCount() > 0 || web.IsAwaited(); };
  }
  const auto start = std::chrono::steady_clock::now();
  Monkey(game, seed, isAwaitingServer).Play(frames);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  fmt::print("{} frames {} with seed {} clean in {:.0f} s, {:.0f} frames a second\n", frames,
             serverUrl.empty() ? "offline" : "online", seed, seconds.count(), frames / seconds.count());
  return true;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
  try {
    int seed = 1;
    int count = 100;
    int frames = 100'000;
    std::string serverUrl;
    bool isNewPlayer = false;
    CLI::App app("Plays Velmor without a window.");
    CLI::App* battles = app.require_subcommand(1)->add_subcommand("battles", "Bot against bot on the game's content");
    battles->add_option("--seed", seed, "The first battle's seed; the others count on from it");
    battles->add_option("--count", count, "How many battles")->check(CLI::PositiveNumber);
    CLI::App* monkey = app.add_subcommand("monkey", "Random input through the whole client");
    monkey->add_option("--seed", seed, "An even one starts with every card and plenty of gold");
    monkey->add_option("--frames", frames, "How long to play")->check(CLI::PositiveNumber);
    monkey->add_option("--server", serverUrl, "Against the test server behind that load balancer, as a new guest");
    monkey->add_flag("--new-player", isNewPlayer, "With the tutorial ahead");
    CLI11_PARSE(app, argc, argv);

    velmor::Console::SetEcho(false);
    const bool isClean =
        *battles ? velmor::SoakBattles(seed, count) : velmor::SoakMenus(seed, frames, serverUrl, isNewPlayer);
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
