/*
 * Gives the space that the battle notices take up on the canvas, and the points of both bases to
 * compare with it. The column is measured in canvas units from the middle, while the marks are
 * what WorldToScreenPoint returns, so the two need a common scale first.
 */
#include "support/battle_ui/notice_columns.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "engine/render/cameras/camera.h"

namespace velmor {

Rect NoticeColumn(bool isLocalSide) {
  // Entries of 264 x 48 at 0.9, 45 apart, 12 from the edge and 90 below the top of the 1280 x 720 canvas.
  constexpr float kWidth = 0.9f * 264, kTop = 360 - 90, kBottom = kTop - 5 * 45 - 0.9f * 48, kEdge = 640 - 12;
  // The column is 237.6 wide and runs from y = 270 down to 270 - 225 - 43.2 = 1.8, just above the
  // middle. On the right it spans x = 390.4 to 628, and the left one mirrors it.
  return isLocalSide ? Rect::FromMinMax({-kEdge, kBottom}, {-kEdge + kWidth, kTop})
                     : Rect::FromMinMax({kEdge - kWidth, kBottom}, {kEdge, kTop});
}

std::vector<StructureMark> StructureMarks(const GameController& battle, const BattleVisuals& visuals) {
  const Camera& field = *CameraController::CurrentCamera();
  const Camera& billboards = *CameraController::CurrentBillboardCamera();
  std::vector<StructureMark> marks;
  for (const TeamHandler* team : {battle.MyTeamHandler, battle.EnemyTeamHandler}) {
    UnitList structures = team->GuardTowers;
    structures.push_back(team->Summoner);
    // Each structure gives 8 marks, 4 for its outline and 4 for its bar, so a side with two towers
    // and a summoner gives 24.
    for (const UnitObject* unit : structures) {
      const std::string name = fmt::format("the structure at {} {}", unit->Position.x, unit->Position.z);
      for (const float across : {-unit->Radius, unit->Radius}) {
        marks.push_back({name, field.WorldToScreenPoint(unit->Position + kRight * across)});
        marks.push_back(
            {"the top of " + name, field.WorldToScreenPoint(unit->Position + kRight * across + kUp * unit->Height)});
      }
      // The bar as it is drawn, all four corners.
      const Node& bar = visuals.FindBody(*unit)->StatusBar()->HpSlider->GetNode();
      // The bar is seen by the billboard camera, so its corners are taken to world space and
      // projected by that one, not by the field camera.
      const Rect drawn = bar.LocalRect();
      for (const Vec2& corner : {drawn.Min(), drawn.Max(), Vec2(drawn.X, drawn.YMax()), Vec2(drawn.XMax(), drawn.Y)})
        marks.push_back({"the bar of " + name, billboards.WorldToScreenPoint(bar.LocalToWorld(Vec3(corner, 0)))});
    }
  }
  return marks;
}

}  // namespace velmor
