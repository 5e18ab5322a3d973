/*
 * Measures a visit by the real-time clock, from show to hide, and reports it under the page's type
 * name; a hide caused by destruction reports nothing.
 */
#include "ui/navigation/page_item.h"

#include "core/events/event_system.h"
#include "core/time/frame_time.h"
#include "ui/dialogs/dialog_events.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

bool PageItem::Active() const { return Controller && Controller->CurrentPageItem() == this; }

void PageItem::OnPageShow(const std::any&) { _shownAt = G::Time().RealTime(); }

void PageItem::OnPageHide(bool onDestroy) {
  if (!onDestroy) G::EventSystem().Trigger(TimeOnPageMeasured{TypeName(), G::Time().RealTime() - _shownAt});
}

}  // namespace velmor
