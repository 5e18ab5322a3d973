/*
 * Opens a chapter of the guide from the server's resource address, unless the player is offline.
 */
#include "screens/main/main_scene_guide.h"

#include "core/text/format.h"
#include "engine/system/device.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "screens/main/offline_refusal.h"

namespace velmor {

void MainScene_Guide::OnPlayGuideButtonClick(int index) {
  if (RefuseWhenOffline()) return;
  // Two digits, counted from one: index 0 opens guide01.html.
  G::Device().OpenLink(G::Session().ServerEndPoint->ResourceUrl + Format("/res/vlm/2/guide{0:D2}.html", index + 1));
}

}  // namespace velmor
