/*
 * Hands the component types of the chest dialogs, and the two components they are built from, to
 * the engine's registry in one call.
 */
#include "screens/chests/chest_components.h"

#include "engine/animation/animation.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/component_registry.h"
#include "screens/chests/chest_contents.h"
#include "screens/chests/chest_goods_slot.h"
#include "screens/chests/chest_open_dialog.h"
#include "screens/chests/chest_tool_tip_dialog.h"
#include "screens/chests/open_chest_dialog.h"

namespace velmor {

void RegisterChestComponents(ComponentRegistry& registry) {
  // A new chest component has to be added here to be registered with the others.
  registry.Add<ChestContents, ChestOpenDialog, ChestToolTipDialog, OpenChestDialog, ChestGoodsSlot>();
}

}  // namespace velmor
