#pragma once

#include <vector>

#include "battle/skills/attack_objects/contact.h"
#include "core/math/vector.h"

namespace velmor {

// The stages of a side's spawnable area.
enum class ExtendAreaIndex { Base, Up, Down, FullExtend };

// Where one side's base stands.
struct TeamBaseObjectSetting {
  struct GuardTower {
    // The stage to which the enemy's area grows once every tower with this index has fallen.
    velmor::ExtendAreaIndex ExtendAreaIndex = ExtendAreaIndex::Base;
    Vec3 Position{};
  };

  // Its y lifts the summoner's model; the unit itself stands on the ground.
  Vec3 SummonerPosition{};
  std::vector<GuardTower> GuardTowers;
};

// A battlefield as its designer laid it out.
struct MapDescription {
  std::vector<TeamBaseObjectSetting> TeamBaseObjectSettings;
  // What attack objects can hit besides units, the ground included.
  std::vector<OrientedBox> MapObjectColliders;
};

}  // namespace velmor
