/*
 * Shows the real battlefield in a test engine and lets the engine's fixed steps drive the battle.
 * The constructor registers components, installs the services and instantiates the field; Show
 * then replaces the battle and its visuals inside that one field. The visuals come first when
 * building, and the battle goes first when clearing.
 */
#include "support/battle_ui/shown_field.h"

#include <cstdlib>

#include "battle_ui/visuals/loading/battle_resource_load_helper.h"
#include "battle_ui/visuals/visual_components.h"
#include "core/locale/nls.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates/template_library.h"
#include "resources/pools/spawn_pool.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "resources/settings/localization_manager.h"
#include "support/resources/packed_resources.h"
#include "ui/ui_components.h"

namespace velmor {
namespace {

// Holds the optional rather than the battle, so it stays on the field while battles come and go.
class BattleStepper : public Component {
 public:
  explicit BattleStepper(std::optional<StagedBattle>& battle) : _battle(battle) {}

 private:
  void OnFixedStep() override {
    if (_battle) _battle->Run(1);
  }

  std::optional<StagedBattle>& _battle;
};

}  // namespace

struct ShownField::Services {
  explicit Services(TestEngine& engine) : Resources(engine) {}

  Service<Nls::State> Texts;
  PackedResources Resources;
  StarterBattleContent Content;
  Service<ApplicationConfig> Config;
  Service<LocalizationManager> Localization;
};

ShownField::ShownField() : ShownField(std::getenv("VELMOR_SCREENSHOTS") ? DisplayMode::Offscreen : DisplayMode::None) {}

ShownField::ShownField(DisplayMode mode) : TestEngine(mode) {
  // Component types are registered before the template below is instantiated, since it is built
  // out of them.
  RegisterUiComponents(G::Components());
  RegisterBattleVisualComponents(G::Components());
  _services = std::make_unique<Services>(*this);
  G::Localization().SetLanguage(LanguageCode::English, false);
  for (const char* bank : {"BGM", "SFX", "SFX_Hero", "SFX_Minion", "SFX_Summoner"}) {
    G::ResourceManager().LoadAudioController(std::string("GameScene_") + bank, false);
  }
  Field = &G::Templates().Instantiate<BattleField>("Templates/BattleField");
  Field->GetNode().AddComponent<BattleStepper>(Battle);
}

ShownField::~ShownField() {
  ClearBattle();
  G::Engine().Shutdown();
}

const StarterBattleContent& ShownField::Content() const { return _services->Content; }

std::vector<std::string> ShownField::ObjectsInUse() {
  std::vector<std::string> names;
  for (Node& root : G::SceneGraph().Roots()) {
    for (const PoolMember* member : root.GetComponentsInChildren<PoolMember>(Inactive::Include)) {
      // A queued member is back in its pool, so what remains is still held.
      if (!member->IsQueued) names.push_back(member->TemplateName);
    }
  }
  return names;
}

staged::Options ShownField::IdleBattle(const std::string& mapName) const {
  // Tries seeds 1, 2, 3 and so on until one draws that map, so with the same content a map leads
  // to the same seed and decks each time. The name must be one of Content().Maps, as nothing else
  // ends the search.
  int seed = 1;
  while (Content().DrawBattle(seed).Context.MapObjectName != mapName) ++seed;
  staged::Options options = Content().DrawBattle(seed);
  // DrawBattle sets up two bots; PlayAlone and SessionReleased are turned back here, while the
  // drawn summoners and spells stay.
  options.Context.PlayAlone = false;
  for (PlayerTeamData& team : options.Context.TeamDatas) {
    team.SessionReleased = false;
    team.RuneIds.clear();
    team.ChampionCardInfos = {{110001, 1}, {110002, 1}, {110003, 1}};
  }
  return options;
}

StagedBattle& ShownField::Show(staged::Options options) {
  ClearBattle();
  DestroyChildAll(*Field->MapObjects);
  FieldCamera().Init(options.Context.CameraMode, options.Context);
  BattleResourceLoadHelper::SpawnMapAsync(options.Context.MapObjectName, *Field->MapObjects);
  options.View = &Visuals.emplace(*Field);
  Visuals->Attach(Battle.emplace(std::move(options)));
  FieldCamera().KeepInView(Battle->Map.Description.WholeBattleArea.ToRect());
  Battle->Start();
  return *Battle;
}

void ShownField::ClearBattle() {
  // The battle has a pointer to the visuals as its view, so it goes first.
  Battle.reset();
  Visuals.reset();
}

}  // namespace velmor
