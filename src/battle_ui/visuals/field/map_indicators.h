// Shades the ground where a side may not put anything down. Every stage's indicator is built, hidden, when the battle's
// map is known, and afterwards only shown and hidden.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/simulation/map/map_manager.h"
#include "core/tasks/task.h"
#include "engine/scene/node.h"

namespace velmor {

class MapIndicators : public Referable {
 public:
  // `pattern` has a polygon "Fill" and a quad "Edge".
  explicit MapIndicators(Node& pattern) : _pattern(&pattern) {}
  ~MapIndicators();

  // For each side, one for every stage that side's area has; and the walls in the middle, when the map shows them.
  void Init(const MapManager& map);
  // The one for the side's present stage, when that stage has one.
  void ShowInvalidSpawnAreaIndicator(const MapManager& map, TeamSide side);
  void ShowCenterWallAreaIndicator();
  // All of that side's, and the walls'.
  void HideInvalidSpawnAreaIndicator(TeamSide side);
  // Shows the side's new stage for a while.
  void Announce(const MapManager& map, TeamSide side, float seconds);

 private:
  Node& Build(std::string name, const std::vector<Vec2>& outline) const;
  Node* StageOf(const MapManager& map, TeamSide side) const;
  Task ProcessAnnounce(Ref<Node> indicator, float seconds);

  Ref<Node> _pattern;
  std::map<std::pair<TeamSide, ExtendAreaIndex>, Ref<Node>> _stages;
  std::vector<Ref<Node>> _centerWalls;
};

}  // namespace velmor
