/*
 * Plays the part of a user's pointer and keyboard on canvas controls and checks what the controls
 * report and how they look afterwards. Tests build their controls from XML with Show, send input
 * at canvas points that the fixture converts to the screen, and let frames pass so that it is
 * handled. Hear subscribes to a signal and logs its calls as text in Heard, so the order of
 * signals across several controls can be compared as one list. Several scrolling tests share the
 * list made by ShowList, and their points and expected positions follow from its measures.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "support/engine/canvas_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Points are on the canvas, with the origin at the screen's centre.
class ControlsTest : public CanvasTest, public Referable {
 protected:
  std::vector<std::string> Heard;

  template <class... Args>
  void Hear(Signal<Args...>& signal, std::string name) {
    signal.Add(this, [this, name = std::move(name)](Args... args) {
      // Arguments are appended after a space, so a toggle logs "A true", while a signal without
      // arguments logs its name alone.
      Heard.push_back((name + ... + fmt::format(" {}", args)));
    });
  }

  void Hold(Vec2 point) {
    TouchDown(CanvasToScreen({point, 0}));
    Step();
  }
  void MoveTo(Vec2 point) { TouchMove(CanvasToScreen({point, 0})); }
  void Tap(Vec2 point) { TapAt(CanvasToScreen({point, 0})); }

  std::string TopAt(Vec2 point) {
    const Node* node = G::Canvases().HitTest(CanvasToScreen({point, 0}));
    return node ? node->Name : "";
  }

  // Ten rows of 100 in a view of 300 leave 700 to scroll, with position 1 at the top. Unscrolled,
  // Row2 covers y from -50 to -150, so a press at -100 lands in its middle.
  ScrollView& ShowList() {
    return Show(R"(<ScrollView size="200 300"><Column spacing="0" stretch="true">
      <For n="0 1 2 3 4 5 6 7 8 9"><Button name="Row$n" size="0 100"/></For>
    </Column></ScrollView>)")
        .Child(0)
        .Require<ScrollView>();
  }
};

TEST_F(ControlsTest, ThePointerLandsOnWhatIsDrawnOnTop) {
  // Lifted reaches to 150 and shows outside its mask of 100 only while its override is on. Curtain
  // counts although almost transparent; the label, the box in the group that does not block and
  // the box scaled to nothing come later, yet are passed over.
  Node& canvas = Show(R"(
    <Mask size="100"><Box name="Lifted" with="SortingOverride" sortingOrder="10" enabled="true" size="300"/></Mask>
    <Box name="Under" size="400"/>
    <Box name="Curtain" size="200" alpha="0.01"/>
    <Label size="500" text="Never in the way"/>
    <CanvasGroup blocksPointer="false"><Box size="500"/></CanvasGroup>
    <Box size="500" scale="0"/>
    <Mask pos="400 0" size="100"><Box name="Clipped" size="300"/></Mask>)");
  EXPECT_EQ(TopAt({140, 0}), "Lifted");
  canvas.GetComponentInChildren<SortingOverride>()->SetEnabled(false);
  EXPECT_EQ(TopAt({0, 0}), "Curtain");
  EXPECT_EQ(TopAt({140, 0}), "Under");
  EXPECT_EQ(TopAt({440, 0}), "Clipped");
  // The mask ends at 450, so the box inside it, which reaches 550, is not hit here.
  EXPECT_EQ(TopAt({460, 0}), "");

  // Sorting order decides between canvases first; at equal order the one built later is on top.
  Build(R"(<Canvas sortingOrder="-1"><Box name="Behind" anchor="fill"/></Canvas>)");
  EXPECT_EQ(TopAt({0, 0}), "Curtain");
  Build(R"(<Canvas><Box name="Later" anchor="fill"/></Canvas>)");
  EXPECT_EQ(TopAt({0, 0}), "Later");
}

TEST_F(ControlsTest, AClickNeedsPressAndLiftOnTheSameNode) {
  auto& events =
      Show(R"(<PointerEvents size="200"><Box size="50"/></PointerEvents>)").Child(0).Require<PointerEvents>();
  Hear(events.OnDown, "down");
  Hear(events.OnUp, "up");
  Hear(events.OnClick, "click");
  Hear(events.OnExit, "exit");

  Hold({0, 0});
  // 80 is off the inner box but still on the parent, which reaches 100: what counts for the click
  // is the node with the events, not the box that was pressed.
  MoveTo({80, 0});
  TouchUp();
  EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("down", "up", "click", "exit"));

  Hold({0, 0});
  MoveTo({300, 0});
  TouchUp();
  EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("down", "exit", "up"));

  Hold({0, 0});
  G::Input().PointerCancel();
  Step();
  EXPECT_THAT(Heard, ElementsAre("down", "up", "exit"));
}

TEST_F(ControlsTest, AButtonReactsAndAlwaysReturnsToItsSize) {
  Button& button = Show(R"(<Button size="200 80" scale="2" sound="Tick"/>)").Child(0).Require<Button>();
  const Node& node = button.GetNode();
  Hear(G::Canvases().ClickSound, "sound");
  Hear(button.OnClick, "click");

  Tap({0, 0});
  Hold({0, 0});
  Wait(0.2f);
  // Pressed is 0.95 of the resting size, 2 * 0.95 = 1.9. Measured from the size of the moment,
  // still changed by the tap before, it would come out lower.
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1.9f) << "quick taps do not add up";
  // Switched off in mid-press, the button must still grow back, though lifting no longer clicks.
  button.Interactable = false;
  TouchUp();
  Wait(0.2f);
  EXPECT_EQ(node.LocalScale().x, 2);
  Tap({0, 0});
  EXPECT_THAT(Heard, ElementsAre("sound Tick", "click"));

  button.Interactable = true;
  Hold({0, 0});
  button.SetActive(false);
  TouchUp();
  EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(ControlsTest, AHandlerMayThrowOrDestroyItsButton) {
  const Ref<Button> button = &Show(R"(<Button size="200 80"/>)").Child(0).Require<Button>();
  // An error in one handler is reported and must not keep OnClick from running, whose handler then
  // destroys the button in the midst of its own signal.
  button->OnClickDown.Add(this, [] { throw std::runtime_error("out of gold"); });
  button->OnClick.Add(this, [&] { button->GetNode().Destroy(); });
  ExpectError("out of gold");
  Tap({0, 0});
  EXPECT_FALSE(button);
}

TEST_F(ControlsTest, TogglesInAGroupExcludeEachOther) {
  Node& canvas = Show(R"(<ToggleGroup>
    <Toggle name="A" pos="0 100" size="200 56"/><Toggle name="B" size="200 56"/>
  </ToggleGroup><Toggle name="Alone" pos="0 -100" size="200 56" isOn="true"/>)");
  const auto& group = canvas.Child(0).Require<ToggleGroup>();
  Hear(canvas.Find<Toggle>("ToggleGroup/A")->OnValueChanged, "A");
  EXPECT_EQ(group.FirstActiveToggleIndex(), -1);
  Tap({0, 100});
  Tap({0, 0});
  // Tapping the active toggle of a group again leaves it on, whereas Alone, outside the group,
  // does go off.
  Tap({0, 0});
  EXPECT_EQ(group.FirstActiveToggleIndex(), 1);
  EXPECT_THAT(Heard, ElementsAre("A true", "A false"));

  Tap({0, -100});
  EXPECT_FALSE(canvas.Find<Toggle>("Alone")->Checkmark->ActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndABarDoesNot) {
  Node& canvas = Show(R"(<Slider size="236 56" minValue="10" maxValue="60" value="10" wholeNumbers="true"/>
    <Clickable pos="0 -200" size="300 100"><Bar size="200 30" value="0.25"/></Clickable>)");
  Hear(canvas.Child(0).Require<Slider>().OnValueChanged, "slider");
  Hear(canvas.Child(1).Require<Button>().OnClick, "card");
  Hold({1, 0});
  // Once held, the slider follows the pointer beyond its own bounds and stops at its end: 500 is
  // far to its right and 90 above it. The press at 1, just right of the middle, gave a little over
  // half of 10 to 60, rounded to 35.
  MoveTo({500, 90});
  TouchUp();
  Tap({0, -200});
  EXPECT_THAT(Heard, ElementsAre("slider 35", "slider 60", "card"));
  EXPECT_EQ(canvas.Find<Slider>("Clickable/Bar")->Fill->FillAmount, 0.25f);
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndOnTheScreen) {
  Node& canvas = Show(R"(<Dropdown pos="0 -300" size="240 56" options="Forest, Desert, Snow"/>
    <Box pos="0 100" size="600 700"/>)");
  auto& dropdown = canvas.Child(0).Require<Dropdown>();
  Hear(dropdown.OnValueChanged, "chose");
  Tap({0, -300});
  Tap({500, 0});
  EXPECT_FALSE(dropdown.Popup->ActiveSelf());

  Tap({0, -300});
  // The list opens upwards from here, with its last option next to the control. The box drawn
  // later covers this point too, from -250 up, and must not catch the tap.
  Tap({0, -240});
  EXPECT_THAT(Heard, ElementsAre("chose 2"));
  EXPECT_EQ(dropdown.Caption->Text, "Snow");
  // Index 2 does not exist in a list of one, so the value falls back to 0.
  dropdown.SetOptions({"Alpha"});
  EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClicking) {
  ScrollView& list = ShowList();
  Hear(list.Content->At("Row2").Require<Button>().OnClick, "row");
  EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

  Hold({0, -100});
  MoveTo({0, -70});
  MoveTo({0, -30});
  // The moves of 30 and 40 make 70 of 700, so the stretch before the drag was recognised is
  // counted in.
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.9f, 0.001f);
  TouchUp();
  EXPECT_THAT(Heard, IsEmpty());
  Wait(0.2f);
  EXPECT_LT(list.VerticalNormalizedPosition(), 0.8f) << "it glides on";
  Wait(4);
  EXPECT_EQ(list.Velocity, Vec2(0));

  list.SetVerticalNormalizedPosition(1);
  Tap({0, -100});
  EXPECT_THAT(Heard, ElementsAre("row"));
}

TEST_F(ControlsTest, APressBecomesADragOnlyPastTheThreshold) {
  // 0.4 / 2.54 * 320 = 50.4 for 320 dots per inch, and 15.1 for 96.
  EXPECT_EQ(PointerDispatcher::DragThresholdPixels(320), 50) << "0.4 cm, cut to whole pixels";
  EXPECT_EQ(PointerDispatcher::DragThresholdPixels(96), 15);

  ScrollView& list = ShowList();
  Hear(list.Content->At("Row2").Require<Button>().OnClick, "row");
  G::Canvases().SetDragThreshold(30);
  Hold({0, -100});
  MoveTo({0, -75});
  Step();
  TouchUp();
  EXPECT_THAT(Heard, ElementsAre("row"));
  EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
}

TEST_F(ControlsTest, AListSpringsBackAndThenStaysQuiet) {
  ScrollView& list = ShowList();
  Hold({0, 100});
  MoveTo({0, -100});
  // The pointer goes 200 past the top, but the content follows by less than 150: the list resists
  // beyond its end.
  EXPECT_THAT(list.Content->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  TouchUp();
  Wait(2);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 0.0001f);

  // Subscribed after the spring has settled, because from then on an idle list may not report any
  // change.
  list.OnValueChanged.Add(this, [&] { Heard.push_back("moved"); });
  Wait(1);
  EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(ControlsTest, TheWheelScrollsWithinTheEndsUnlessTheListIsLocked) {
  ScrollView& list = ShowList();
  const auto turn = [&](float notches) {
    // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
    MoveTo({0, 0});
    G::Input().Scroll({0, notches});
    Wait(1);
  };
  turn(-50);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 0.0001f);
  list.Axes = ScrollAxes::None;
  turn(1);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 0.0001f);
}

// A row lifted with `keepsDrags` is grabbed, dragged and wheeled by nothing that it was lifted out of: a slide too
// short to leave it is a click, a longer one nothing. Let down, it is the list's again.
TEST_F(ControlsTest, ALiftedRowKeepsItsDragsAndTheWheelFromItsList) {
  ScrollView& list = ShowList();
  Button& row = list.Content->At("Row2").Require<Button>();
  Hear(row.OnClick, "row");
  auto& lift = row.GetNode().AddComponent<SortingOverride>();
  lift.SortingOrder = 10;
  lift.KeepsDrags = true;

  // From -100 to -80 stays on Row2, whose upper edge is at -50; the next slide, up to 100, leaves
  // it.
  Hold({0, -100});
  MoveTo({0, -80});
  TouchUp();
  EXPECT_THAT(Heard, ElementsAre("row"));
  Hold({0, -100});
  MoveTo({0, 100});
  EXPECT_FALSE(list.IsDragging());
  TouchUp();
  EXPECT_THAT(Heard, ElementsAre("row"));
  MoveTo({0, -100});
  G::Input().Scroll({0, -1});
  Wait(1);
  EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
  list.Velocity = {0, 400};
  Hold({0, -100});
  EXPECT_GT(list.Velocity.y, 0) << "a press on the row leaves the list gliding";
  TouchUp();

  lift.SetEnabled(false);
  // The glide has moved the list, and Row2 has to be back under the point that is pressed.
  list.SetVerticalNormalizedPosition(1);
  Hold({0, -100});
  MoveTo({0, 100});
  EXPECT_TRUE(list.IsDragging());
}

// A list brings a row to its middle, as near as its ends allow.
TEST_F(ControlsTest, AListCentresOnARowWithinItsEnds) {
  ScrollView& list = ShowList();
  const Node& middle = list.Content->At("Row5");
  const Node& last = list.Content->At("Row9");
  EXPECT_FALSE(list.Shows(middle));
  // Row5 has its middle 550 below the top of the content, so the list scrolls 550 - 150 = 400 of
  // its 700. Row9 would need 800 and gets 700, the end.
  list.CenterOn(middle);
  EXPECT_TRUE(list.Shows(middle));
  EXPECT_NEAR(ScreenMiddleOf(middle).y, ScreenMiddleOf(list.GetNode()).y, 0.01f);
  list.CenterOn(last);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 0.0001f);
  EXPECT_TRUE(list.Shows(last));
  EXPECT_EQ(list.Velocity, Vec2(0));
}

TEST_F(ControlsTest, ADragGoesToTheListThatScrollsThatWay) {
  Node& outer = Show(R"(<ScrollView size="300"><Node name="Page" size="0 900">
    <ScrollView name="Strip" axes="Horizontal" dock="fill-top" size="0 300"><Node size="900 0"/></ScrollView>
  </Node></ScrollView>)")
                    .Child(0);
  Hold({0, 0});
  // 60 up against 5 sideways makes it a vertical drag: the outer list takes it although the strip
  // lies under the pointer, and the strip ignores even the 5.
  MoveTo({-5, 60});
  EXPECT_TRUE(outer.Require<ScrollView>().IsDragging());
  EXPECT_EQ(outer.Find<ScrollView>("Page/Strip")->HorizontalNormalizedPosition(), 0);
}

TEST_F(ControlsTest, AFieldEditsByWholeCharactersWithinItsLimit) {
  auto& field = Show(R"(<InputField size="300 56" characterLimit="5"/>)").Child(0).Require<InputField>();
  Hear(field.OnEndEdit, "sent");
  Type("unheard");
  Tap({0, 0});
  // The line break comes in as a space, and the emoji is left out.
  Type("a한\nb😀");
  EXPECT_EQ(field.Text(), "a한 b");
  // Two steps left put the caret behind 한, three bytes in UTF-8 that Backspace removes as one
  // character; Delete then takes the space. The tag typed between a and b brings the text to its
  // limit of 5.
  Press(Key::Left);
  Press(Key::Left);
  Press(Key::Backspace);
  Press(Key::Delete);
  Type("<b>");
  EXPECT_EQ(field.TextLabel->Layout().Glyphs.size(), 5u) << "tags are shown, not obeyed";

  Tap({-140, 0});
  Press(Key::Delete);
  Press(Key::Enter);
  EXPECT_THAT(Heard, ElementsAre("sent <b>b"));
  EXPECT_FALSE(G::Input().TextCaret);
}

TEST_F(ControlsTest, SelectingAllLetsTheNextKeyReplaceOrRemoveTheWholeText) {
  struct Case {
    const char* Field;
    const char* Text;
    std::vector<Keystroke> Strokes;
    const char* Expected;
  };
  constexpr const char* kPlain = R"(<InputField size="300 56"/>)";
  const Key all = Key::SelectAll;
  // Rejected input leaves the selection alone: x in a field for digits keeps 250, while x7 loses
  // its x and the 7 replaces everything.
  const Case cases[]{
      {kPlain, "Guest", {all, "Wren"}, "Wren"},
      {kPlain, "Guest", {all, Key::Backspace, "W"}, "W"},
      {kPlain, "Guest", {all, Key::Delete}, ""},
      {kPlain, "Guest", {Key::Left, all, "한"}, "한"},
      // An arrow goes to its end of the selection; Home and End go where they always do.
      {kPlain, "Guest", {all, Key::Left, "X"}, "XGuest"},
      {kPlain, "Guest", {all, Key::Right, "X"}, "GuestX"},
      {kPlain, "Guest", {all, Key::Home, Key::Right, "X"}, "GXuest"},
      {kPlain, "Guest", {Key::Home, all, Key::End, Key::Backspace}, "Gues"},
      {kPlain, "", {all, "a", Key::Backspace, all, Key::Delete, "b"}, "b"},
      // What is selected is room for what replaces it.
      {R"(<InputField size="300 56" characterLimit="5"/>)", "Guest", {all, "Wrennick"}, "Wrenn"},
      {R"(<InputField size="300 56" digitsOnly="true"/>)", "250", {all, "x"}, "250"},
      {R"(<InputField size="300 56" digitsOnly="true"/>)", "250", {all, "x7"}, "7"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Text);
    auto& field = Show(test.Field).Child(0).Require<InputField>();
    field.SetText(test.Text);
    field.BeginEditing();
    for (const Keystroke& stroke : test.Strokes) {
      std::visit(
          [this](const auto& it) {
            if constexpr (std::is_same_v<std::decay_t<decltype(it)>, Key>) {
              Press(it);
            } else {
              Type(it);
            }
          },
          stroke);
    }
    EXPECT_EQ(field.Text(), test.Expected);
  }
}

// However quickly the player types and clicks the next field, and however many events the window then hands over
// in one frame, each key goes to the field that had the focus when it was typed.
TEST_F(ControlsTest, KeysTypedAroundAClickGoToTheFieldTheyWereTypedInto) {
  // The fields end at 150, so 140 lies beyond their short texts and a click there puts the caret
  // at the end.
  constexpr Vec2 kName{140, 100}, kDescription{140, -100}, kNowhere{0, 300};
  struct Case {
    std::vector<std::variant<std::string, Vec2>> Events;
    const char* Name;
    const char* Description;
  };
  const Case cases[]{
      {{"ll", kDescription, "A"}, "Moonhall", "A"},
      {{kDescription, "ll"}, "Moonha", "ll"},
      {{"l", kDescription, "l", kName, "!"}, "Moonhal!", "l"},
      {{"l", kNowhere, "l"}, "Moonhal", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    Node& fields = Show(R"(<InputField name="Name" pos="0 100" size="300 56"/>
                           <InputField name="Description" pos="0 -100" size="300 56"/>)");
    auto& name = fields.Child(0).Require<InputField>();
    auto& description = fields.Child(1).Require<InputField>();
    Tap(kName);
    Type("Moonha");
    // The events go straight to G::Input() with no step between them, so that they arrive as one
    // burst, and the 12 steps afterwards give it time to be worked off. In the third case an l, a
    // click, an l, a click back and an exclamation mark must end as Moonhal! and l.
    for (const auto& event : test.Events) {
      if (const auto* typed = std::get_if<std::string>(&event)) {
        G::Input().Type(*typed);
      } else {
        G::Input().PointerDown(CanvasToScreen({std::get<Vec2>(event), 0}));
        G::Input().PointerUp(CanvasToScreen({std::get<Vec2>(event), 0}));
      }
    }
    Step(12);
    EXPECT_EQ(name.Text(), test.Name);
    EXPECT_EQ(description.Text(), test.Description);
    fields.Destroy();
    Step();
  }
}

TEST_F(ControlsTest, ATapDropsTheSelectionAndComposingTakesItsPlace) {
  auto& field = Show(R"(<InputField size="300 56"/>)").Child(0).Require<InputField>();
  field.SetText("Guest");
  Tap({0, 0});
  Press(Key::SelectAll);
  Tap({140, 0});
  Type("s");
  EXPECT_EQ(field.Text(), "Guests");

  Press(Key::SelectAll);
  Press(Key::Enter);
  // Editing ended with everything selected. Coming back must not bring that selection along, or
  // the next character would replace the text.
  Tap({140, 0});
  Type("!");
  EXPECT_EQ(field.Text(), "Guests!");

  Press(Key::SelectAll);
  G::Input().Compose("하");
  Step();
  EXPECT_EQ(field.Text(), "") << "composing takes the selection's place";
  Tap({0, 200});
  EXPECT_EQ(field.Text(), "하");
}

TEST_F(ControlsTest, PressingElsewhereKeepsTheHalfTypedSyllableAndSendsNothing) {
  auto& field = Show(R"(<InputField size="300 56" placeholder="Say something"/>)").Child(0).Require<InputField>();
  Hear(field.OnEndEdit, "sent");
  Tap({0, 0});
  G::Input().Compose("하");
  Step();
  EXPECT_EQ(field.Text(), "");
  // The placeholder has to give way to the syllable being composed, although Text is still empty.
  EXPECT_FALSE(field.Placeholder->GetNode().ActiveSelf());
  Tap({0, 200});
  EXPECT_EQ(field.Text(), "하");
  EXPECT_FALSE(field.IsEditing());
  // Leaving the field commits the syllable but does not raise OnEndEdit, as Enter does.
  EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(ControlsTest, TheCaretOfALongLineStaysInsideTheField) {
  Show(R"(<InputField size="200 56"/>)");
  Tap({0, 0});
  Type("a line that is a good deal longer than the field");
  // The caret is given on the screen, whose centre is at 640. The field spans 540 to 740, so 722
  // and 556 lie just inside its ends: the long text shifts to keep the caret in view.
  EXPECT_NEAR(G::Input().TextCaret->x, 640 + 82, 1);
  Press(Key::Home);
  EXPECT_NEAR(G::Input().TextCaret->x, 640 - 84, 1);
}

}  // namespace
}  // namespace velmor
