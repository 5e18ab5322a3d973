#include "launcher/game.h"

#include "app/app_services.h"
#include "battle_ui/flow/reports/battle_info_collector.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "battle_ui/visuals/loading/battle_resource_load_helper.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/festivals/festival_manager.h"
#include "data/game_data.h"
#include "data/loading/dyn_data_loader.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/device.h"
#include "engine/system/http.h"
#include "launcher/all_components.h"
#include "launcher/data_folder_lock.h"
#include "model/player_state.h"
#include "net/net_services.h"
#include "platform/platform_services.h"
#include "resources/data_files.h"
#include "resources/resource_load_test_helper.h"
#include "resources/resource_services.h"
#include "resources/settings/application_config.h"
#include "resources/settings/localization_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/ui_services.h"

namespace velmor {
namespace {

BuildSetting::State MakeBuildSetting(const GameOptions& options) {
  return {.Target = options.Target,
          .Offline = options.ServerUrl.empty() && options.Target == BuildSetting::kPublicTarget,
          .DataFolder = options.DataFolder};
}

std::filesystem::path RequireContent(const std::filesystem::path& folder) {
  if (!is_directory(folder / "builtin")) throw std::runtime_error("The game's content is not in " + folder.string());
  return folder;
}

// The engine and the game's data: everything that shows nothing yet.
struct Foundation {
  explicit Foundation(const GameOptions& options)
      : Content(RequireContent(options.ContentFolder)),
        Lock(options.DataFolder),
        Build(MakeBuildSetting(options)),
        Servers(options.Net),
        MainEngine(Content, {.Window = options.Window, .DataFolder = options.DataFolder}),
        Machine(options.Machine ? *options.Machine : G::Device()),
        Web(options.Web ? *options.Web : G::Http()),
        Resources(Content, options.DataFolder) {
    const bool hasServer = !options.ServerUrl.empty();
    if (hasServer) Servers->SetAllLoadBalanceUrls(options.ServerUrl);
    G::AssetBundleManager().LoadingType =
        options.Bundles.value_or(hasServer ? AssetBundleLoadingType::FromRemote : AssetBundleLoadingType::FromLocal);

    RegisterAllComponents(G::Components());
    // Only a scene, and the battle in it, keeps rows across frames, and a battle holds its own tables. So what the
    // loads of the last scene replaced can go once that scene has.
    G::Scenes().SceneLoaded.Add(&*Tables, &GameData::ReleaseReplaced);
    // The very first template is already built in the player's language.
    DataFiles::LoadTableDataInResources();
    Config->Init();
    Config->Apply();
  }

  ContentSource Content;
  DataFolderLock Lock;
  Service<BuildSetting::State> Build;
  Service<NetSettings> Servers;
  Service<Nls::State> Texts;
  Engine MainEngine;
  Installed<Device> Machine;
  Installed<HttpClient> Web;
  Service<EventSystem> Events;
  Service<GameData> Tables;
  Service<FestivalManager> Festivals;
  Service<DynDataLoader> Pushes;
  Service<PlayerState> Player;
  ResourceServices Resources;
  Service<LocalizationManager> Languages;
  Service<ApplicationConfig> Config;
};

// Once the first scene after the login has come in, be it the main menu or a new player's first lesson, so that the
// figures are not those of the start-up's own loading.
Task ProcessLogLoadTimes(std::filesystem::path folder) {
  co_await WaitUntil{[] {
    const std::string& scene = G::Scenes().CurrentScene();
    return G::HasUc() && !scene.empty() && scene != SceneName::Login && !G::ScreenTransitionManager().InTransition();
  }};
  co_await ResourceLoadTestHelper::ProcessLogLoadUnitTime(folder);
  co_await ResourceLoadTestHelper::ProcessLogLoadSpellTime(folder);
}

}  // namespace

// In the order in which they depend on each other.
struct Game::Services {
  explicit Services(const GameOptions& options) : Base(options), Platform(options.Platform, options.Clients) {}

  Foundation Base;
  NetServices Net;
  Service<ScreenTransitionManager> Transitions;
  UiServices Ui;
  PlatformServices Platform;
  Service<BattleResourceLoadHelper> BattlePreloads;
  Service<BattleInfoCollector> BattleCounts;
  Service<BattleRecordContext> BattleRecords;
  AppServices App;
};

Game::Game(const GameOptions& options) : _services(std::make_unique<Services>(options)) {
  G::Scenes().LoadAsync(SceneName::Login);
  if (!options.LoadTimeLogFolder.empty()) G::AppTasks().Start(ProcessLogLoadTimes(options.LoadTimeLogFolder));
}

// The nodes and the tasks go while the services that they use still exist.
Game::~Game() { G::Engine().Shutdown(); }

void Game::Run() { G::Engine().Run(); }

}  // namespace velmor
