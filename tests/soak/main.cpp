// Plays the game for a long time without a window, and fails at anything that should never happen.
//
//   velmor-soak battles --seed 1 --count 1000
//   velmor-soak monkey --seed 1 --frames 100000 [--server URL] [--new-player]
//   velmor-soak relogins --cycles 200 [--server URL]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <thread>

#include "core/logging/console.h"
#include "data/game_data.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/http.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/requests/request_channel.h"
#include "net/session/session.h"
#include "support/battle/starter_battles.h"
#include "support/launcher/battle_steps.h"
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

// The game's clock runs on frames, and a server of its own on the watch. In every frame in which the game waits on
// that server, by its session or over the web, the frame takes as long as it would in a window: else the game's own
// patience would run out in a blink, and it would rightly give up on a server that is merely slow.
class PacedGame : public GameTest, public Referable {
 public:
  void PaceBy(WatchedWeb& web) {
    _web = &web;
    OnLaunched();
  }
  // In seconds on the watch.
  double LongestWait() const { return _longestWait; }

 private:
  using Watch = std::chrono::steady_clock;

  bool IsAwaitingServer() const { return G::IsAwaitingServer() || _web->IsAwaited(); }

  void OnLaunched() override {
    if (_web) _tasks.emplace(G::Engine().Tasks()).Start(ProcessPacing());
  }

  Task ProcessPacing() {
    std::optional<Watch::time_point> waitStart;
    for (;;) {
      co_await NextFrame{};
      if (!IsAwaitingServer()) {
        waitStart.reset();
        continue;
      }
      std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
      if (!waitStart) waitStart = Watch::now();
      _longestWait = std::max(_longestWait, std::chrono::duration<double>(Watch::now() - *waitStart).count());
    }
  }

  WatchedWeb* _web = nullptr;
  double _longestWait = 0;
  // Not the application's host, whose tasks end with a session.
  std::optional<TaskHost> _tasks;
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
  game.StepUntil([&] { return std::ranges::all_of(grants, &Task::IsOver); }, Driver::kPatience, "the server's gifts");
  for (const Operation<>& grant : grants) {
    if (grant.Code() != ResultCode::Ok) throw std::runtime_error("The server refused a gift to the new player.");
  }
}

// A new guest of that server, who comes back to it at every launch.
void StartOnServer(PacedGame& game, WatchedWeb& web, const std::string& serverUrl, const SavedPlayer& player) {
  game.Options.ServerUrl = serverUrl;
  game.Options.Bundles = AssetBundleLoadingType::FromLocal;
  game.Options.Web = &web;
  game.Launch();
  game.PaceBy(web);
  game.StepUntil(G::HasUc, Driver::kPatience, "a player to be signed in");
  GrantOnServer(game, player);
  game.Launch();
  game.StepUntil(G::HasUc, Driver::kPatience, "a player to be signed in again");
  game.WaitForScene(player.TutorialCompleted ? SceneName::Main : "TutorialScene");
}

bool SoakMenus(int seed, int frames, const std::string& serverUrl, bool isNewPlayer) {
  const SavedPlayer player{.TutorialCompleted = !isNewPlayer, .Rich = !isNewPlayer && seed % 2 == 0};
  WatchedWeb web;
  Standalone<PacedGame> game;
  serverUrl.empty() ? game.StartOffline(player) : StartOnServer(game, web, serverUrl, player);
  const auto start = std::chrono::steady_clock::now();
  Monkey(game, seed).Play(frames);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  fmt::print("{} frames {} with seed {} clean in {:.0f} s, {:.0f} frames a second\n", frames,
             serverUrl.empty() ? "offline" : "online", seed, seconds.count(), frames / seconds.count());
  if (!serverUrl.empty()) fmt::print("the longest wait on the server: {:.2f} s\n", game.LongestWait());
  return true;
}

// In MB, as the system counts what the game holds in memory.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("The resident memory cannot be read.");
}

// What a login greets the player with online: the daily gift, the news. Each is put aside with the back key, as a
// player who only wants to fight would.
void PutAsideGreetings(GameTest& game) {
  game.StepUntil(
      [&] {
        if (G::UiManager().GetLastModalHandle()) game.Back();
        return game.CanReach("CampaignButton");
      },
      Driver::kPatience, "the home page to be free");
}

// Online the session stops as a line that stays down stops it, and the title signs in again at once. Offline the
// player goes back to the title, which signs in the saved player.
void SignInAgain(GameTest& game, bool isOnline) {
  if (isOnline) {
    G::Comm()->Stop(Communicator::StopReasonType::ConnectTimeout);
  } else {
    LogOutAndRestart();
  }
  // Offline the title may be gone again before its fade is over.
  game.StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; }, Driver::kPatience, "the title");
  game.WaitForScene(SceneName::Main);
  PutAsideGreetings(game);
  // The battle and the title are gone, and with them whatever held the tables that this login replaced.
  if (const int alive = G::GameData().CountReplacedAlive(); alive > 0)
    throw std::runtime_error(fmt::format("{} tables or rules from before the login are still alive", alive));
}

// An evening of play: a battle against the bot, home, and a new login, over and over. Whatever one cycle leaves behind
// shows as memory that grows from cycle to cycle; the first ten fill the caches that are meant to stay.
bool SoakRelogins(int cycles, const std::string& serverUrl) {
  constexpr int kEvery = 10;
  const SavedPlayer player;
  std::string error;
  const LogListener listener([&](const LogMessage& line) {
    if (IsError(line.Type) && error.empty()) error = line.Condition;
  });
  WatchedWeb web;
  Standalone<PacedGame> game;
  serverUrl.empty() ? game.StartOffline(player) : StartOnServer(game, web, serverUrl, player);
  PutAsideGreetings(game);
  std::optional<double> settled;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    BattleSteps::OpenCampaignStages(game);
    game.WaitAndTap("CampaignSlot");
    BattleSteps::WaitForStart(game);
    BattleSteps::StartAutoPlay();
    BattleSteps::WaitForResult(game, BattleSteps::kWholeBattle);
    BattleSteps::GoHome(game);
    SignInAgain(game, !serverUrl.empty());
    if (!error.empty()) throw std::runtime_error(fmt::format("Cycle {}: {}", cycle, error));
    if (cycle % kEvery != 0) continue;
    const double megabytes = ResidentMegabytes();
    if (!settled) settled = megabytes;
    fmt::print("cycle {} {:.1f}\n", cycle, megabytes);
    std::fflush(stdout);
  }
  if (settled) fmt::print("grew {:.1f} MB from cycle {} to cycle {}\n", ResidentMegabytes() - *settled, kEvery, cycles);
  return true;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
  try {
    int seed = 1;
    int count = 100;
    int frames = 100'000;
    int cycles = 200;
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
    CLI::App* relogins = app.add_subcommand("relogins", "A battle against the bot and a new login, over and over");
    relogins->add_option("--cycles", cycles, "How many; the resident memory is shown every tenth")
        ->check(CLI::PositiveNumber);
    relogins->add_option("--server", serverUrl, "Against the test server behind that load balancer, as a new guest");
    CLI11_PARSE(app, argc, argv);

    velmor::Console::SetEcho(false);
    bool isClean = false;
    if (*battles) {
      isClean = velmor::SoakBattles(seed, count);
    } else if (*monkey) {
      isClean = velmor::SoakMenus(seed, frames, serverUrl, isNewPlayer);
    } else {
      isClean = velmor::SoakRelogins(cycles, serverUrl);
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
