#pragma once

#include <string>

#include "core/locale/nls.h"
#include "net/session/session.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// What the menu's server-only entries (social page, guide, mailbox, rankings) say to an offline player.
inline std::string OfflineUnavailableText() { return Nls::Str("오프라인 모드에서는 사용이 불가능합니다."); }

// Tells an offline player that the entry needs the server; true when it did, so the caller stops there.
inline bool RefuseWhenOffline() {
  if (!G::OfflineMode()) return false;
  G::UiManager().ShowSimpleMessageBox(OfflineUnavailableText());
  return true;
}

}  // namespace velmor
