/*
 * Builds a toy battle scene from XML templates held as text. The constructor registers the shared
 * templates, builds the map from its own text, plants trees under it and then places figures, some
 * with an effect. Positions come from arithmetic on the index, so the same count gives the same
 * field on each run.
 */
#include "support/engine/toy_field.h"

#include <cmath>

#include "engine/render/model.h"
#include "engine/scene/templates/template_library.h"

namespace velmor {
namespace {

// The root has to be a Model, as the constructor changes the side colour through that component. A
// Limb node sits at a joint with its parts placed relative to it, so turning the node swings them:
// a foot hangs 0.48 below a pivot at 0.7, its centre at 0.22.
constexpr auto kKnight = R"(
<Model sideColor="#3fa9ff">
  <Disc radius="1.3" blend="decal" color="#12102b48"/>
  <Ring radius="1.45" blend="decal" side="true" order="1"/>
  <Node name="Body">
    <For x="-0.36 0.36">
      <Node name="Limb" pos="$x 0.7 0"><Sphere pos="0 -0.48 0.1" size="0.55 0.45 0.8" color="#6b4a3a"/></Node>
    </For>
    <Cylinder pos="0 1.15 0" radius="0.82" height="1.3" top="0.62" side="true"/>
    <Cylinder pos="0 0.95 0" radius="0.8" height="0.22" top="0.95" color="#ffc233" outline="0"/>
    <Node name="Head" pos="0 2.45 0">
      <Sphere size="1.75 1.55 1.65" color="#ffd9b0"/>
      <For x="-0.32 0.32"><Sphere pos="$x -0.02 0.77" size="0.2 0.32 0.12" color="#12102b" outline="0"/></For>
      <Dome pos="0 0.56 -0.16" rot="-16 0 0" size="1.9 0.9 1.85" color="#d5ddef"/>
      <Plate pos="0 0.95 -0.2" rot="0 90 0" thickness="0.24" side="true"
             points="-0.3 0, -0.25 0.5, 0.2 0.75, 0.8 0.55, 1.1 0, 0.6 0.15, 0.3 -0.1"/>
    </Node>
    <Node name="Limb" pos="0.65 1.55 0">
      <Sphere pos="0.35 -0.35 0.3" radius="0.27" color="#ffd9b0">
        <Cube pos="0 0.28 0.07" rot="15 0 0" size="0.8 0.16 0.22" color="#ffc233">
          <Plate thickness="0.1" color="#f2f6ff" points="-0.17 0, 0.17 0, 0.2 1.4, 0 1.75, -0.2 1.4"/>
        </Cube>
      </Sphere>
    </Node>
    <Node name="Limb" pos="-0.65 1.55 0">
      <Plate pos="-0.3 -0.35 0.55" rot="0 -25 0" thickness="0.16" color="#ffc233"
             points="-0.55 0.55, 0.55 0.55, 0.52 -0.2, 0 -0.72, -0.52 -0.2">
        <Sphere pos="0 0.05 0.08" size="0.45 0.45 0.2" side="true" outline="0.6"/>
      </Plate>
    </Node>
  </Node>
</Model>)";

constexpr auto kWizard = R"(
<Model sideColor="#3fa9ff">
  <Disc radius="1.3" blend="decal" color="#12102b48"/>
  <Ring radius="1.45" blend="decal" side="true" order="1"/>
  <Node name="Body">
    <Lathe side="true" points="1 0.05, 0.72 0.8, 0.45 1.9"/>
    <Cylinder pos="0 0.85 0" radius="0.76" height="0.2" top="0.93" color="#ffc233" outline="0"/>
    <Node name="Head" pos="0 2.35 0">
      <Sphere size="1.65 1.45 1.55" color="#ffd9b0"/>
      <For x="-0.3 0.3"><Sphere pos="$x 0.05 0.73" size="0.2 0.3 0.12" color="#12102b" outline="0"/></For>
      <Sphere pos="0 -0.15 0.82" radius="0.16" color="#ffb08f" outline="0.5"/>
      <Cone pos="0 -0.82 0.55" rot="162 0 0" size="1.15 1.1 0.7" color="#fff8ec"/>
      <Node pos="0 0.5 -0.12" rot="-22 0 0">
        <Lathe side="true" points="1.25 0, 0.66 0.2, 0.3 1.05"/>
        <Cylinder pos="0 0.3 0" radius="0.7" height="0.22" top="0.86" color="#ffc233" outline="0"/>
        <Cone pos="0 1.32 -0.16" rot="-26 0 0" radius="0.33" height="0.8" side="true"/>
      </Node>
    </Node>
    <Node name="Limb" pos="0.55 1.5 0">
      <Capsule pos="0.25 -0.15 0.15" rot="0 -30 60" radius="0.24" height="0.85" side="true"/>
      <Sphere pos="0.65 -0.3 0.4" radius="0.24" color="#ffd9b0">
        <Cylinder pos="0 0.35 0" radius="0.08" height="2.9" color="#9a6738"/>
        <Torus pos="0 2.2 0" rot="90 0 0" radius="0.52" thickness="0.14" angle="250" color="#ffc233"/>
        <Sphere pos="0 2.25 0" size="0.5 0.8 0.5" sides="4" color="#7ff0ff"/>
      </Sphere>
    </Node>
    <Node name="Limb" pos="-0.55 1.5 0">
      <Capsule pos="-0.2 -0.25 0.1" rot="0 0 -35" radius="0.24" height="0.85" side="true"/>
      <Sphere pos="-0.47 -0.63 0.12" radius="0.22" color="#ffd9b0"/>
    </Node>
  </Node>
</Model>)";

constexpr auto kFireball = R"(
<Model>
  <Sphere radius="0.45" blend="unlit" color="#ffe27a" outline="0"/>
  <Trail time="0.35" width="0.9" color="#ffb030" color2="#ff5a5f00"/>
  <Particles rate="40" world="true" life="0.3 0.6" size="0.6 1.1" grow="0.2" speed="0.5 1.5" gravity="-4" sprite="puff"
             spin="-90 90" color="#ffd84a" color2="#ff4a2f" fade="0 0.3"/>
</Model>)";

constexpr auto kBurst = R"(
<Model>
  <Disc radius="3.5" blend="decal" color="#ffc23320" color2="#ffc23380"/>
  <Ring radius="3.5" inner="0.94" blend="decal" color="#fff3b0"/>
  <Particles rate="24" area="3 0 3" spread="5" speed="3 5" drag="1" life="0.6 1" size="0.7 1.3" sprite="star"
             blend="additive" color="#fff3b0" fade="0.2 0.4"/>
</Model>)";

// The trunk spans heights 0 to 1.2, the lower cone 1.1 to 4.1 and the upper one 3 to 5.6, so each
// overlaps the one below and no gap shows.
constexpr auto kTree = R"(
<Node>
  <Disc pos="0.5 0.04 0.2" radius="2.1" blend="unlit" color="#5ba449"/>
  <Cylinder pos="0 0.6 0" radius="0.4" height="1.2" sides="5" color="#8a5a36"/>
  <Cone pos="0 2.6 0" radius="2" height="3" sides="7" color="#2f8a52" color2="#45a860"/>
  <Cone pos="0 4.3 0" radius="1.4" height="2.6" sides="7" color="#38995a" color2="#63c06c"/>
</Node>)";

// The roof is 2.8 high around 6.9, so its base is at 5.5, where the wall's outline ends.
constexpr auto kTower = R"(
<Model sideColor="#3fa9ff">
  <Lathe color="#e2dccd" points="2.1 0, 2 0.7, 1.7 0.7, 1.4 4.4, 1.95 4.8, 1.95 5.5"/>
  <Cone pos="0 6.9 0" radius="1.75" height="2.8" side="true"/>
  <Capsule pos="0 2.9 -1.45" size="0.7 1.3 0.3" color="#12102b" outline="0"/>
</Model>)";

// Includes Tower by name, so that template must be in the assets before this is built. The two
// lanes run along x and cover z from 5 to 13 and from -13 to -5. They lie 0.03 above the ground
// because flat surfaces at one height would flicker.
constexpr auto kMap = R"(
<Node>
  <Camera name="Camera" pos="0 42 -46" rot="42 0 0" fieldOfView="36" background="#7ac358"/>
  <Scenery name="Map">
    <Quad size="200 1 120" blend="unlit" color="#7ac358"/>
    <For z="-9 9"><Quad pos="0 0.03 $z" size="120 1 8" blend="unlit" color="#e7d09b"/></For>
    <Cube pos="0 0.7 0" size="16 1.4 2.4" top="0.96" color="#b9bfd3"/>
  </Scenery>
  <For z="-9 9"><Include template="Tower" pos="-29 0 $z"/></For>
</Node>)";

Node& Put(std::string_view name, Vec3 position, Node* parent = nullptr) {
  Node& node = G::Templates().Instantiate(name, parent);
  node.SetLocalPosition(position);
  return node;
}

void PlantForest(Node& map) {
  for (int i = 0; i < 120; ++i) {
    // Scatters the trees without a random source. The sine stays within -1 and 1, so a tree moves
    // at most 1 in x and 2 in z, and its scale lies between 0.8 and 1.2.
    const float wobble = std::sin(static_cast<float>(i * i));
    const int row = i / 40;
    // Three rows of 40: tree 41 is in row 1, column 1, around x -76 and z 25.
    Put("Tree", {(i % 40) * 4 - 80 + wobble, 0, 20 + row * 5 + 2 * wobble}, &map).SetLocalScale(1 + wobble / 5);
  }
}

}  // namespace

void ToyField::AddTemplates(MemoryAssets& assets) {
  // An insert leaves an entry that is already there, so a test's own Knight.xml, put in first, is
  // kept.
  assets.Files.insert({{"Knight.xml", kKnight},
                       {"Wizard.xml", kWizard},
                       {"Fireball.xml", kFireball},
                       {"Burst.xml", kBurst},
                       {"Tree.xml", kTree},
                       {"Tower.xml", kTower}});
}

ToyField::ToyField(TestEngine& engine, int figureCount) {
  AddTemplates(engine.Assets);
  PlantForest(engine.Build(kMap).At("Map"));
  for (int i = 0; i < figureCount; ++i) {
    // Three rows around each lane of the map, whose middles are at z -9 and 9.
    constexpr float kRows[] = {-15, -10, -5, 5, 10, 14};
    const int column = i / 6;
    // A column takes six figures, and odd ones stand 2 further right. Figure 7 is in column 1, so
    // x is 5 - 23 + 2 = -16 and z is -10. Figures 0 to 29 get a negative x and form the left side;
    // the right begins with 30, at x 2.
    const Vec3 place(static_cast<float>(column) * 5 - 23 + static_cast<float>(i % 2) * 2, 0, kRows[i % 6]);
    Node& figure = Put(i % 5 % 2 ? "Wizard" : "Knight", place);
    figure.SetLocalEulerAngles({0, place.x < 0 ? 125 : -125, 0});
    if (place.x >= 0) figure.Require<Model>().Material.SideColor = Color::FromRgb(0xff5a5f);
    // Picks 0, 13, 26 and so on. It is tested first, so 13, which also leaves 1 when divided by 4,
    // gets a burst and not a fireball.
    if (i % 12 == i / 12) {
      Put("Burst", place);
    } else if (i % 4 == 1) {
      Put("Fireball", {0, 3, 0}, &figure);
    }
  }
}

}  // namespace velmor
