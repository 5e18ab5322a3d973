#include "screens/main/main_scene_guide.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "engine/system/device.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

void MainScene_Guide::OnPlayGuideButtonClick(int index) {
  if (G::OfflineMode())
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("오프라인 모드에서는 사용이 불가능합니다."));
  G::Device().OpenLink(G::Session().ServerEndPoint->ResourceUrl + Format("/res/vlm/2/guide{0:D2}.html", index + 1));
}

}  // namespace velmor
