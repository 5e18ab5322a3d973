/*
 * Passes the canvas's component types to the registry as template arguments, in four groups, and
 * creates no component itself. A new kind of component has to join one of these lists to be
 * registered here.
 */
#include "engine/canvas/canvas_components.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/layout/footer.h"
#include "engine/canvas/layout/icon_label.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/component_registry.h"

namespace velmor {

void RegisterCanvasComponents(ComponentRegistry& registry) {
  registry.Add<Canvas, CanvasGroup, SortingOverride, Mask>();
  registry.Add<Image, Box, Label>();
  registry.Add<Row, Column, Grid, LayoutItem, IconLabel, Footer>();
  registry.Add<PointerEvents, Button, Toggle, ToggleGroup, Dropdown, Slider, ScrollView, InputField>();
}

}  // namespace velmor
