/*
 * Plays a small shop screen through the input helpers of the canvas fixture: taps, drags, typing,
 * the wheel, Back, and waits for a control to come free. Till's handlers record a running sum, the
 * name entered and the back presses, so the tests judge input by what reached the handlers. Where
 * a touch must do nothing, the sum has to stay as it was. The last fixture shows the same screen
 * in another display mode and compares pixels.
 */
#include <gmock/gmock.h>

#include "core/time/manual_time_source.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "support/engine/canvas_test.h"

namespace velmor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

struct Till : Component {
  VELMOR_COMPONENT(Till, Component, Total, OnBuyClicked, OnNameEntered)

  Ref<Label> Total;
  // Each source adds a different price (Chest 100, Gems 7, an offer its own number), so the total
  // tells which buttons answered.
  int Sum = 0;
  int BackPresses = 0;
  std::string Customer;

  // The sum is raised inside the call, so the label shows the new total. The tests read it without
  // the bold tags, as "100 gold".
  void OnBuyClicked(int price) { Total->Text = fmt::format("<b>{}</b> gold", Sum += price); }
  void OnNameEntered(std::string name) { Customer = std::move(name); }
  // Added once per frame, so a press reported in two frames would count twice.
  void OnFrame() override { BackPresses += G::Input().BackPressed(); }
};

// Curtain is the last child and fills the screen, so once active it covers every control in
// Contents. The eight offers of height 64 take 512 in a list 360 high, so the last ones start out
// of view.
constexpr auto kShop = R"xml(
  <Till name="Shop" anchor="fill">
    <Box anchor="fill" color="background"/>
    <Panel name="Contents" size="800 480">
      <Label name="Total" style="title" dock="fill-top" pos="0 -16" size="0 48" text="Nothing yet"/>
      <InputField name="Name" pos="200 100" size="320 56" placeholder="Your name" onEndEdit="OnNameEntered"/>
      <Button name="Chest" style="primary" pos="200 0" size="320 72" text="Buy" onClick="OnBuyClicked(100)"/>
      <Button name="Gems" pos="200 -100" size="320 72" text="Sold out" interactable="false" onClick="OnBuyClicked(7)"/>
      <Button name="Sign" pos="140 -200" size="160 56" text="Open"/>
      <Box name="Badge" with="PointerEvents" pos="320 -200" size="48"/>
      <Toggle name="Music" pos="10 -200" size="80 56"/>
      <ScrollView name="List" pos="-200 -30" size="320 360">
        <Column stretch="true">
          <For i="1 2 3 4 5 6 7 8"><Button name="Offer$i" size="0 64" text="Offer $i" onClick="OnBuyClicked($i)"/></For>
        </Column>
      </ScrollView>
    </Panel>
    <Box name="Curtain" anchor="fill" color="black/0.01" active="false"/>
  </Till>)xml";

class DriverTest : public CanvasTest {
 protected:
  explicit DriverTest(DisplayMode mode = DisplayMode::None) : CanvasTest(mode) {
    // Till has to be registered before Show reads the markup, which uses it as an element.
    G::Components().Add<Till>();
    _till = Show(kShop).Find<Till>("Shop");
  }

  Till* _till;
};

TEST_F(DriverTest, OnlyAReachableAndEnabledButtonResponds) {
  Tap(ByText("Buy"));
  EXPECT_EQ(TextOf("Shop/Total"), "100 gold");
  WaitAndTap("Gems");
  // Offer8 lies outside the visible part of the list, and a plain Tap does not scroll to it. Had
  // it answered, the sum would be 108.
  Tap("Offer8");
  _till->GetNode().At("Curtain").SetActive(true);
  EXPECT_FALSE(CanReach(ByText("Buy")));
  Tap("Chest");
  EXPECT_EQ(_till->Sum, 100);
}

TEST_F(DriverTest, WaitsForAButtonToArriveAndComeFree) {
  Node& contents = Get("Contents");
  Node& curtain = _till->GetNode().At("Curtain");
  curtain.SetActive(true);
  contents.SetAnchoredPosition({1280, 0});
  // The curtain lifts after 1 second and the panel then slides in for 0.5, so Chest is free after
  // about 1.5 seconds. The first wait has to outlast both obstacles.
  Tweens::Sequence(_till)
      .AppendInterval(1)
      .AppendCallback(_till, [&] { curtain.SetActive(false); })
      .Append(Tweens::AnchoredMove(contents, {0, 0}, 0.5f));
  WaitAndTap(ByTextContaining("Bu").In("Contents"));
  WaitAndTap("Chest");
  EXPECT_EQ(_till->Sum, 200);
}

TEST_F(DriverTest, DragsTypesAndGoesBack) {
  // The drag begins and ends on buttons, yet neither may count as clicked.
  Drag("Offer5", "Offer1");
  EXPECT_EQ(_till->Sum, 0);
  WaitAndTap("Offer8");
  TurnWheel("List", 20);
  WaitAndTap("Offer1");
  // 8 from Offer8 plus 1 from Offer1, which the wheel has brought back into view.
  EXPECT_EQ(_till->Sum, 9);

  Tap("Name");
  Type("Wrenn");
  Press(Key::Backspace);
  // Enter ends the edit, and only then is the name handed to OnNameEntered.
  Press(Key::Enter);
  EXPECT_EQ(_till->Customer, "Wren");
  Back();
  // Back presses are counted in OnFrame, so a frame has to run before the count is read.
  Step();
  EXPECT_EQ(_till->BackPresses, 1);
}

TEST_F(DriverTest, GivesUpWithAListOfWhatIsShown) {
  // The wait is measured on this clock, so the two seconds can be checked.
  Service<ManualTimeSource, TimeSource> clock{DateTime()};
  EXPECT_THAT([&] { WaitFor("Curtain", 2); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                  HasSubstr("in vain for Curtain"), HasSubstr("Chest/Text \"Buy\""),
                                                  HasSubstr("Offer8 [covered control]"))));
  EXPECT_NEAR(clock->RealTime(), 2, 0.05);
}

// A greyed-out button, and a button or pointer events that nobody listens to, take the touch and do nothing with it. A
// toggle switches itself.
TEST_F(DriverTest, CountsAsTouchableOnlyWhatWouldAnswer) {
  EXPECT_THAT(DescribeScreen(),
              AllOf(HasSubstr("Chest [control]"), HasSubstr("Name [control]"), HasSubstr("Gems [inert control]"),
                    HasSubstr("Sign [inert control]"), HasSubstr("Badge [inert control]"), HasSubstr("Music [control]"),
                    HasSubstr("Offer8 [covered control]")));
  EXPECT_THAT(TouchableControls(), Not(Contains(&Get("Badge"))));
  // No Step follows before the next check, so a new listener must count at once.
  Get("Badge").Require<PointerEvents>().OnClick.Add(_till, [] {});
  Get("Sign").Require<Button>().OnClick.Add(_till, [] {});
  EXPECT_THAT(TouchableControls(), IsSupersetOf({&Get("Badge"), &Get("Sign")}));
  EXPECT_THAT(DescribeScreen(), AllOf(HasSubstr("Sign [control]"), HasSubstr("Badge [control]")));
}

class OffscreenDriverTest : public DriverTest {
 protected:
  OffscreenDriverTest() : DriverTest(DisplayMode::Offscreen) {}

  static std::vector<uint8_t> Picture() {
    // Drawn afresh before the capture, so the pixels show the present state of the scene.
    G::Engine().Draw();
    return G::Engine().GetWindow().Capture().Pixels;
  }
};

TEST_F(OffscreenDriverTest, ATapChangesThePicture) {
  const auto before = Picture();
  Wait(1);
  // An idle second must leave the picture as it was. Otherwise the difference found after the tap
  // would prove nothing.
  EXPECT_TRUE(Picture() == before);
  Tap("Chest");
  Wait(1);
  EXPECT_FALSE(Picture() == before);
  Screenshot("driver");
}

}  // namespace
}  // namespace velmor
