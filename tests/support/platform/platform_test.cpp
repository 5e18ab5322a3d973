/*
 * Builds the platform services over the scripted phone and drives them by stepping frames. The
 * constructor fills the session's end point before it first creates the services; the waiting
 * helpers then step until a condition holds or `kPatience` runs out.
 */
#include "support/platform/platform_test.h"

#include "engine/scene/component_registry.h"
#include "net/config/server_end_point_data.h"

namespace velmor {

PlatformTest::PlatformTest() {
  RegisterPlatformComponents(G::Components());
  _session->ServerEndPoint = std::make_shared<ServerEndPointData>("Public");
  _session->ServerEndPoint->GuestAuthUrl = kGuestAuthUrl;
  _session->ServerEndPoint->ReportUrl = kReportUrl;
  Screen();
  Restart();
}

// `emplace` destroys the previous services before it builds the new ones, so two runs never
// overlap.
void PlatformTest::Restart() { _services.emplace(Phone.Settings, Phone.Clients()); }

void PlatformTest::RestartOnDesktop() { _services.emplace(); }

void PlatformTest::Finish(const Task& task) {
  G::AppTasks().Start(task);
  StepUntil([&] { return task.IsOver(); }, kPatience, "the task to end");
}

void PlatformTest::Answer(const std::string& text, std::string_view button) {
  const Ref<Node> message = &WaitFor(ByTextContaining(text).In("MessageBoxDialog"));
  // Climbs from the text to the dialog around it, so that the button is looked for in this box and
  // not in another one.
  Node* box = message.Get();
  while (!box->GetComponent<UiDialog>()) box = box->Parent();
  WaitAndTap(ByText(Nls::Str(button)).In(*box));
  StepUntil([&] { return !message; }, kPatience, "the box to close");
  Step();
}

void PlatformTest::ExpectIdleScreen() {
  WaitUntilGone("MessageBoxDialog");
  EXPECT_EQ(G::UiManager().CallingCount(), 0);
  EXPECT_EQ(G::UiManager().CurtainCount(), 0);
}

}  // namespace velmor
