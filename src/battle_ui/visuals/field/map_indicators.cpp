#include "battle_ui/visuals/field/map_indicators.h"

#include <fmt/format.h>

#include "engine/render/shapes/shapes.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"

namespace velmor {

MapIndicators::~MapIndicators() {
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
    const Vec3 from = ToVector3(outline[i]), to = ToVector3(outline[(i + 1) % outline.size()]);
    Node& edge = edgePattern.Clone(&indicator);
    edge.SetLocalPosition((from + to) / 2.0f);
    edge.SetLocalRotation(LookRotation(to - from));
    edge.SetLocalScale({1, 1, Distance(from, to)});
  }
  edgePattern.SetActive(false);
  return indicator;
}

Node& MapIndicators::StageOf(const MapManager& map, TeamSide side) {
  const ExtendAreaIndex stage = map.GetSpawnableArea(side).Stage;
  Ref<Node>& indicator = _stages[{side, stage}];
  if (!indicator) {
    indicator = &Build(fmt::format("{} InvalidSpawnAreaIndicator {}", EnumName(side), EnumName(stage)),
                       MakeInvalidSpawnAreaIndicator(map.Description, side, stage));
  }
  return *indicator;
}

void MapIndicators::ShowInvalidSpawnAreaIndicator(const MapManager& map, TeamSide side) {
  const Node& present = StageOf(map, side);
  for (const auto& [key, indicator] : _stages) {
    if (key.first == side) indicator->SetActive(indicator.Get() == &present);
  }
}

void MapIndicators::ShowCenterWallAreaIndicator(const MapManager& map) {
  if (_centerWalls.empty()) {
    for (const std::vector<Vec2>& wall : MakeCenterWallIndicators(map.Description)) {
      _centerWalls.emplace_back(&Build("CenterWall InvalidSpawnAreaIndicator", wall));
    }
  }
  for (const Ref<Node>& wall : _centerWalls) wall->SetActive(true);
}

void MapIndicators::HideInvalidSpawnAreaIndicator(TeamSide side) {
  for (const auto& [key, indicator] : _stages) {
    if (key.first == side && indicator) indicator->SetActive(false);
  }
  for (const Ref<Node>& wall : _centerWalls) {
    if (wall) wall->SetActive(false);
  }
}

void MapIndicators::Announce(const MapManager& map, TeamSide side, float seconds) {
  G::AppTasks().Start(ProcessAnnounce(&StageOf(map, side), seconds));
}

Task MapIndicators::ProcessAnnounce(Ref<Node> indicator, float seconds) {
  indicator->SetActive(true);
  co_await WaitForSecondsOnFixedStep(seconds);
  if (indicator) indicator->SetActive(false);
}

}  // namespace velmor
