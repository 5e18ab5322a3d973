/*
 * Outlines from the map's description become nodes once, in Init, and the other methods only
 * switch these on and off. `_stages` holds them by side and stage, while `_centerWalls` belongs to
 * both sides. The nodes hang beside the pattern in the scene, so the destructor has to destroy
 * them, and each reference is tested before use because its node may have gone earlier.
 */
#include "battle_ui/visuals/field/map_indicators.h"

#include <fmt/format.h>

#include "engine/render/shapes/shapes.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"

namespace velmor {

MapIndicators::~MapIndicators() {
  // Joins both lists, so that one loop destroys everything.
  for (const auto& [key, indicator] : _stages) _centerWalls.push_back(indicator);
  for (const Ref<Node>& indicator : _centerWalls) {
    if (indicator) indicator->Destroy();
  }
}

Node& MapIndicators::Build(std::string name, const std::vector<Vec2>& outline) const {
  Node& indicator = _pattern->Clone(_pattern->Parent());
  indicator.Name = std::move(name);
  auto& fill = indicator.At("Fill").Require<shapes::Polygon>().Points.Points;
  fill.clear();
  Node& edgePattern = indicator.At("Edge");
  for (size_t i = 0; i < outline.size(); ++i) {
    fill.emplace_back(outline[i].x, outline[i].y);
    // The remainder closes the outline: with four corners, the last edge runs from corner 3 back
    // to corner 0.
    const Vec3 from = ToVector3(outline[i]), to = ToVector3(outline[(i + 1) % outline.size()]);
    Node& edge = edgePattern.Clone(&indicator);
    // Each edge is centred between its corners, turned along the line and stretched: for corners 4
    // apart it sits 2 from either and gets a z scale of 4.
    edge.SetLocalPosition((from + to) / 2.0f);
    edge.SetLocalRotation(LookRotation(to - from));
    edge.SetLocalScale({1, 1, Distance(from, to)});
  }
  // The edge pattern is no side of the outline, so it is hidden once the copies are made.
  edgePattern.SetActive(false);
  indicator.SetActive(false);
  return indicator;
}

void MapIndicators::Init(const MapManager& map) {
  const MapDescription& description = map.Description;
  for (TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
    for (const auto& [stage, outline] : description.StagesOf(side)) {
      _stages[{side, stage}] = &Build(fmt::format("{} InvalidSpawnAreaIndicator {}", EnumName(side), EnumName(stage)),
                                      MakeInvalidSpawnAreaIndicator(description, side, stage));
    }
  }
  if (description.LeftSpawnablePolygons.empty()) return;
  for (const std::vector<Vec2>& wall : MakeCenterWallIndicators(description)) {
    _centerWalls.emplace_back(&Build("CenterWall InvalidSpawnAreaIndicator", wall));
  }
}

Node* MapIndicators::StageOf(const MapManager& map, TeamSide side) const {
  // A stage without an outline gives null, which callers take as nothing to show.
  const auto found = _stages.find({side, map.GetSpawnableArea(side).Stage});
  return found == _stages.end() ? nullptr : found->second.Get();
}

void MapIndicators::ShowInvalidSpawnAreaIndicator(const MapManager& map, TeamSide side) {
  const Node* present = StageOf(map, side);
  for (const auto& [key, indicator] : _stages) {
    // One pass shows the present stage and hides the side's others; when `present` is null, it
    // hides them all.
    if (key.first == side && indicator) indicator->SetActive(indicator.Get() == present);
  }
}

void MapIndicators::ShowCenterWallAreaIndicator() {
  for (const Ref<Node>& wall : _centerWalls) {
    if (wall) wall->SetActive(true);
  }
}

void MapIndicators::HideInvalidSpawnAreaIndicator(TeamSide side) {
  for (const auto& [key, indicator] : _stages) {
    if (key.first == side && indicator) indicator->SetActive(false);
  }
  // The walls are not kept by side, so hiding either side's indicator hides them too.
  for (const Ref<Node>& wall : _centerWalls) {
    if (wall) wall->SetActive(false);
  }
}

void MapIndicators::Announce(const MapManager& map, TeamSide side, float seconds) {
  if (Node* indicator = StageOf(map, side)) G::AppTasks().Start(ProcessAnnounce(indicator, seconds));
}

Task MapIndicators::ProcessAnnounce(Ref<Node> indicator, float seconds) {
  if (!indicator) co_return;
  indicator->SetActive(true);
  co_await WaitForSecondsOnFixedStep(seconds);
  // Tested again, as the node may have been destroyed during the wait.
  if (indicator) indicator->SetActive(false);
}

}  // namespace velmor
