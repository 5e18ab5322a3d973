// The fixture for anything on screen: the real packed content with its tables and texts, the dialog layer, a canvas to
// build on, and a new offline account. It is a `Driver` too. When VELMOR_SCREENSHOTS names a folder it draws offscreen,
// and VELMOR_LANGUAGE (a key code such as "en" or "ko") picks the language, so compare texts with `Nls::Str(key)`.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/locale/nls.h"
#include "core/time/manual_time_source.h"
#include "support/data/test_data.h"
#include "support/engine/test_engine.h"
#include "support/net/offline_player.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

class UiTest : public EngineTest {
 protected:
  UiTest();
  ~UiTest() override;

  // To change the account with all its events, and to skip the tutorial. Requests work as they do offline.
  OfflinePlayer& Player();
  TestData& Tables();
  ManualTimeSource& DeviceClock();

  // The scene's "CanvasUI", under which `Show` builds.
  Node& Screen();
  Node& Show(std::string xml) { return Build(std::move(xml), &Screen()); }

  // Opens a dialog and waits until it has settled.
  UiDialogHandle Open(const std::string& dialogName, std::any param = {});
  UiDialogHandle WaitUntilShown(UiDialogHandle handle);
  void WaitUntilHidden(const UiDialogHandle& handle);

 private:
  struct Game;

  std::unique_ptr<Game> _game;
  Ref<Node> _screen;
};

}  // namespace velmor
