/*
 * Keeps the notice's seen state in two places, a session flag set on closing and a saved
 * preference taken from the toggle; either one is enough to hold the notice back.
 */
#include "screens/progress/important_notice_dialog.h"

#include "core/locale/nls.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/label.h"
#include "engine/system/preferences.h"
#include "net/session/session.h"

namespace velmor {

bool ImportantNoticeDialog::DoNotShowNotice() {
  return G::Session().HasShownImportantNotice || G::Preferences().GetInt(kNoticeKey, 0) == 1;
}

void ImportantNoticeDialog::SetDoNotShowNotice(bool doNotShow) {
  G::Preferences().SetInt(kNoticeKey, doNotShow ? 1 : 0);
  G::Preferences().Save();
}

void ImportantNoticeDialog::OnShow(const std::any&) {
  G::Session().HasShownImportantNotice = false;
  Init();
}

void ImportantNoticeDialog::Init() {
  SubTitle->Text = Nls::Str("전투 플레이가 완전히 새롭게 변경되었습니다.");
  // The preference key is also the locale key of the body text, so changing it affects both.
  TextStories->Text = Nls::Str(kNoticeKey);
}

void ImportantNoticeDialog::OnHide() {
  G::Session().HasShownImportantNotice = true;
  SetDoNotShowNotice(Toggle->IsOn());
}

}  // namespace velmor
