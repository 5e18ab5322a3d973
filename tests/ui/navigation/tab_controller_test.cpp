/*
 * Opens a dialog with three tab buttons but only two pages, and checks what the tab controller
 * tells its pages, its listeners and its buttons. The pages log their hooks, and the fixture
 * collects the indices that the controller announces, so each test can compare both after a tap or
 * a direct selection. A last test does the same for a layout controller and its section.
 */
#include "ui/navigation/tab_controller.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_player.h"
#include "engine/scene/component_registry.h"
#include "support/ui/ui_test.h"
#include "ui/navigation/layout_controller.h"

namespace velmor {
namespace {

class ProbeTab : public TabPage {
 public:
  // Empties the log as it reads it, so each expectation sees only the hooks since the last one.
  std::string TakeHooks() { return std::exchange(_hooks, {}); }

  void OnPageLoad() override { _hooks += "load "; }
  void OnPageShow(const std::any& parameter) override { _hooks += parameter.has_value() ? "show* " : "show "; }
  void OnPageShowDone() override { _hooks += "done "; }
  void OnPageHide(bool) override { _hooks += "hide "; }

 private:
  std::string _hooks;
};

// Adds nothing but a type of its own, by which the second page can be told from the first.
class OtherTab : public ProbeTab {};

class ProbeSection : public LayoutSection {
 public:
  std::string Hooks;

  void OnLayoutInitialize(int index, const std::any&) override { Hooks += "init" + std::to_string(index); }
  void OnLayoutChanged(int index) override { Hooks += " change" + std::to_string(index); }
};

class TabControllerTest : public UiTest, public Referable {
 protected:
  // Registering the classes and supplying the dialog's layout both have to come before it is
  // opened. The listener is added afterwards, so the selection made on opening is not among the
  // noted changes.
  TabControllerTest() {
    G::Components().Add<ProbeTab, OtherTab, ProbeSection>();
    Assets.Files["UiTemplateDialog/Tabbed.xml"] = R"(
      <UiDialog style="dialog">
        <DialogFrame title="@MessageCaption.Notice" size="900 560" footer="true">
          <TabController name="Tabs" anchor="fill" transitionType="HorizontalSlide" tabButtonMarker="Marker">
            <Node name="TabButtons" dock="top" pos="0 -28">
              <For name="A B C" x="-208 0 208" text="YES NO STOP"><TabButton name="$name" pos="$x 0" text="$text"/></For>
              <Node name="Marker" pos="-208 -30"/>
            </Node>
            <Mask name="TabPages" anchor="fill" margin="0 72 0 0">
              <ProbeTab name="First" anchor="fill"><Box style="well" anchor="fill"/></ProbeTab>
              <OtherTab name="Second" anchor="fill"/>
            </Mask>
          </TabController>
          <Button slot="Footer" style="primary" size="260 64" text="OK"/>
        </DialogFrame>
      </UiDialog>)";
    Open("Tabbed");
    _tabs = &Get("Tabs").Require<TabController>();
    _tabs->TabChanged.Add(this, [this](int index) { _changes.push_back(index); });
  }

  std::string TakeHooks(int tab) { return _tabs->TabPages[tab].As<ProbeTab>()->TakeHooks(); }

  TabController* _tabs;
  std::vector<int> _changes;
};

TEST_F(TabControllerTest, AButtonSwitchesThePageAndOneWithoutAPageOnlyTheSelection) {
  Screenshot("dialog_frame");
  EXPECT_EQ(TakeHooks(0), "load show done ");
  Tap("B");
  EXPECT_EQ(TakeHooks(0), "hide ");
  EXPECT_EQ(TakeHooks(1), "load show done ");
  // The page has had its done hook although it is still sliding in from the right.
  EXPECT_GT(Get("Second").LocalPosition().x, 0);
  Wait(0.3f);
  EXPECT_EQ(Get("Second").LocalPosition().x, 0);

  // The third button has no page, so both pages are hidden, yet the marker moves under it and the
  // change is announced as index 2.
  Tap("C");
  EXPECT_FALSE(Sees("First") || Sees("Second"));
  EXPECT_EQ(Get("Marker").AnchoredPosition(), Vec2(208, -30));
  EXPECT_THAT(_changes, testing::ElementsAre(1, 2));
}

TEST_F(TabControllerTest, TheCurrentTabIsShownAgainOnlyWithAParameterOrWhenDirty) {
  // Drops the hooks from opening the dialog.
  TakeHooks(0);
  _tabs->SelectTab(0);
  EXPECT_EQ(TakeHooks(0), "");
  _tabs->SelectTab(0, 5);
  EXPECT_EQ(TakeHooks(0), "hide show* done ");
  _tabs->SetDirty();
  // No parameter is passed here, yet the page still gets one: the 5 from before is kept. Both
  // repeats are announced as changes to 0, while the plain selection above announced nothing.
  _tabs->SelectTab(0);
  EXPECT_EQ(TakeHooks(0), "hide show* done ");
  EXPECT_THAT(_changes, testing::ElementsAre(0, 0));
}

// A class that no page has selects nothing and gives null. The search for the second class passes
// over the first page, which is only of its base.
TEST_F(TabControllerTest, SelectsByThePagesClass) {
  EXPECT_EQ(_tabs->SelectTab<ProbeSection>(), nullptr);
  EXPECT_NE(_tabs->SelectTab<OtherTab>(), nullptr);
  EXPECT_EQ(_tabs->CurrentTabIndex(), 1);
}

TEST_F(TabControllerTest, ButtonsTakeEachOthersPlaces) {
  // The list gives each button, in turn, its place, and -1 hides it: A goes, B keeps the middle
  // and C takes A's place at -208.
  _tabs->SetButtonOrder({-1, 1, 0});
  EXPECT_FALSE(Sees("A"));
  EXPECT_EQ(Get("C").AnchoredPosition().x, -208);
  // This hands out the places anew to the buttons still shown, in their own order, so B comes
  // first and C second, whatever order was set before.
  _tabs->RefreshTabButtonPositions();
  EXPECT_EQ(Get("B").AnchoredPosition().x, -208);
  EXPECT_EQ(Get("C").AnchoredPosition().x, 0);
}

TEST_F(TabControllerTest, ALayoutIsAnnouncedOnlyWhenItChanges) {
  auto& layouts =
      Show(R"(<LayoutController layoutSections="./*"><ProbeSection/></LayoutController>)").Require<LayoutController>();
  layouts.Init(1);
  // Layout 1 is already set by Init, so neither the sound nor the section's hook follows.
  layouts.ChangeLayout(1);
  EXPECT_FALSE(G::Audio().IsPlaying("SFX_SceneChangeNormal"));
  layouts.ChangeLayout(0);
  EXPECT_TRUE(G::Audio().IsPlaying("SFX_SceneChangeNormal"));
  EXPECT_EQ(layouts.LayoutSections[0].As<ProbeSection>()->Hooks, "init1 change0");
}

}  // namespace
}  // namespace velmor
