/*
 * Keeps a single `Calling` node on screen while the count of requests is above zero. `Show` makes
 * it when there is none and starts its two timers, and `HideAll` destroys it.
 */
#include "ui/dialogs/overlays/request_indicator.h"

#include "core/locale/nls.h"
#include "core/log.h"
#include "engine/scene/templates/template_library.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr Logger kLog("UiManager");
constexpr float kSpinnerDelaySeconds = 1.5f;
constexpr float kGiveUpSeconds = 10;

}  // namespace

void Calling::OnShow() {
  Icon->SetActive(false);
  Text->SetActive(false);
  _showCallBackTimer->StartTimer(kSpinnerDelaySeconds, this, [this] {
    Icon->SetActive(true);
    Text->SetActive(true);
  });
  _failCallBackTimer->StartTimer(kGiveUpSeconds, this, [] {
    G::UiManager().HideAllCalling();
    G::UiManager().ShowSimpleMessageBox(Nls::Str("요청이 실패했습니다. 다시 시도해 주세요."));
  });
}

void RequestIndicator::Show() {
  // Later requests join the node already up and do not restart its clocks.
  if (!_calling) {
    _calling = &G::Templates().Instantiate<Calling>("Templates/Calling", _layer.Get());
    _calling->OnShow();
  }
  ++_count;
}

void RequestIndicator::Hide() {
  // Also reached by a request that ends after `HideAll` has reset the count.
  if (_count < 1) return kLog.Warn("Invalid count on CallingDialogCount count={0}", _count);
  if (--_count == 0) HideAll();
}

void RequestIndicator::HideAll() {
  _count = 0;
  // Emptied first, so the next `Show` builds a new node with fresh clocks.
  if (Calling* calling = std::exchange(_calling, nullptr).Get()) {
    calling->SetActive(false);
    calling->GetNode().Destroy();
  }
}

}  // namespace velmor
