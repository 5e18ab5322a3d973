/*
 * Pins down when the engine calls component hooks and in which order, together with tasks, tweens,
 * scene loads, asset unloading and singletons. Probes write "Node.Hook" lines into one shared
 * Journal; a test acts, steps some frames, then takes the lines and compares them. Taking empties
 * the journal, so each comparison covers what happened since the last one. Create, Enable and
 * Disable come at once when a node is switched, while Start and destruction wait for a Step.
 */
#include <gmock/gmock.h>

#include "core/time/frame_time.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_singleton.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> Lines;
  // Off by default, so the hooks that run every frame do not drown the others.
  bool WantsFrames = false;
};

// Writes down its hooks, and runs `Then` inside the one named `When`.
struct Probe : Component {
  VELMOR_COMPONENT(Probe, Component)

  std::string When;
  // Has to be set whenever When names a hook, because calling an empty std::function throws. With
  // When left empty no hook matches.
  std::function<void()> Then;

  void Note(const std::string& hook) {
    // The line is written before Then runs, so whatever Then sets off is listed after the hook
    // that caused it.
    Installed<Journal>::Get().Lines.push_back(GetNode().Name + "." + hook);
    if (hook == When) Then();
  }
  void NoteFrame(const std::string& hook) {
    // With frames unwanted the whole Note is skipped, so a Then meant for "Frame" does not run
    // either.
    if (Installed<Journal>::Get().WantsFrames) Note(hook);
  }
  Task Tick() {
    for (;;) {
      // Waits before the first line, so starting the task writes nothing by itself. The loop has
      // no end of its own and runs until the task is ended from outside.
      co_await NextFrame{};
      Note("Task");
    }
  }

  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnFixedStep() override { NoteFrame("Fixed"); }
  void OnFrame() override { NoteFrame("Frame"); }
  void OnAfterFrame() override { NoteFrame("After"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};

class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() { G::Components().Add<Probe>(); }

  std::vector<std::string> Take() { return std::exchange(_journal->Lines, {}); }
  // Brings a probe past Create, Enable and Start and throws those lines away. Lines that earlier
  // probes wrote since the last Take are lost with them.
  Probe& Started(std::string name) {
    auto& probe = Node::Create(std::move(name)).AddComponent<Probe>();
    Step();
    Take();
    return probe;
  }

  Service<Journal> _journal;
};

// Children are created, enabled, started and disabled before their parent, but destroyed after it.
// C is inactive from the start and gets no hook at all.
TEST_F(LifecycleTest, HooksWaitForTheFirstActivation) {
  Node& root = Build(R"(<Probe name="A"><Probe name="B"/><Probe name="C" active="false"/></Probe>)");
  EXPECT_THAT(Take(), ElementsAre("B.Create", "B.Enable", "A.Create", "A.Enable"));
  // Two frames, to show that Start comes once. It does not come again after the node is switched
  // back on below.
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("B.Start", "A.Start"));
  root.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("B.Disable", "A.Disable"));
  root.SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("B.Enable", "A.Enable"));
  root.Destroy();
  Step();
  EXPECT_THAT(Take(), ElementsAre("B.Disable", "A.Disable", "A.Destroy", "B.Destroy"));
}

TEST_F(LifecycleTest, AFrameRunsInOneOrder) {
  Probe& probe = Started("A");
  probe.StartTask(probe.Tick());
  Tweens::Number(probe, 0, 1, 1, [&](float) { probe.Note("Tween"); });
  _journal->WantsFrames = true;
  // Asked for before the frame, yet the probe still gets every hook of that frame, with Disable
  // and Destroy last.
  probe.GetNode().Destroy();
  Step();
  EXPECT_THAT(Take(), ElementsAre("A.Fixed", "A.Frame", "A.Task", "A.Tween", "A.After", "A.Disable", "A.Destroy"));
}

TEST_F(LifecycleTest, TheTimeScaleMultipliesTheFixedSteps) {
  Started("A");
  _journal->WantsFrames = true;
  // At scale 1 a fixed step falls on every second frame, so 60 frames hold 30. Scale 4 makes that
  // 120 and scale 0 none, while OnFrame runs 60 times regardless.
  for (const auto& [scale, steps] : {std::pair{1, 30}, {4, 120}, {0, 0}}) {
    G::Time().TimeScale = static_cast<float>(scale);
    Step(60);
    const auto lines = Take();
    EXPECT_EQ(std::ranges::count(lines, "A.Fixed"), steps);
    EXPECT_EQ(std::ranges::count(lines, "A.Frame"), 60);
  }
}

TEST_F(LifecycleTest, DeactivationEndsTasksForGoodButDisablingDoesNot) {
  Probe& probe = Started("A");
  const Task task = probe.StartTask(probe.Tick());
  probe.SetEnabled(false);
  Step();
  // The disabled component has lost its hooks, but its task still ran in this frame.
  EXPECT_THAT(Take(), ElementsAre("A.Disable", "A.Task"));
  probe.SetActive(false);
  EXPECT_TRUE(task.IsOver());
  // A task started while the node is inactive is over at once.
  EXPECT_TRUE(probe.StartTask(probe.Tick()).IsOver());
  probe.SetActive(true);
  Step();
  // Nothing comes back: the ended task is not resumed, and the component is still disabled, so
  // there is no Enable either.
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, AHookMaySwitchItsOwnNodeOff) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"Create", {"A.Create"}},
      {"Enable", {"A.Create", "A.Enable", "A.Disable"}},
      {"Start", {"A.Create", "A.Enable", "A.Start", "A.Disable"}},
  };
  _journal->WantsFrames = true;
  for (const auto& [hook, expected] : cases) {
    // Built inactive, so that When and Then are in place before Create runs.
    auto& probe = Build(R"(<Probe name="A" active="false"/>)").Require<Probe>();
    probe.When = hook;
    probe.Then = [&] { probe.SetActive(false); };
    probe.SetActive(true);
    Step(2);
    EXPECT_EQ(Take(), expected);
  }
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  Probe& first = Started("A");
  Started("B");
  // A throws in its frame hook, and B must still get its own in the same Step.
  first.When = "Frame";
  first.Then = [] { throw std::runtime_error("no luck"); };
  _journal->WantsFrames = true;
  ExpectError("Probe on A failed: no luck");
  Step();
  EXPECT_THAT(Take(), testing::Contains("B.Frame"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
  Node& root = Build(R"(<Node><Probe name="A"/><Probe name="B"/></Node>)");
  Step();
  Take();
  // A Ref turns false when its target is destroyed, which lets the test ask about the probe
  // afterwards without touching freed memory.
  const Ref<Probe> probe = root.Find<Probe>("A");
  DestroyChildAll(root);
  EXPECT_EQ(root.ChildCount(), 2);
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_FALSE(probe);
  // The last child goes first, and each is disabled and destroyed before the next, since they are
  // destroyed one by one and not as one tree.
  EXPECT_THAT(Take(), ElementsAre("B.Disable", "B.Destroy", "A.Disable", "A.Destroy"));
}

TEST_F(LifecycleTest, ARemovedComponentLeavesItsNode) {
  Probe& probe = Started("A");
  const Node& node = probe.GetNode();
  probe.Remove();
  // A second Remove changes nothing: Disable and Destroy are each written once.
  probe.Remove();
  Step();
  EXPECT_FALSE(node.GetComponent<Probe>());
  EXPECT_THAT(Take(), ElementsAre("A.Disable", "A.Destroy"));
}

TEST_F(LifecycleTest, AComponentBackFromAPoolGetsItsFramesAgain) {
  Probe& probe = Started("A");
  probe.SetActive(false);
  // Expires the references while the node is inactive, as happens when it goes back to a pool.
  // Afterwards the probe must get one frame hook per frame, neither none nor two.
  probe.ExpireRefs();
  probe.SetActive(true);
  _journal->WantsFrames = true;
  Step();
  EXPECT_EQ(std::ranges::count(Take(), "A.Frame"), 1);
}

TEST_F(LifecycleTest, WaitsCountFixedSteps) {
  Probe& host = Started("A");
  EXPECT_TRUE(host.StartTask(WaitForSecondsOnFixedStep(0)).IsOver());
  const Task whole = host.StartTask(WaitForSecondsOnFixedStep(0.49f));
  // The condition returns false, which ends the wait long before its 9 seconds, though not at the
  // moment it starts.
  const Task cancelled = host.StartTask(WaitForSecondsOnFixedStep(9, [] { return false; }));
  EXPECT_TRUE(cancelled.IsRunning());
  Step(2);
  EXPECT_TRUE(cancelled.IsOver());
  // Fixed steps fall on the first, third, fifth frame and so on after Started, so these 28 frames
  // hold 14. The next frame brings the 15th, which completes the 0.49 seconds.
  Step(26);
  EXPECT_TRUE(whole.IsRunning());
  Step();
  EXPECT_TRUE(whole.IsOver());
}

TEST_F(LifecycleTest, ANewSceneReplacesAllButWhatIsKept) {
  Assets.Files["Scenes/Next.xml"] = R"(<Node><Probe name="X"/><Probe name="Y"/></Node>)";
  Started("Old");
  Probe& kept = Started("Kept");
  kept.GetNode().KeepAcrossScenes();
  G::Scenes().SceneLoaded.Add(&kept, [&](const std::string& name) { kept.Note(name); });

  // Replaced by the next request before it is carried out. Scenes/Other.xml is not set up, yet no
  // error is expected.
  const auto dropped = G::Scenes().LoadAsync("Other");
  const auto load = G::Scenes().LoadAsync("Next");
  EXPECT_EQ(dropped->Status, SceneLoad::State::Superseded);
  EXPECT_FALSE(load->IsDone());
  Step(2);
  EXPECT_EQ(load->Status, SceneLoad::State::Loaded);
  // The old scene goes first, then the new nodes are created, then SceneLoaded is raised, and only
  // after that do they start. Kept writes no hooks because it stays as it is.
  EXPECT_THAT(Take(), ElementsAre("Old.Disable", "Old.Destroy", "X.Create", "X.Enable", "Y.Create", "Y.Enable",
                                  "Kept.Next", "X.Start", "Y.Start"));

  ExpectError("Scenes/Gone.xml: no such file");
  const auto failed = G::Scenes().LoadAsync("Gone");
  Step();
  EXPECT_EQ(failed->Status, SceneLoad::State::Failed);
  // A failed load leaves the present scene in place, and no probe is disabled or destroyed.
  EXPECT_EQ(G::Scenes().CurrentScene(), "Next");
  EXPECT_THAT(Take(), IsEmpty());
}

// What was first read for a scene goes once it has gone, if that was asked for; what earlier scenes read stays.
TEST_F(LifecycleTest, AnUnloadLetsGoOfWhatWasReadForTheSceneLeft) {
  for (const char* name : {"Scenes/Menu.xml", "Scenes/Battle.xml", "Scenes/Replay.xml", "Icon.xml", "Body.xml"}) {
    Assets.Files[name] = "<Node/>";
  }
  Probe& kept = Started("Kept");
  kept.GetNode().KeepAcrossScenes();
  std::vector<int> unloaded;
  G::Scenes().UnloadingAssets.Add(&kept, [&](int scene) { unloaded.push_back(scene); });
  const auto enter = [&](const char* scene) {
    G::Scenes().LoadAsync(scene);
    Step();
  };
  enter("Menu");
  // Icon is first read in Menu and Body in Battle. Reading them again in Replay does not make them
  // Replay's.
  G::Templates().Preload("Icon");
  enter("Battle");
  G::Templates().Preload("Body");
  enter("Menu");
  EXPECT_TRUE(G::Templates().IsLoaded("Body"));

  enter("Replay");
  G::Templates().Preload("Icon");
  G::Templates().Preload("Body");
  // Only a request: the templates of Replay stay loaded until that scene is left. Leaving Battle
  // without such a request let go of nothing.
  G::Engine().UnloadUnusedAssets();
  Step();
  EXPECT_TRUE(G::Templates().IsLoaded("Scenes/Replay"));
  enter("Menu");
  // Announced once, with the number of the scene left, which is one below the present number.
  EXPECT_THAT(unloaded, ElementsAre(G::Scenes().SceneNumber() - 1));
  EXPECT_FALSE(G::Templates().IsLoaded("Scenes/Replay"));
  EXPECT_TRUE(G::Templates().IsLoaded("Body"));
  EXPECT_TRUE(G::Templates().IsLoaded("Icon"));
  EXPECT_TRUE(G::Templates().IsLoaded("Scenes/Menu"));
}

TEST_F(LifecycleTest, QuittingIsAnnouncedOnceAndEndsTheRun) {
  Probe& probe = Started("A");
  G::Engine().Noticed.Add(&probe, [&] { probe.Note("Noticed"); });
  G::Engine().Quit();
  // Quitting is asked for twice, by the call and by the window, but announced once. Run has to
  // return, or the test would hang.
  G::Engine().GetWindow().Post(WindowNotice::Quit);
  G::Engine().Run();
  EXPECT_THAT(Take(), ElementsAre("A.Noticed"));
}

struct Lone : ComponentSingleton<Lone> {
  // The answer is not used; the call is made for its effect.
  void OnStart() override { IsSingletonInstance(); }
};

struct Keeper : ComponentSingleton<Keeper> {
  static constexpr ObjectTemplateAttribute kObjectTemplate{"Keeper", "Singleton", true};
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, OutlivesItsDuplicatesButNotItself) {
  const LogCapture log;
  Lone& first = Node::Create("First").AddComponent<Lone>();
  const Ref<Lone> second = &Node::Create("Second").AddComponent<Lone>();
  EXPECT_EQ(Lone::Instance(), &first);
  const Ref<Lone> late = &Node::Create("Late").AddComponent<Lone>();
  Step();
  EXPECT_FALSE(second || late);
  EXPECT_EQ(Lone::Instance(), &first);
  // Late is created after the first call to Instance, so the message lists Second alone.
  EXPECT_EQ(log.Count("More than 1 singleton! Destroying following objects\nSecond"), 1);

  first.GetNode().Destroy();
  Step();
  // Once the instance has been destroyed, asking again gives null and does not make a new one.
  EXPECT_FALSE(Lone::Instance());
  EXPECT_TRUE(log.Contains("Already destroyed on application quit. Returning null"));
}

TEST_F(SingletonTest, IsMadeAtFirstUse) {
  // Lone names no template, so its node is made on the spot and named after the type.
  EXPECT_EQ(Lone::Instance()->GetNode().Name, "(singleton)Lone");
  ExpectError("Formcast Singleton can't be found from path Singleton/Keeper. Returning null");
  EXPECT_FALSE(Keeper::Instance());

  Assets.Files["Singleton/Keeper.xml"] = R"(<Node name="Anything"><Node name="Part"/></Node>)";
  Assets.Files["Scenes/Next.xml"] = "<Node/>";
  // The earlier failure is not remembered: with the file in place the same call now succeeds.
  const Ref<Keeper> keeper = Keeper::Instance();
  G::Scenes().LoadAsync("Next");
  Step();
  // The node takes the name from the template attribute, not the "Anything" written in the markup,
  // and it has outlived the scene change. Lone has not.
  EXPECT_EQ(keeper->GetNode().At("Part").Path(), "Keeper/Part");
  EXPECT_EQ(keeper, Keeper::Instance());
  EXPECT_FALSE(Lone::Instance());
}

}  // namespace
}  // namespace velmor
