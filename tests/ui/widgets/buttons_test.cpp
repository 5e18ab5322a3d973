/*
 * Taps, holds and covers buttons of several kinds and checks what their handlers are told, what is
 * heard and what is shown. Handlers write numbers into a list shared by the fixture, so one
 * comparison covers both how often and in what order they ran. Many tests wait between two taps,
 * because a button drops a click that follows another too quickly.
 */
#include <gmock/gmock.h>

#include "core/time/frame_time.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "resources/resource_category.h"
#include "resources/settings/application_config.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/buttons/button_with_event_trigger.h"
#include "ui/widgets/buttons/custom_toggle_group.h"
#include "ui/widgets/buttons/touch_behaviours.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class ButtonsTest : public UiTest, public Referable {
 protected:
  void Note(int value) { _noted.push_back(value); }

  CustomButton& ShowButton() { return Show(R"(<Button size="200 64" text="OK"/>)").Require<CustomButton>(); }

  std::vector<int> _noted;
};

TEST_F(ButtonsTest, RunsItsLatestBindingAndIgnoresAHastySecondClick) {
  CustomButton& button = ShowButton();
  button.BindOnClick(this, [this](int value) { Note(value); }, 1);
  // The second binding replaces the first, so a click notes 2 alone rather than 1 and then 2.
  button.BindOnClick(this, [this](int value) { Note(value); }, 2);
  // With game time standing still, the pause between clicks has to be measured in unscaled time,
  // or the later tap would never count.
  G::Time().TimeScale = 0;
  Tap(button);
  Wait(0.1f);
  Tap(button);
  EXPECT_THAT(_noted, ElementsAre(2));
  // A dropped click does not start the pause over: 0.05 s after it would be too soon, since 0.1 s
  // was, but about 0.15 s after the first click is enough.
  Wait(0.05f);
  Tap(button);
  EXPECT_THAT(_noted, ElementsAre(2, 2));

  // Waits out the pause, so that only the disabling can be what stops the next tap.
  Wait(0.3f);
  button.Enable(false);
  Tap(button);
  EXPECT_EQ(_noted.size(), 2u);
}

TEST_F(ButtonsTest, ClicksAudiblyUnlessSoundsAreOff) {
  CustomButton& button = ShowButton();
  // Off comes first, since a sound from the other round might still be playing.
  for (const bool isOn : {false, true}) {
    G::Config().Sfx = isOn;
    Wait(0.3f);
    Tap(button);
    EXPECT_EQ(G::Audio().IsPlaying("SFX_ButtonConfirm"), isOn);
  }
}

TEST_F(ButtonsTest, ItsBadgePrefersWhatIsNew) {
  CustomButton& button = ShowButton();
  button.InitBadge(90, 24);
  EXPECT_FALSE(Sees("BadgeTemplate"));
  // The first count wins when it is above zero and is written as 99 at most. The second is shown,
  // on green, only when the first is zero, and with both at zero the badge goes.
  button.RefreshBadge(250, 5);
  EXPECT_TRUE(Sees("RedBg") && Sees(ByText("99")));
  button.RefreshBadge(0, 5);
  EXPECT_TRUE(Sees("GreenBg") && Sees(ByText("5")));
  button.RefreshBadge(0, 0);
  EXPECT_FALSE(Sees("BadgeTemplate"));
}

TEST_F(ButtonsTest, ItsTwoSkinsAreTheGoldAndTheGreyPlateAndNeitherRefusesAClick) {
  auto& button =
      Show(R"(<Image size="200 64" with="Button"><Label name="Text" text="OK"/></Image>)").Require<CustomButton>();
  auto& text = Get("Text").Require<Label>();
  int clicks = 0;
  button.BindOnClick([&] { ++clicks; });
  // Waits for the load to end, since the plate's sprite is only settled then.
  const auto skinOf = [&](bool isEnable) {
    const AsyncHandle load = button.SetButtonStatusAsync(isEnable, &text);
    StepUntil([&] { return load.IsDone(); });
    const Image& image = button.GetNode().Require<Image>();
    return std::pair(image.Sprite ? image.Sprite->Name() : "none", text.Color);
  };
  EXPECT_EQ(skinOf(false),
            std::pair(AssetName(ResourceCategoryType::UiCommon, "Button_02_Disable"), Color::FromRgb(0x3c3c3c)));
  // The grey plate is only a look: this click counts as well, which makes two in the end.
  Tap(button);
  EXPECT_EQ(skinOf(true), std::pair(AssetName(ResourceCategoryType::UiCommon, "Button_02"), Color::FromRgb(0x6b3d0c)));
  Wait(0.3f);
  Tap(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, AToggleGroupReportsOnlyChangesUnlessForced) {
  auto& group = Show(R"(<OptionRow size="400 56"><OptionButton name="On"/><OptionButton name="Off"/></OptionRow>)")
                    .Require<CustomToggleGroup>();
  group.OnValueChanged.Add(this, [this](int index) { Note(index); });
  // The first option is already chosen, so this tap reports nothing. The two entries of 1 come
  // from the tap on the second option and from the refresh, which reports even though nothing
  // changed.
  WaitAndTap("On");
  Tap("Off");
  group.Refresh(1);
  EXPECT_THAT(_noted, ElementsAre(1, 1));
  EXPECT_EQ(Get("Off/Frame").Require<Image>().Color, G::Theme().GetColor("ally"));
  EXPECT_EQ(Get("On/Frame").Require<Image>().Color, G::Theme().GetColor("row"));
}

TEST_F(ButtonsTest, AHeldButtonActsEveryFrameEvenAfterThePointerHasLeft) {
  auto& button = Show(R"(<Button class="ButtonWithEventTrigger" size="100"/>)").Require<ButtonWithEventTrigger>();
  for (const bool isOneTime : {false, true}) {
    int presses = 0;
    // Attaching again replaces the earlier action. Were the exit actions to pile up, the second
    // round would note two and the total would be three instead of two.
    button.AttatchButtonPressedAction([&] { ++presses; }, isOneTime);
    button.AttatchButtonExitAction([this] { Note(0); });
    TouchDown(PointOf(button));
    TouchMove({10, 10});
    // These frames give eight of the ten presses; the other two come from the touch calls around
    // them. The five frames after the release add none.
    Step(8);
    TouchUp();
    Step(5);
    EXPECT_EQ(presses, isOneTime ? 1 : 10);
  }
  EXPECT_EQ(_noted.size(), 2u);
}

// A button that nobody hears and that does nothing by itself only takes the touch.
TEST_F(ButtonsTest, HasAnActionOnceBoundOrHeardOrWhenItActsByItself) {
  CustomButton& bound = ShowButton();
  CustomButton& heard = ShowButton();
  auto& held = Show(R"(<Button class="ButtonWithEventTrigger" size="100"/>)").Require<ButtonWithEventTrigger>();
  // All three start without an action, so what is found below is due to the binding, the listener
  // and the press action.
  for (const Button* button : std::initializer_list<const Button*>{&bound, &heard, &held}) {
    EXPECT_FALSE(button->HasAction());
  }
  bound.BindOnClick([] {});
  heard.OnClickUp.Add(this, [] {});
  held.AttatchButtonPressedAction([] {}, true);
  for (const Button* button : std::initializer_list<const Button*>{&bound, &heard, &held}) {
    EXPECT_TRUE(button->HasAction());
  }
  // Nothing is bound to these two; they have an action by their kind alone.
  for (const char* acting : {R"(<Toggle size="200 56"/>)", R"(<Dropdown size="240 56" options="Forest, Desert"/>)"}) {
    EXPECT_TRUE(Show(acting).Require<Button>().HasAction()) << acting;
  }
}

TEST_F(ButtonsTest, TouchesAreHeardBlockedOrDismissWhatIsShown) {
  CustomButton& covered = ShowButton();
  covered.BindOnClick([this] { Note(-1); });
  Show(
      R"(<NonblockingButton excludedRectTf="Inside"><InputBlocker name="Inside" size="300"/><DisableOnTouch/></NonblockingButton>)")
      .Require<NonblockingButton>()
      .OnClick.Add(this, [this] { Note(1); });
  Step();
  EXPECT_TRUE(Sees("DisableOnTouch"));
  // The blocker lies over the button and keeps the tap from it, and the excluded area keeps it
  // from the outer button too. What goes away on a touch still goes.
  Tap(covered);
  EXPECT_FALSE(Sees("DisableOnTouch"));
  EXPECT_TRUE(_noted.empty());
  TapAt({10, 10});
  // A single tap outside the excluded area raises the event three times, so a handler has to bear
  // being run repeatedly.
  EXPECT_THAT(_noted, ElementsAre(1, 1, 1));
}

}  // namespace
}  // namespace velmor
