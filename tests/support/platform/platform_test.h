// Fixtures that run the platform layer on a scripted phone, over the real dialogs and the starter tables.
#pragma once

#include <optional>

#include "engine/scene/engine.h"
#include "platform/platform_services.h"
#include "support/net/online_player.h"
#include "support/platform/scripted_phone.h"
#include "support/ui/ui_test.h"

namespace velmor {

// With the profile "Public", whose addresses lead nowhere until the test serves them.
class PlatformTest : public UiTest {
 protected:
  static constexpr char kGuestAuthUrl[] = "http://guest.test";
  static constexpr char kReportUrl[] = "http://report.test";

  PlatformTest();

  ScriptedPhone Phone;

  // The layer's next run, with the preferences that this one left.
  void Restart();
  void RestartOnDesktop();

  void Finish(const Task& task);
  template <class T>
  T Finish(const ValueTask<T>& task) {
    Finish(static_cast<const Task&>(task));
    return task.TakeResult().value();
  }

  // Waits for a message box that says this, among other things, and presses the button with that text key.
  void Answer(const std::string& text, std::string_view button = "OK");
  // No box, indicator or curtain is left.
  void ExpectIdleScreen();

 private:
  Service<Session> _session;
  std::optional<PlatformServices> _services;
};

// Logged in to the test server.
class OnlinePlatformTest : public PlatformTest {
 protected:
  OnlinePlatformTest() { Player.LogIn(); }

  OnlinePlayer Player{*this};

  // Scripts the answer to the next request of that class.
  template <class Request>
  void ReplyTo(ResultCode code, AnyMessage body = {}) {
    Player.Server.ReplyNext<Request>(Reply{code, std::move(body)});
  }
  template <class Request>
  std::vector<Request> Sent() const {
    return Player.Server.ReceivedOf<Request>();
  }
};

}  // namespace velmor
