/*
 * Reads a map from JSON and rejects it if the battle code could not rely on it. Parse fills the
 * fields listed here, has Check test them and then derives the colliders. A failed Require or an
 * error in the JSON ends up in the same handler, which puts the map's name in front.
 */
#include "battle/simulation/map/map_description.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/simulation/map/spawnable_area.h"
#include "core/records/json_helper.h"
#include "core/records/vector_converters.h"

namespace velmor {

VELMOR_FIELDS(MapArea, Min, Max);
VELMOR_FIELDS(InvalidSpawn, Area, Type);
VELMOR_FIELDS(TeamBaseObjectSetting::GuardTower, ExtendAreaIndex, Position);
VELMOR_FIELDS(TeamBaseObjectSetting, SummonerPosition, GuardTowers);
VELMOR_FIELDS(RallyPoint, Position, (Radius, kDefault));
VELMOR_FIELDS(MapObject, Center, Size, Yaw);
// MapObjectColliders is left out because Parse builds it from MapObjects.
VELMOR_FIELDS(MapDescription, WholeBattleArea, LeftSpawnablePolygons, RightSpawnablePolygons, InvalidSpawnAreas,
              UseCenterWallAreaIndicator, TeamBaseObjectSettings, RallyPoints, EndRallyPoints, EnvironmentObjects,
              MapObjects);

namespace {

void Require(bool condition, std::string_view problem) {
  if (!condition) throw std::runtime_error(std::string(problem));
}

void CheckStage(const MapDescription& map, ExtendAreaIndex stage) {
  for (TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
    // The stage is looked up first, so that an area is built only for a stage the map has. An
    // outline of fewer than three points encloses nothing.
    Require(map.StagesOf(side).contains(stage) && SpawnableArea(map, side, stage).Outline.size() >= 3,
            fmt::format("{} has no spawnable area at stage {}.", EnumName(side), EnumName(stage)));
  }
}

void Check(const MapDescription& map) {
  Require(!map.WholeBattleArea.ToRect().IsEmpty(), "WholeBattleArea is empty.");
  // MapManager takes the first entry and the nearest end point without testing for an empty list,
  // so both lists need an entry here.
  Require(!map.InvalidSpawnAreas.empty(), "InvalidSpawnAreas needs the wall as its first entry.");
  Require(!map.EndRallyPoints.empty(), "EndRallyPoints is empty.");
  Require(map.TeamBaseObjectSettings.size() >= 2, "TeamBaseObjectSettings needs a base for each side.");
  // Both sides begin with Base, and FullExtend is reached when a side's last tower falls, whatever
  // the towers' own stages are.
  CheckStage(map, ExtendAreaIndex::Base);
  CheckStage(map, ExtendAreaIndex::FullExtend);
  for (const TeamBaseObjectSetting& base : map.TeamBaseObjectSettings) {
    Require(!base.GuardTowers.empty(), "A base has no GuardTowers.");
    for (const auto& tower : base.GuardTowers) CheckStage(map, tower.ExtendAreaIndex);
  }
  for (const EnvironmentObject& obstacle : map.EnvironmentObjects) {
    using enum EnvironmentObject::Kind;
    // JSON can put any number into the enum, and FieldObjects uses it as an index.
    Require(obstacle.Type >= Boundary && obstacle.Type <= Building,
            fmt::format("EnvironmentObjects holds an obstacle of Type {}.", static_cast<int>(obstacle.Type)));
  }
}

}  // namespace

MapDescription MapDescription::Parse(std::string_view name, std::string_view json) {
  try {
    auto map = JsonHelper::DeserializeObject<MapDescription>(json);
    Check(map);
    for (const MapObject& box : map.MapObjects)
      map.MapObjectColliders.push_back({box.Center, box.Size, AngleAxis(box.Yaw, kUp)});
    return map;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Map {}: {}", name, error.what()));
  }
}

}  // namespace velmor
