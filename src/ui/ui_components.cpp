/*
 * Gives the scene engine the component classes that templates of this layer can name.
 * RegisterUiComponents adds them in groups to the registry it is given, hands the same registry on
 * for the card components, and ends by putting CustomButton in place of Button. A new component
 * has to be added to one of these lists, or to the card components' own, as well as being written.
 */
#include "ui/ui_components.h"

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "ui/cards/card_components.h"
#include "ui/dialogs/boxes/info_dialog_accessor.h"
#include "ui/dialogs/boxes/message_box_dialog.h"
#include "ui/dialogs/boxes/simple_text_box_dialog.h"
#include "ui/dialogs/canvas_global_dialog.h"
#include "ui/dialogs/overlays/request_indicator.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"
#include "ui/navigation/layout_controller.h"
#include "ui/navigation/page_navigator.h"
#include "ui/navigation/tab_controller.h"
#include "ui/widgets/ambience.h"
#include "ui/widgets/bars/loading_bar.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/buttons/button_with_event_trigger.h"
#include "ui/widgets/buttons/custom_toggle_group.h"
#include "ui/widgets/buttons/plate_button.h"
#include "ui/widgets/buttons/touch_behaviours.h"
#include "ui/widgets/timing/call_back_timer.h"
#include "ui/widgets/timing/color_tweeners.h"
#include "ui/widgets/timing/number_ticker.h"

namespace velmor {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<CanvasGlobalDialog, Calling, UiDialog, MessageBoxDialog, SimpleTextBoxDialog, InfoDialogAccessor>();
  registry.Add<PageNavigator, PageItem, TabController, TabButton, TabPage, LayoutController, LayoutSection>();
  registry
      .Add<CustomButton, CustomToggleGroup, ButtonWithEventTrigger, NonblockingButton, InputBlocker, DisableOnTouch>();
  registry.Add<PlateButton>();
  registry.Add<CallBackTimer, NumberTickerText, ImageColorTweener, TextOutlineColorTweener>();
  registry.Add<LoadingBar, StatBar, UIEventSound, ScrollScript>();
  registry.Add<MenuGuide, GuideTarget>();
  RegisterCardComponents(registry);
  // Both names are plain strings, which the compiler does not check against the classes: renaming
  // CustomButton means changing it here too.
  registry.Substitute("Button", "CustomButton");
}

}  // namespace velmor
