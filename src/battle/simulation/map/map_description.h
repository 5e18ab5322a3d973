#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/simulation/map/environment_object.h"
#include "battle/skills/attack_objects/contact.h"
#include "core/math/vector.h"
#include "core/records/record.h"
#include "data/enums/battle.h"

// A battlefield as its designer laid it out, and the format of a map's JSON file. A flat point (x, y) lies on the
// ground at (x, z). The left base is at negative x, and the two lanes run along x on either side of z = 0.
namespace velmor {

// The stages of a side's spawnable area.
VELMOR_ENUM(ExtendAreaIndex, int, Base, Up, Down, FullExtend);

// Whether an invalid area is cut out of the spawnable polygon, or stays inside it and pushes spawns aside.
VELMOR_ENUM(InvalidSpawnAreaType, int, AlwaysDifference, DifferenceButOverlapInFullExtendArea, OverlapInSpawnableArea);

struct MapArea {
  Vec2 Min{};
  Vec2 Max{};

  Rect ToRect() const { return Rect::FromMinMax(Min, Max); }
  VELMOR_RECORD(MapArea);
};

struct InvalidSpawn {
  MapArea Area;
  InvalidSpawnAreaType Type{};
  VELMOR_RECORD(InvalidSpawn);
};

// Where one side's base stands.
struct TeamBaseObjectSetting {
  struct GuardTower {
    // The stage to which the enemy's area grows once every tower with this index has fallen.
    velmor::ExtendAreaIndex ExtendAreaIndex{};
    Vec3 Position{};
    VELMOR_RECORD(GuardTower);
  };

  // Its y lifts the summoner's model; the unit itself stands on the ground.
  Vec3 SummonerPosition{};
  std::vector<GuardTower> GuardTowers;
  VELMOR_RECORD(TeamBaseObjectSetting);
};

// A waypoint of a lane. Units pass it side by side, up to `Radius` to its left and right.
struct RallyPoint {
  Vec3 Position{};
  float Radius = 4;

  Vec3 GetRallyPointOffset(Vec3 unitPosition) const {
    if (unitPosition.z > Position.z + Radius) return {0, 0, Radius};
    if (unitPosition.z < Position.z - Radius) return {0, 0, -Radius};
    return {0, 0, unitPosition.z - Position.z};
  }
  VELMOR_RECORD(RallyPoint);
};

// A box that attack objects can hit, such as the ground.
struct MapObject {
  Vec3 Center{};
  Vec3 Size{};
  float Yaw = 0;
  VELMOR_RECORD(MapObject);
};

struct MapDescription {
  // Each stage's outline, before the invalid areas are cut out of it. Cutting rounds corners to whole numbers.
  using Stages = OrderedMap<ExtendAreaIndex, std::vector<Vec2>>;

  MapArea WholeBattleArea;
  Stages LeftSpawnablePolygons;
  Stages RightSpawnablePolygons;
  // The first is the wall that stops dashes and knock-backs.
  std::vector<InvalidSpawn> InvalidSpawnAreas;
  bool UseCenterWallAreaIndicator = false;
  // The left base, then the right.
  std::vector<TeamBaseObjectSetting> TeamBaseObjectSettings;
  std::vector<RallyPoint> RallyPoints;
  // Where units head once no rally point lies ahead.
  std::vector<RallyPoint> EndRallyPoints;
  std::vector<EnvironmentObject> EnvironmentObjects;
  std::vector<MapObject> MapObjects;
  // `MapObjects` in the form in which they are collided with.
  std::vector<OrientedBox> MapObjectColliders;

  // Throws, naming the map and what is wrong with it, unless a whole battle can be played on it.
  static MapDescription Parse(std::string_view name, std::string_view json);

  const Stages& StagesOf(TeamSide side) const {
    return side == TeamSide::PlayerLeft ? LeftSpawnablePolygons : RightSpawnablePolygons;
  }
  VELMOR_RECORD(MapDescription);
};

}  // namespace velmor
