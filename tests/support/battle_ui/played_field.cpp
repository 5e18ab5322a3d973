/*
 * Sets up a battle with the HUD and touch input on top for tests. The constructor builds the HUD
 * once and fills in Options, which a test may change before Play. Play makes the visuals, the
 * battle, the HUD handler and the input afresh, and StopPlaying takes them down, starting with the
 * input.
 */
#include "support/battle_ui/played_field.h"

#include "battle_ui/hud/hud_components.h"
#include "battle_ui/hud/hud_helpers.h"
#include "battle_ui/visuals/loading/battle_resource_load_helper.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/hierarchy.h"
#include "resources/resource_manager.h"
#include "resources/settings/localization_manager.h"
#include "support/core/language_under_test.h"

namespace velmor {
namespace {

// Until the camera has come to rest.
constexpr float kOpeningSeconds = 4.1f;

// Refers to the optional itself, so one pump on the canvas serves each battle in turn and does
// nothing between them.
class InputPump : public Component {
 public:
  explicit InputPump(std::optional<GamePlayInputController>& input) : _input(input) {}

 private:
  void OnFrame() override {
    if (_input) _input->OnUpdate();
  }

  std::optional<GamePlayInputController>& _input;
};

}  // namespace

PlayedFieldTest::PlayedFieldTest() : Options(IdleBattle()) {
  using namespace starter;
  // ShownField has already chosen English, so only another language needs a switch.
  if (const LanguageCode language = LanguageUnderTest(); language != LanguageCode::English)
    G::Localization().SetLanguage(language, false);
  RegisterHudComponents(G::Components());
  G::ResourceManager().LoadAudioController("Common_UI", true);
  Node& canvas = Build(R"(<Canvas layer="UI"><Include template="UiTemplateGameScene/BattleHud"/></Canvas>)");
  canvas.AddComponent<InputPump>(Touches);
  Hud = canvas.GetComponentInChildren<GameSceneAccessor>();

  for (PlayerTeamData& team : Options.Context.TeamDatas) {
    team.Nickname = team.Id == Options.Context.LocalUid ? "Tester" : "Rival";
    team.GuildName = "Night Owls";
    team.TierLevel = 1;
    team.TierRating = 120;
    team.LocaleCode = EnumValues<LocaleCode>().back();
    team.PlayerIconId = G::Uc().User->PlayerIconId;
    team.SummonerCardInfo->TableId = 100001;
    team.SpellCardIds = {kStarfall, kFootmen, kFireball, kChainLightning, kFlameWall};
  }
}

PlayedFieldTest::~PlayedFieldTest() {
  // The engine is shut down here, while the members of this class still exist, because ~ShownField
  // runs only after they are destroyed.
  StopPlaying();
  G::Engine().Shutdown();
}

PlayerTeamData& PlayedFieldTest::MyTeamData() {
  return *std::ranges::find(Options.Context.TeamDatas, Options.Context.LocalUid, &PlayerTeamData::Id);
}

void PlayedFieldTest::SitOnTheRight() {
  GameContext& context = Options.Context;
  context.MyTeamSide = TeamSide::PlayerRight;
  context.LocalUid = std::ranges::find(context.TeamDatas, TeamSide::PlayerRight, &PlayerTeamData::Side)->Id;
  // The local player is made the master on the right side too.
  context.MasterUserUid = context.LocalUid;
}

void PlayedFieldTest::Play() {
  StopPlaying();
  DestroyChildAll(*Field->MapObjects);
  FieldCamera().Init(Options.Context.CameraMode, Options.Context);
  BattleResourceLoadHelper::SpawnMapAsync(Options.Context.MapObjectName, *Field->MapObjects);
  // The battle is given a copy, so Options is left intact for another Play.
  staged::Options options = Options;
  // The visuals must exist before the battle, which is given a pointer to them as its view.
  options.View = &Visuals.emplace(*Field);
  options.DealsHand = false;
  Visuals->Attach(Battle.emplace(std::move(options)));

  Ui.emplace().Init({Mine(), Theirs(), *Hud});
  Battle->UiHandler = &*Ui;
  Touches.emplace(Gestures.emplace(*Battle, *Ui, FieldCamera()), *Visuals);
  Battle->Start();

  Wait(kOpeningSeconds);
}

void PlayedFieldTest::StopPlaying() {
  // The controller was built on the gestures, and these on the battle and Ui, so they go in that
  // order. Ui goes last because the battle points at it through UiHandler.
  Touches.reset();
  Gestures.reset();
  ClearBattle();
  Ui.reset();
}

void PlayedFieldTest::SetMana(float bars) {
  // The event carries a change, not a total: at 100 points a bar, asking for 2.5 bars while
  // holding 400 points sends -150.
  const int wanted = ToInt(bars * static_cast<float>(GameRule::Data().ManaUnitMax));
  Battle->Raise(&GameControlListener::OnUpdateMana, Mine().Id, wanted - Mine().Mana.TotalMana, false, false);
}

void PlayedFieldTest::SkipToSecond(int playTimeSeconds) {
  // For second 30 the battle runs until its clock reads more than 30, with 32 seconds as the
  // limit.
  Battle->RunUntil([&] { return Battle->PlayTimeSeconds > playTimeSeconds; }, static_cast<float>(playTimeSeconds + 2));
  Step();
}

BattleSpellCardSlot& PlayedFieldTest::SpellSlot(int spellCardId) const {
  for (BattleSpellCardSlot* slot : Hud->GetNode().GetComponentsInChildren<BattleSpellCardSlot>(Inactive::Include)) {
    if (slot->BattleSpellCard && slot->BattleSpellCard->SpellCard.Id == spellCardId) return *slot;
  }
  throw std::runtime_error("No slot holds the spell " + std::to_string(spellCardId));
}

Vec2 PlayedFieldTest::OnScreen(Vec3 position) const { return FieldToScreen(position).value(); }

UnitObject& PlayedFieldTest::Pose(TeamHandler& team, int unitId, Vec3 position) {
  UnitObject& unit = Battle->Spawn(team, unitId, position.x, position.z);
  // The stun is what keeps the unit in its place.
  Battle->ApplyCrowdControl(unit, "Stun", 100);
  return unit;
}

}  // namespace velmor
