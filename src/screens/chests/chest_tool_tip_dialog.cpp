#include "screens/chests/chest_tool_tip_dialog.h"

#include "data/rows/chest.h"
#include "engine/canvas/layout/layout_queue.h"
#include "screens/chests/chest_contents.h"

namespace velmor {
namespace {

// From the icon to the middle of the bubble's top edge, however tall the bubble is.
constexpr Vec2 kTopFromTarget{-87, -72.5f};

}  // namespace

void ChestToolTipDialog::OnShow(const std::any& param) {
  const auto& argument = ArgumentOf<Argument>(param);
  Summary->Show(Chest::Table()[argument.ChestId], ChestContents::Wording::ToolTip);
  RebuildLayout(*Contents);

  const Vec2 half = Contents->Size() / 2.0f;
  const Vec2 centre = Vec2(argument.TargetPosition) + kTopFromTarget - Vec2(0, half.y);
  const Vec2 onScreen = GetNode().Size() / 2.0f - half;
  Contents->SetLocalPosition(Vec3(glm::clamp(centre, -onScreen, onScreen), 0));
}

}  // namespace velmor
