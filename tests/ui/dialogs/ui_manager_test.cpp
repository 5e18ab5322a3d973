/*
 * Tests the life of a dialog in the UI manager: preparing behind a curtain, coming in, being
 * shown, leaving and reporting a result. ProbeDialog can wait or throw at a chosen hook and
 * records the hooks it passes, while Define writes small templates for it with different
 * attributes. The tests close dialogs by different means and at different moments, and check that
 * callbacks fire once, that the curtain count returns to zero and that the back key reaches the
 * right dialog. The transition tests add a further case, stopping all tweens partway.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "support/ui/ui_test.h"
#include "ui/dialogs/canvas_global_dialog.h"
#include "ui/dialogs/dialog_events.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Does as its argument says, and notes which hooks ran.
class ProbeDialog : public UiDialog {
 public:
  enum class Fault { None, WhilePreparing, WhenShown, WhenHidden };
  struct Argument {
    float PrepareSeconds = 0;
    Fault Throws = Fault::None;
  };

  // Lives with the dialog object, so when a dialog is reopened it holds the hooks of both
  // openings.
  std::vector<std::string> Hooks;

 private:
  Task ProcessPrepareShow(std::any param) override {
    // Set anew for each opening, so a reused dialog does not keep the delay or fault of the one
    // before.
    _argument = param.has_value() ? ArgumentOf<Argument>(param) : Argument{};
    if (_argument.PrepareSeconds > 0) co_await WaitForSeconds{_argument.PrepareSeconds};
    // Reached only after the wait, so with a delay the fault is thrown from the resumed coroutine
    // and not from the call that opened the dialog.
    Note("prepared", Fault::WhilePreparing);
  }
  void OnShow(const std::any&) override { Note("shown", Fault::WhenShown); }
  void OnHide() override { Note("hidden", Fault::WhenHidden); }
  void OnEscapeButtonClick() override {
    Hooks.push_back("back key");
    UiDialog::OnEscapeButtonClick();
  }

  // Records the hook before throwing, so a hook that fails is still listed.
  void Note(std::string hook, Fault fault) {
    Hooks.push_back(std::move(hook));
    if (_argument.Throws == fault) throw std::runtime_error("probe fault");
  }

  Argument _argument;
};

// The fixture passes itself as the owner of its event listeners and dialog callbacks.
class UiManagerTest : public UiTest, public Referable {
 protected:
  UiManagerTest() {
    G::Components().Add<ProbeDialog>();
    Define("Probe", "");
    Assets.Files["Scenes/GameScene.xml"] = "<Node/>";
  }

  // The attributes are spliced into the element as they are, so the caller supplies the quotes.
  void Define(const std::string& name, const std::string& attributes) {
    Assets.Files["UiTemplateDialog/" + name + ".xml"] =
        R"(<ProbeDialog style="dialog" )" + attributes + R"(><DialogFrame pos="0 0"/></ProbeDialog>)";
  }

  // Steps one frame after asking for the load; a test that needs the old dialogs gone waits longer
  // itself.
  void ChangeScene() {
    G::Scenes().LoadAsync("GameScene");
    Step();
  }

  UiManager& _ui = G::UiManager();
};

TEST_F(UiManagerTest, PreparesBehindTheCurtainThenShowsAndReportsItsValue) {
  std::vector<std::string> events;
  G::EventSystem().RegisterListener<DialogShown>(this, [&](const DialogShown& e) { events.push_back("+" + e.Type); });
  G::EventSystem().RegisterListener<DialogHidden>(this, [&](const DialogHidden& e) { events.push_back("-" + e.Type); });
  double secondsOnPage = 0;
  G::EventSystem().RegisterListener<TimeOnPageMeasured>(
      this, [&](const TimeOnPageMeasured& e) { secondsOnPage = e.Seconds; });
  LogCapture log;

  const UiDialogHandle handle = _ui.ShowPopup("Probe", ProbeDialog::Argument{0.5f});
  handle.Shown(this, [&] { events.push_back("settled"); })
      .BeforeHidden(this, [&] { events.push_back("leaving"); })
      .Hidden(this, [&](const UiDialogHandle& over) { events.push_back(std::to_string(over.Result<int>().value())); });
  // Preparation takes 0.5 seconds. At 0.4 the handle already counts as visible, but the dialog is
  // not on screen and only the curtain is up.
  Wait(0.4f);
  EXPECT_TRUE(handle.Visible());
  EXPECT_FALSE(Sees("Probe"));
  EXPECT_EQ(_ui.CurtainCount(), 1);

  Wait(0.6f);
  EXPECT_TRUE(CanReach("Probe/CloseButton"));
  EXPECT_TRUE(log.Contains("Dialog ProbeDialog"));
  handle.Dialog()->Hide(7);
  // The first value wins: the result below is 7, and the second call changes nothing.
  handle.Dialog()->Hide(8);
  // The button stops being reachable as soon as the dialog starts to leave, not when it is gone.
  EXPECT_FALSE(CanReach("Probe/CloseButton"));
  WaitUntilHidden(handle);
  // Fixes the order: the shown event comes before the handle's Shown callback, and the handle's
  // Hidden callback before the hidden event.
  EXPECT_THAT(events, ElementsAre("+ProbeDialog", "settled", "leaving", "7", "-ProbeDialog"));
  // The time runs from the opening, preparation included: 0.4 + 0.6 seconds of waiting, and about
  // a quarter of a second for the way out.
  EXPECT_NEAR(secondsOnPage, 1.25, 0.05);
}

TEST_F(UiManagerTest, HoweverAndWheneverItIsClosedTheCurtainIsLifted) {
  const std::map<std::string, std::function<void(UiDialog&)>> ways{
      {"Hide", [](UiDialog& dialog) { dialog.Hide(); }},
      {"back key", [&](UiDialog&) { _ui.SendEscapeToTopDialog(); }},
      {"HideModal", [&](UiDialog&) { _ui.HideModal("Probe"); }},
      {"HideAllModals", [&](UiDialog&) { _ui.HideAllModals(); }},
      {"ClearAllDialog", [&](UiDialog&) { _ui.ClearAllDialog(); }},
      {"scene change", [&](UiDialog&) { ChangeScene(); }},
      {"destruction", [](UiDialog& dialog) { dialog.GetNode().Destroy(); }},
  };
  // Read against the 0.2 seconds of preparation: 0.1 falls within it, 0.3 on the way in, and 1
  // after it. "leaving" also waits 1 second and then hides the dialog before the chosen way is
  // applied.
  const std::map<std::string, float> moments{{"preparing", 0.1f}, {"entering", 0.3f}, {"shown", 1}, {"leaving", 1}};
  for (const auto& [way, close] : ways) {
    for (const auto& [moment, seconds] : moments) {
      SCOPED_TRACE(fmt::format("{} while {}", way, moment));
      int hiddenCount = 0;
      const auto handle = _ui.ShowModal("Probe", ProbeDialog::Argument{0.2f}).Hidden(this, [&] { ++hiddenCount; });
      Wait(seconds);
      if (moment == "leaving") handle.Dialog()->Hide();
      close(*handle.Dialog());
      Wait(0.5f);
      // Exactly once, even for "leaving", where the dialog is closed a second time while on its
      // way out.
      EXPECT_EQ(hiddenCount, 1);
      EXPECT_EQ(_ui.CurtainCount(), 0);
      EXPECT_FALSE(Sees("Probe") || Sees("Curtain") || _ui.GetLastModalHandle());
    }
  }
}

TEST_F(UiManagerTest, AnErrorClosesTheDialog) {
  ExpectError("probe fault");
  using enum ProbeDialog::Fault;
  // The preparing fault is tried twice: before the coroutine first suspends, and after a wait of
  // 0.1 seconds.
  for (const ProbeDialog::Argument argument :
       {ProbeDialog::Argument{0, WhilePreparing}, {0.1f, WhilePreparing}, {0, WhenShown}, {0, WhenHidden}}) {
    const auto handle = _ui.ShowModal("Probe", argument);
    Wait(0.5f);
    // This fault needs a close to set it off; the others must close the dialog by themselves.
    if (argument.Throws == WhenHidden) _ui.HideAllModals();
    EXPECT_FALSE(handle.Visible() || Sees("Probe"));
    EXPECT_EQ(_ui.CurtainCount(), 0);
  }
}

TEST_F(UiManagerTest, AMissingTemplateGivesAHandleThatIsOver) {
  ExpectError("NoSuchDialog");
  // The caller gets a handle that is already over instead of an exception, and the curtain is not
  // left up.
  EXPECT_FALSE(_ui.ShowModal("NoSuchDialog").Visible());
  EXPECT_EQ(_ui.CurtainCount(), 0);
}

TEST_F(UiManagerTest, ReopenedWhilePreparingItShowsOnce) {
  const auto first = _ui.ShowModal("Probe", ProbeDialog::Argument{0.1f});
  // Closed while still preparing, so the first opening must never reach the screen.
  first.Dialog()->Hide();
  const auto second = _ui.ShowModal("Probe", ProbeDialog::Argument{0.5f});
  // The first opening's 0.1 seconds are long past, the second's 0.5 are not. A preparation left
  // running would have shown the dialog by now.
  Wait(0.3f);
  EXPECT_FALSE(Sees("Probe"));
  EXPECT_EQ(_ui.CurtainCount(), 1);
  Wait(0.3f);
  // Both openings use one dialog object, so this is the whole record: a single "prepared" means
  // the first opening's preparation was dropped.
  EXPECT_THAT(second.Dialog<ProbeDialog>()->Hooks, ElementsAre("hidden", "prepared", "shown"));
}

TEST_F(UiManagerTest, OnlyAnIndependentDialogOpensTwice) {
  Define("Copy", R"(vestedScene="Independent")");
  LogCapture log;
  // The second request gives back the handle of the dialog already open and logs the duplicate.
  EXPECT_EQ(_ui.ShowModal("Probe"), _ui.ShowModal("Probe"));
  EXPECT_TRUE(log.Contains("ShowModal : Duplicated request. [Probe]"));
  const auto copy = _ui.ShowModal("Copy");
  EXPECT_NE(copy.Dialog(), _ui.ShowModal("Copy").Dialog());
}

TEST_F(UiManagerTest, TheBackKeyGoesToTheTopAndHideAllStartsAtTheBottom) {
  std::string closed;
  for (const std::string name : {"A", "B", "C"}) {
    Define(name, "");
    // The name is captured by value because the loop variable is gone by the time the callback
    // runs.
    Open(name).Hidden(this, [&closed, name] { closed += name; });
  }
  _ui.SendEscapeToTopDialog();
  Wait(0.5f);
  _ui.GetLastModalHandle()->Dialog()->DisallowEscapeButton();
  // B is now on top and refuses the key, which is still reported as handled and is not passed down
  // to A.
  EXPECT_TRUE(_ui.SendEscapeToTopDialog());
  Wait(0.5f);
  EXPECT_TRUE(_ui.HideAllModals());
  // C went by the back key, then HideAllModals took A before B.
  EXPECT_EQ(closed, "CAB");
}

TEST_F(UiManagerTest, HideAllStopsAtTheFirstCloseThatFails) {
  ExpectError("Fail - not shown");
  std::map<std::string, UiDialogHandle> handles;
  for (const std::string name : {"A", "B", "C", "D"}) {
    Define(name, "");
    handles[name] = Open(name);
  }
  // Closing A also closes C, so that C is no longer there to close when its turn comes.
  handles["A"].Hidden(this, [&] { _ui.HideModal(*handles["C"].Dialog()); });
  handles["B"].Dialog()->GetNode().Destroy();
  // Lets the destruction take effect before everything is hidden.
  Step();
  // The false result reports the early stop. D is last in line, so it stays open.
  EXPECT_FALSE(_ui.HideAllModals());
  EXPECT_FALSE(handles["A"].Visible() || handles["C"].Visible());
  EXPECT_TRUE(handles["D"].Visible());
  EXPECT_TRUE(Sees("D"));
}

TEST_F(UiManagerTest, ASceneChangeKeepsWhatIsCommonOrItsOwn) {
  // GameScene is the scene that ChangeScene loads, so a dialog vested in it is kept along with the
  // common one.
  const std::map<std::string, bool> survives{
      {"None", false}, {"MainScene", false}, {"GameScene", true}, {"Common", true}};
  for (const auto& [scene, kept] : survives) {
    Define(scene, "vestedScene='" + scene + "'");
    Open(scene);
  }
  // Hidden beforehand, so the scene change must also remove a dialog that is no longer showing.
  _ui.HideModal("None");
  ChangeScene();
  Wait(0.5f);
  for (const auto& [scene, kept] : survives) {
    EXPECT_EQ(_ui.FindFromDialogRoot(scene) != nullptr, kept) << scene;
    EXPECT_EQ(_ui.IsShowingModalRoot(scene), kept) << scene;
  }
}

TEST_F(UiManagerTest, ASecondDialogLayerGoesAndTheFirstKeepsItsDialogs) {
  Open("Probe");
  // A Ref becomes empty once its node is destroyed, which is how the test sees the second layer
  // go.
  const Ref<Node> copy = &G::Templates().Instantiate("Templates/CanvasGlobalDialog");
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(CanvasGlobalDialog::Instance()->DialogRoot(), &_ui.DialogRoot());
  EXPECT_TRUE(CanReach("Probe/CloseButton"));
}

// Taking the shared pointer by value keeps the list alive in the coroutine for as long as it runs.
// The second dialog is not opened until the first has given its result.
Task AskTwice(std::shared_ptr<std::vector<std::optional<int>>> answers) {
  answers->push_back(co_await G::UiManager().ShowModal("Probe").WaitForResult<int>());
  answers->push_back(co_await G::UiManager().ShowModal("Probe").WaitForResult<int>());
}

TEST_F(UiManagerTest, ATaskChainsDialogsByTheirResults) {
  const auto answers = std::make_shared<std::vector<std::optional<int>>>();
  const Task asking = G::AppTasks().Start(AskTwice(answers));
  WaitFor("Probe").Require<UiDialog>().Hide(3);
  // Waits for the first answer, so that the tap below falls on the second opening and not on the
  // first as it leaves.
  StepUntil([&] { return answers->size() == 1; });
  // Closing by the button gives no value, which the task receives as an empty optional.
  WaitAndTap("Probe/CloseButton");
  StepUntil([&] { return asking.IsOver(); });
  EXPECT_THAT(*answers, ElementsAre(3, std::nullopt));
}

TEST_F(UiManagerTest, ASlidingDialogOvershootsOnItsWayInAndOut) {
  Define("Slide", R"(transition="MoveFromRight")");
  const auto handle = _ui.ShowModal("Slide");
  const Node& body = *handle.Dialog()->Contents;
  WaitFor("Slide");
  // Steps the given frames and then reads the place, so the counts add up from one call to the
  // next.
  const auto xAfter = [&](int frames) { return Step(frames), body.AnchoredPosition().x; };
  EXPECT_GT(xAfter(0), 900);
  // By frame 8 the body has passed its place by about 30 units to the left; by frame 18 it rests
  // at 0.
  EXPECT_NEAR(xAfter(8), -30, 1);
  EXPECT_EQ(xAfter(10), 0);
  handle.Dialog()->Hide();
  // On the way out it first moves about 30 units further left, then leaves to the right and ends
  // at 1280 after 18 frames.
  EXPECT_NEAR(xAfter(6), -30, 1);
  EXPECT_EQ(xAfter(12), 1280);
}

// What the transitions move: the body's alpha, scale and place, and the backdrop's alpha.
struct Look {
  // Stays 1 when the body has no CanvasGroup, which counts as fully opaque.
  float Alpha = 1;
  Vec3 Scale{1};
  Vec2 Position{0};
  float Backdrop = 0;

  explicit Look(const UiDialog& dialog)
      : Scale(dialog.Contents->LocalScale()),
        Position(dialog.Contents->AnchoredPosition()),
        Backdrop(dialog.Background->Alpha()) {
    if (const auto* group = dialog.Contents->GetComponent<CanvasGroup>()) Alpha = group->Alpha;
  }
  // Compares floats exactly, so a transition that is cut short must land on the very end values
  // and not just near them.
  bool operator==(const Look&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to print looks that differ.
  friend void PrintTo(const Look& look, std::ostream* out) {
    *out << fmt::format("alpha {}, scale {}, at ({}, {}), backdrop {}", look.Alpha, look.Scale.x, look.Position.x,
                        look.Position.y, look.Backdrop);
  }
};

// The way home and the way to the title stop every tween on screen at once, at any moment of a dialog's way in or out.
class CutTransitionTest : public UiManagerTest {
 protected:
  struct Case {
    std::string Transition;
    float Seconds;
  };
  static inline const std::vector<Case> kTransitions{
      {"Fade", 1.2f}, {"StickOut", 0.25f}, {"MoveFromRight", 0.25f}, {"MoveFromTop", 0.25f}};

  // As the body starts, half-way, and a frame before the end.
  static std::map<std::string, float> CutPoints(float seconds) {
    // For a transition of 1.2 seconds the cuts come at 0, at 0.6 and one frame short of 1.2.
    return {{"at once", 0}, {"half-way", seconds / 2}, {"just before the end", seconds - Driver::kFrame}};
  }

  CutTransitionTest() {
    for (const Case& transition : kTransitions) {
      Define(transition.Transition, "transition='" + transition.Transition + "'");
    }
  }

  // How the dialog looks once its way in has run whole.
  Look SettledLook(const std::string& name) {
    // Hides the dialog again, so that the test's own opening plays the way in from the start.
    const UiDialogHandle handle = Open(name);
    Wait(0.5f);
    const Look look(*handle.Dialog());
    _ui.HideModal(*handle.Dialog());
    return look;
  }

  UiDialogHandle ShowUntilItAppears(const std::string& name) {
    const UiDialogHandle handle = _ui.ShowModal(name).Shown(this, [this] { ++_shownCount; });
    // Steps past the preparation, so that the cut times count from the moment the body starts to
    // move.
    StepUntil([&] { return handle.Dialog()->GetNode().ActiveSelf(); });
    return handle;
  }

  int _shownCount = 0;
};

TEST_F(CutTransitionTest, AWayInCutShortLeavesTheDialogSettledAndGoesOn) {
  for (const auto& [transition, seconds] : kTransitions) {
    const Look settled = SettledLook(transition);
    for (const auto& [point, cutAt] : CutPoints(seconds)) {
      SCOPED_TRACE(transition + " cut " + point);
      _shownCount = 0;
      const UiDialogHandle handle = ShowUntilItAppears(transition);
      Wait(cutAt);
      G::Animations().KillTweens();
      // No frame is stepped after the tweens are stopped, so the dialog must settle and report
      // itself shown within that call.
      EXPECT_TRUE(handle.Dialog()->IsShowAnimationFinished());
      EXPECT_EQ(_shownCount, 1);
      EXPECT_EQ(Look(*handle.Dialog()), settled);
      // Longer than the longest transition, 1.2 seconds, so a leftover step that moved the body or
      // reported again would have run by then.
      Wait(1.5f);
      EXPECT_EQ(Look(*handle.Dialog()), settled);
      EXPECT_TRUE(CanReach(transition + "/CloseButton"));

      WaitAndTap(transition + "/CloseButton");
      WaitUntilHidden(handle);
      EXPECT_EQ(_ui.CurtainCount(), 0);
    }
  }
}

TEST_F(CutTransitionTest, AWayOutCutShortClosesTheDialogOnceAndLiftsTheCurtain) {
  for (const auto& [transition, seconds] : kTransitions) {
    std::map<std::string, float> cuts = CutPoints(seconds);
    // The way out starts from wherever the way in had got to.
    cuts["half-way, begun during the way in"] = seconds / 2;
    for (const auto& [point, cutAt] : cuts) {
      SCOPED_TRACE(transition + " cut " + point);
      const bool isEntering = point.starts_with("half-way, begun");
      _shownCount = 0;
      std::vector<std::optional<int>> results;
      UiDialogHandle handle = ShowUntilItAppears(transition);
      handle.Hidden(this, [&](const UiDialogHandle& over) { results.push_back(over.Result<int>()); });
      // Either stops half-way through the way in, or waits 0.4 seconds beyond it so that the
      // dialog has settled.
      Wait(isEntering ? seconds / 2 : seconds + 0.4f);
      handle.Dialog()->Hide(7);
      Wait(cutAt);
      G::Animations().KillTweens();

      // One result, delivered as the tweens are stopped and without a further frame.
      EXPECT_THAT(results, ElementsAre(7));
      // A dialog closed on its way in never reports that it was shown.
      EXPECT_EQ(_shownCount, isEntering ? 0 : 1);
      EXPECT_EQ(_ui.CurtainCount(), 0);
      EXPECT_FALSE(Sees(transition) || Sees("Curtain") || _ui.GetLastModalHandle());
      Wait(1.5f);
      // The result must not come a second time once the usual length of the way out has passed.
      EXPECT_EQ(results.size(), 1);

      // It is kept, and comes back whole.
      handle = Open(transition);
      Wait(0.5f);
      EXPECT_TRUE(CanReach(transition + "/CloseButton"));
      _ui.HideModal(*handle.Dialog());
    }
  }
}

TEST_F(UiManagerTest, TheBackKeyIsSwallowedWhileTheTopDialogLeaves) {
  Define("Below", "");
  const UiDialogHandle below = Open("Below");
  const UiDialogHandle top = Open("Probe");
  top.Dialog()->Hide();
  // Reported as handled although neither dialog acts on it, so a quick second press cannot close
  // the dialog below.
  EXPECT_TRUE(_ui.SendEscapeToTopDialog());
  EXPECT_THAT(top.Dialog<ProbeDialog>()->Hooks, testing::Not(testing::Contains("back key")));
  WaitUntilHidden(top);
  // Had the key reached the lower dialog, this would give it time to leave before the check.
  Wait(0.5f);
  EXPECT_TRUE(below.Visible());
  EXPECT_TRUE(CanReach("Below/CloseButton"));
  EXPECT_TRUE(_ui.SendEscapeToTopDialog());
  WaitUntilHidden(below);
}

TEST_F(UiManagerTest, TheCurtainShowsItsLatestHoldersColour) {
  const Color red{1, 0, 0, 1};
  _ui.ShowCurtain(red);
  // The newest holder decides the colour, so an invisible hold covers the red one; releasing it
  // brings the red back.
  CurtainHold hold = _ui.HoldCurtain();
  const Image& sheet = Get("Curtain").Require<Image>();
  EXPECT_EQ(sheet.Color, InputCurtain::kInvisible);
  hold = nullptr;
  EXPECT_EQ(sheet.Color, red);

  hold = _ui.HoldCurtain();
  // Clears the count while the hold is still alive. The curtain shown next makes it 1, and
  // releasing the old hold must not take that one away.
  _ui.HideAllCurtain();
  _ui.ShowInvisibleCurtain();
  hold = nullptr;
  EXPECT_EQ(_ui.CurtainCount(), 1) << "a hold from before HideAllCurtain gives nothing back";

  LogCapture log;
  _ui.HideCurtain();
  // The first call brings the count from 1 to 0; this one finds nothing to lift and only logs.
  _ui.HideCurtain();
  EXPECT_EQ(log.Count("Invalid count on CurtainDialogCount count=0"), 1);
}

}  // namespace
}  // namespace velmor
