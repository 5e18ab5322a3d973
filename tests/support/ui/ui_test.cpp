/*
 * Builds the fixture in layers: the engine, then the UI component types, then the services and the
 * account in `Game`, and last the common sounds and the language. The canvas comes later, when a
 * test first asks for it or waits for a dialog. The wait helpers step the engine until their
 * condition holds, with `kPatience` as the limit.
 */
#include "support/ui/ui_test.h"

#include <cstdlib>

#include "engine/scene/component_registry.h"
#include "resources/settings/application_config.h"
#include "resources/settings/localization_manager.h"
#include "support/core/fake_clock.h"
#include "support/core/language_under_test.h"
#include "support/data/starter_data.h"
#include "support/resources/packed_resources.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/ui_components.h"
#include "ui/ui_services.h"

namespace velmor {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// Fields are built from top to bottom and destroyed in reverse, after the destructor's body.
// Moving one changes what exists while its neighbours start up and go away.
struct UiTest::Game {
  explicit Game(TestEngine& engine) : Resources(engine) {}
  // The nodes go while the services that their hooks use still exist.
  ~Game() { G::Engine().Shutdown(); }

  FakeClock Clock;
  Service<Nls::State> Texts;
  PackedResources Resources;
  StarterData Tables;
  Service<ApplicationConfig> Config;
  Service<LocalizationManager> Localization;
  OfflinePlayer Player{"Tester"};
  UiServices Ui;
  Service<ScreenTransitionManager> Transitions;
};

UiTest::UiTest() : EngineTest(Environment("VELMOR_SCREENSHOTS").empty() ? DisplayMode::None : DisplayMode::Offscreen) {
  RegisterUiComponents(G::Components());
  _game = std::make_unique<Game>(*this);
  G::ResourceManager().LoadAudioController("Common_UI", true);
  G::Localization().SetLanguage(LanguageUnderTest(), false);
}

// Defined here, where `Game` is complete, because the `unique_ptr` must be able to delete it.
UiTest::~UiTest() = default;

OfflinePlayer& UiTest::Player() { return _game->Player; }

TestData& UiTest::Tables() { return _game->Tables; }

ManualTimeSource& UiTest::DeviceClock() { return _game->Clock; }

Node& UiTest::Screen() {
  // Built once, on first use; later calls return the same canvas.
  if (!_screen) {
    _screen = &Build(R"(<Canvas layer="UI"><Box name="Sky" anchor="fill" color="background"/></Canvas>)");
    _screen->Name = "CanvasUI";
  }
  return *_screen;
}

UiDialogHandle UiTest::Open(const std::string& dialogName, std::any param) {
  return WaitUntilShown(G::UiManager().ShowModal(dialogName, std::move(param)));
}

UiDialogHandle UiTest::WaitUntilShown(UiDialogHandle handle) {
  Screen();
  // `Visible` is asked first, so `Dialog()` is not dereferenced before the dialog is up.
  StepUntil([&] { return handle.Visible() && handle.Dialog()->IsShowAnimationFinished(); }, kPatience, "the dialog");
  return handle;
}

void UiTest::WaitUntilHidden(const UiDialogHandle& handle) {
  StepUntil([&] { return !handle.Visible(); }, kPatience, "the dialog to close");
}

}  // namespace velmor
