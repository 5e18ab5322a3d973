/*
 * Follows markup on its way to live nodes: attributes become fields, styles and widgets are
 * applied, includes and loops are unfolded, and references and handlers are bound before any hook
 * runs. Paint, Bell and Shelf each cover some of the member kinds that markup can set. The fixture
 * registers them and puts a theme into the asset files first, since the trees built later rely on
 * both. The last tests check what mistakes in templates and themes lead to.
 */
#include <gmock/gmock.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates/template_library.h"
#include "support/core/printers.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Markup may write the names in lower case: "gloss" is read as Gloss.
VELMOR_ENUM(Finish, int, Matt, Gloss);

struct Paint : Component {
  // The type is qualified because the member takes its name within this struct.
  velmor::Color Color;
  velmor::Finish Finish = Finish::Matt;
  std::vector<Vec2> Spots;
  std::optional<int> Coats;
  int WordChanges = 0;

  const std::string& Word() const { return _word; }
  // Counts every call, so a test can tell that an attribute was written through the setter exactly
  // once.
  void SetWord(std::string word) { _word = std::move(word), ++WordChanges; }
  float Wear() const { return _wear; }

  // Word stands for the pair Word and SetWord, and _wear for a private field that markup calls
  // wear.
  VELMOR_COMPONENT(Paint, Component, Color, Finish, Spots, Coats, Word, _wear)

 private:
  std::string _word;
  float _wear = 0;
};

struct Bell : Component {
  Signal<> OnRing;
  Signal<int> OnCount;
  VELMOR_COMPONENT(Bell, Component, OnRing, OnCount)
};

// Filled by node name. Price_Text means a node Text somewhere below Price, here inside Row, and
// the list Bells takes the Bell components under the node Bells in their order.
struct ShelfAccessor {
  Ref<Paint> Frame, Price_Text;
  Ref<Node> Price;
  // May stay empty: the markup below has no Glow and still binds, whereas a missing Frame is an
  // error.
  OptionalRef<Node> Glow;
  std::vector<Ref<Bell>> Bells;
  VELMOR_ACCESSOR(ShelfAccessor, Frame, Price, Price_Text, Glow, Bells)
};

struct Shelf : Component {
  ShelfAccessor Accessor;
  std::vector<int> Calls;
  bool WasBoundAtCreation = false;

  VELMOR_COMPONENT(Shelf, Component, Accessor, OnRung, OnPicked)

 private:
  void OnCreate() override { WasBoundAtCreation = Accessor.Frame && Accessor.Frame->Word() == "oak"; }
  // -1 cannot be mistaken for one of the numbers that the tests pass to OnPicked.
  void OnRung() { Calls.push_back(-1); }
  void OnPicked(int index) { Calls.push_back(index); }
};

// A handler named alone receives what the signal sends; one written with a value, such as
// OnPicked(7), is called with that value.
constexpr auto kShelf = R"xml(
  <Shelf>
    <Node name="Panel">
      <Paint name="Frame" word="oak"/>
      <Node name="Price"><Node name="Row"><Paint name="Text" word="price"/></Node></Node>
    </Node>
    <Node name="Bells">
      <Bell onRing="OnRung" onCount="OnPicked"/>
      <Bell onRing="OnPicked(7)"/>
    </Node>
  </Shelf>)xml";

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    G::Components().Add<Paint, Bell, Shelf>();
    Assets.Files["Theme/Theme.xml"] = R"(<Theme><Color name="gold" value="#ffc233"/><Import sheet="More"/></Theme>)";
    // The style uses gold, which is defined in the importing sheet. The widget Paint is built on
    // the component of the same name: within its own body, Paint means the component, or it would
    // contain itself without end.
    Assets.Files["More.xml"] = R"(
      <Theme>
        <Style name="big" size="300 100" word="big"/>
        <Style name="primary" style="big" color="gold" word="primary" with="Bell"/>
        <Widget name="Paint" caption="" tone="gold/0.5">
          <Paint>
            <Paint name="Caption" if="$caption" word="${caption}!" color="$tone"/>
            <Node name="Body"><Slot/></Node>
            <Slot name="Foot"><Node name="PlainFoot"/></Slot>
          </Paint>
        </Widget>
      </Theme>)";
  }

  // Names of the direct children only, in sibling order.
  static std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node& child : node.Children()) names.push_back(child.Name);
    return names;
  }
};

TEST_F(TemplateTest, ReadsFieldsAndPropertiesOfEveryComponent) {
  Node& node = Build(R"(<Paint color="#ff000080" finish="gloss" spots="1 2, 3 4" coats="2" word="$$5 $ each" wear="0.25"
                               with="Bell" Bell.enabled="false" tag="Sign" layer="Billboard" rot="90"/>)");
  const auto& paint = node.Require<Paint>();
  EXPECT_EQ(node.Name, "Test1");
  EXPECT_EQ(paint.Color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(paint.Finish, Finish::Gloss);
  EXPECT_THAT(paint.Spots, ElementsAre(Vec2(1, 2), Vec2(3, 4)));
  EXPECT_EQ(paint.Coats, 2);
  // A doubled dollar sign gives one, and a single one before a space is left as it is.
  EXPECT_EQ(paint.Word(), "$5 $ each");
  EXPECT_EQ(paint.WordChanges, 1);
  EXPECT_EQ(paint.Wear(), 0.25f);
  EXPECT_TRUE(paint.Enabled());
  // The prefix aims the attribute at one component, so Paint stays enabled.
  EXPECT_FALSE(node.Require<Bell>().Enabled());
  EXPECT_EQ(node.Tag, "Sign");
  // Body comes from the widget and not from this element, so the layer reaches the children as
  // well.
  EXPECT_EQ(node.At("Body").Layer(), Layers::kBillboard);
  EXPECT_NEAR(node.EulerAngles().z, 90, 1e-3);
}

TEST_F(TemplateTest, PlacesRectangles) {
  // Expected values are the lower left corner, counted from the centre of a 1280 by 720 parent,
  // then the size. In the second case the centre is at 640 - 232 = 408, and half the width less
  // gives 200. Margins run left, top, right, bottom: -640 + 10 = -630 and -360 + 40 = -320. In the
  // fifth case the margin narrows the width to 1232 but leaves the height at 80.
  const std::pair<std::string, Rect> cases[] = {
      {R"(size="100 50")", {-50, -25, 100, 50}},
      {R"(pos="-232 -68" size="416 128" anchor="right")", {200, -132, 416, 128}},
      {R"(dock="top-left" pos="24 -24" size="100 50")", {-616, 286, 100, 50}},
      {R"(anchor="fill" margin="10 20 30 40")", {-630, -320, 1240, 660}},
      {R"(dock="fill-bottom" size="0 80" pos="0 8" margin="24")", {-616, -352, 1232, 80}},
      {R"(anchor="0 0 0.5 1" pivot="left")", {-640, -360, 640, 720}},
  };
  for (const auto& [attributes, expected] : cases) {
    const Node& node = Build(R"(<Node size="1280 720"><Node )" + attributes + "/></Node>").Child(0);
    const Vec2 corner = node.LocalToWorld(Vec3(node.LocalRect().Min(), 0));
    EXPECT_EQ(Rect::FromMinMax(corner, corner + node.Size()), expected) << attributes;
  }
}

TEST_F(TemplateTest, StylesBuildOnEachOtherAndYieldToTheElement) {
  Node& node = Build(R"(<Paint style="primary" size="10 20"/>)");
  // The element's own size beats the 300 by 100 of the style big. The word comes from primary,
  // which in turn beats the style it builds on.
  EXPECT_EQ(node.Size(), Vec2(10, 20));
  EXPECT_EQ(node.Require<Paint>().Word(), "primary");
  EXPECT_EQ(node.Require<Paint>().Color, Color::FromRgb(0xffc233));
  EXPECT_TRUE(node.GetComponent<Bell>());
}

TEST_F(TemplateTest, WidgetsTakeParametersAndFillSlots) {
  Node& plain = Build(R"(<Paint/>)");
  // Nothing was passed for the slot Foot, so its default content is used. The slots themselves
  // leave no node behind.
  EXPECT_THAT(ChildNames(plain), ElementsAre("Body", "PlainFoot"));

  Node& full = Build(R"(<Paint caption="Hi"><Node name="Ok" slot="Foot"/><Paint name="Inner"/></Paint>)");
  // Ok names the slot Foot and replaces PlainFoot. Inner names none and goes to the unnamed slot
  // in Body, where it unfolds into a whole widget of its own.
  EXPECT_THAT(ChildNames(full), ElementsAre("Caption", "Body", "Ok"));
  // The braces show where the name ends, so the exclamation mark is not taken for a part of it.
  EXPECT_EQ(full.Find<Paint>("Caption")->Word(), "Hi!");
  EXPECT_EQ(full.Find<Paint>("Caption")->Color.A, 0.5f);
  EXPECT_TRUE(full.Find("Body/Inner/PlainFoot"));
}

TEST_F(TemplateTest, IncludesTakeParametersOverridesAndLoops) {
  Assets.Files["Parts/Card.xml"] = R"(
    <Template title="none"><Node size="5"><Node name="Top"><Paint name="Title" word="$title"/></Node></Node></Template>)";
  // The loop walks both lists side by side: i takes 1 then 2, title takes "Sir Bramble" then
  // "Wren". Where a list has commas it is split there, so the space in the first title survives.
  Node& root = Build(R"(
    <Node>
      <For i="1 2" title="Sir Bramble, Wren"><Include template="Parts/Card" name="Card$i" title="$title"/></For>
      <Include template="Parts/Card" size="9">
        <Override path="Title" coats="3" active="false"><Node name="Star"/></Override>
        <Node name="Extra"/>
      </Include>
    </Node>)");
  EXPECT_THAT(ChildNames(root), ElementsAre("Card1", "Card2", "Card"));
  EXPECT_EQ(root.Find<Paint>("Card1/Top/Title")->Word(), "Sir Bramble");
  EXPECT_EQ(root.At("Card2").Size(), Vec2(5));
  EXPECT_EQ(root.At("Card").Size(), Vec2(9));
  // The override finds Title although it lies below Top, and changes only what it names, so the
  // word keeps the template's default.
  EXPECT_EQ(root.Find<Paint>("Card/Top/Title")->Word(), "none");
  EXPECT_EQ(root.Find<Paint>("Card/Top/Title")->Coats, 3);
  // Star is not switched off itself but hangs below Title, which is.
  EXPECT_FALSE(root.At("Card/Top/Title/Star").ActiveInHierarchy());
  EXPECT_TRUE(root.Find("Card/Extra"));
}

TEST_F(TemplateTest, BindsAccessorsAndHandlersBeforeAnyHook) {
  auto& shelf = Build(kShelf).Require<Shelf>();
  // Recorded inside OnCreate, so both the reference and the word it leads to were in place by
  // then.
  EXPECT_TRUE(shelf.WasBoundAtCreation);
  EXPECT_EQ(shelf.Accessor.Price_Text->Word(), "price");
  EXPECT_FALSE(shelf.Accessor.Glow);
  // Stops the test here if the list is short, since the next lines index into it.
  ASSERT_EQ(shelf.Accessor.Bells.size(), 2u);
  shelf.Accessor.Bells[0]->OnRing();
  shelf.Accessor.Bells[0]->OnCount(3);
  shelf.Accessor.Bells[1]->OnRing();
  // -1 from OnRung, 3 passed on by the signal, 7 fixed in the markup.
  EXPECT_THAT(shelf.Calls, ElementsAre(-1, 3, 7));
}

TEST_F(TemplateTest, AnAttributeRedirectsAReference) {
  // An attribute named after an accessor field replaces the search by name. Wall lies outside the
  // shelf, a dot means the shelf's own node, a path may climb with two dots, and a list keeps the
  // order written, so B comes before A.
  Node& root = Build(R"(
    <Node>
      <Paint name="Wall"/>
      <Shelf frame="Wall" price="." price_Text="../Wall" bells="B A"/>
      <Bell name="A"/><Bell name="B"/>
    </Node>)");
  const ShelfAccessor& accessor = root.Find<Shelf>("Shelf")->Accessor;
  EXPECT_EQ(accessor.Frame, root.Find<Paint>("Wall"));
  EXPECT_EQ(accessor.Price_Text, root.Find<Paint>("Wall"));
  EXPECT_EQ(accessor.Price, root.Find("Shelf"));
  EXPECT_THAT(accessor.Bells, ElementsAre(root.Find<Bell>("B"), root.Find<Bell>("A")));
}

TEST_F(TemplateTest, ACloneIsWiredToItself) {
  auto& original = Build(kShelf).Require<Shelf>();
  original.Accessor.Price_Text->SetWord("sold");
  auto& copy = original.GetNode().Clone(nullptr).Require<Shelf>();
  EXPECT_TRUE(copy.WasBoundAtCreation);
  // The copy takes over the present value, not the "price" that the markup gave.
  EXPECT_EQ(copy.Accessor.Price_Text->Word(), "sold");
  // References that pointed into the original now point to the matching nodes of the copy.
  EXPECT_TRUE(copy.Accessor.Price_Text->GetNode().IsWithin(copy.GetNode()));
  copy.Accessor.Bells[1]->OnRing();
  EXPECT_THAT(copy.Calls, ElementsAre(7));
  EXPECT_TRUE(original.Calls.empty());

  // A handler outside the copied part stays the one that is called.
  original.Accessor.Bells[0]->GetNode().Clone(nullptr).Require<Bell>().OnRing();
  EXPECT_THAT(original.Calls, ElementsAre(-1));
}

TEST_F(TemplateTest, MistakesNameFileLineAndNodeAndLeaveNothingBehind) {
  Assets.Files["Loop.xml"] = R"(<Node><Include template="Loop"/></Node>)";
  const std::pair<std::string, std::string> cases[] = {
      {"<Node name='A'\n size='wide'/>", "Bad.xml:3: Bad/A: size: expected a number, not \"wide\""},
      {"<Bell name='A' colour='gold'/>", "Bad.xml:2: Bad/A: colour: not an attribute of Bell"},
      {"<Paint color='teal'/>", "Bad.xml:2: Bad/Paint: color: expected #rrggbb or the name of a colour"},
      {"<Paint finish='rough'/>", "expected one of Matt, Gloss"},
      {"<Bell onRing='OnNothing'/>", "Bad.xml:2: Bad/Bell: onRing: no component on this node or above it has"},
      {"<Shelf/>", "Bad.xml:2: Bad/Shelf: Shelf.Frame: no node of that name"},
      {"<Shelf><Paint name='Frame'/><Paint name='Frame'/></Shelf>", "could mean"},
      {"<Gizmo/>", "Bad.xml:2: Bad/Gizmo: Gizmo is neither a widget nor a registered component"},
      {"<Node style='loud'/>", "Bad.xml:2: there is no style loud"},
      {"<Node name='$who'/>", "Bad.xml:2: there is no parameter $who"},
      {"<Paint><Node slot='Head'/></Paint>", "Bad.xml:2: Paint has no slot Head"},
      {"<Paint><Override path='Lid'/></Paint>", "Bad.xml:2: there is no node \"Lid\""},
      {"<Include template='Gone'/>", "Bad.xml:2: there is no template Gone"},
      {"<Include template='Loop'/>", "Loop.xml:1: Loop includes itself"},
      {"<Node size='1' size='2'/>", "Bad.xml:2: size is given twice"},
      {"\n<Node", "Bad.xml:3: "},
  };
  for (const auto& [line, message] : cases) {
    Assets.Files["Bad.xml"] = "<Node>\n" + line + "</Node>";
    // The same file name gets new text in each round, so what was read before has to be dropped
    // first.
    G::Templates().Forget();
    EXPECT_THAT([] { G::Templates().Instantiate("Bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    // A failed build must not leave half a tree in the scene.
    EXPECT_TRUE(G::SceneGraph().Roots().empty()) << line;
  }
}

TEST_F(TemplateTest, ABrokenDefinitionDoesNotSpoilTheTheme) {
  Assets.Files["More.xml"] = "<Theme>\n<Color name='mud' value='brown'/><Style name='big' size='7'/></Theme>";
  // Unlike a mistake in a template, this one is logged and not thrown, and the style next to the
  // bad colour still takes effect.
  ExpectError("More.xml:2: expected #rrggbb");
  EXPECT_EQ(Build("<Node style='big'/>").Size(), Vec2(7));
}

}  // namespace
}  // namespace velmor
