/*
 * Listens to the log for as long as it lives and passes errors to the client error reporter,
 * together with a text on the time, scene, page, dialog and battle. A map from message text to the
 * time it was let through holds back repeats.
 */
#include "app/error_capture.h"

#include "core/logging/log_memory_storage.h"
#include "core/text/format.h"
#include "core/time/frame_time.h"
#include "core/time/time_source.h"
#include "engine/scene/scene_loader.h"
#include "net/session/session.h"
#include "platform/reports/client_error_reporter.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

constexpr TimeSpan kReportInterval = TimeSpan::FromMinutes(1);

}  // namespace

// The listener is the last member, so the map exists before a message can arrive and outlives the
// listener on destruction.
ErrorCapture::ErrorCapture() : _listener([this](const LogMessage& message) { HandleLog(message); }) {
  LogMemoryStorage::Instance().Install();
  G::Scenes().SceneLoaded.Add(this, [this] { _sceneLoadTime = G::Time().Time(); });
}

ErrorCapture::~ErrorCapture() { LogMemoryStorage::Instance().Uninstall(); }

void ErrorCapture::HandleLog(const LogMessage& message) {
  const DateTime now = G::TimeSource().UtcNow();
  // Expired texts go first, so the emplace below succeeds only for a text without a recent entry.
  // Repeats do not renew the stored time: an error logged every 10 seconds is reported at 0, 60
  // and 120 seconds.
  std::erase_if(_lastReportErrorTimeMap, [now](const auto& entry) { return now - entry.second >= kReportInterval; });
  const bool isNew = _lastReportErrorTimeMap.emplace(message.Condition, now).second;
  if (!isNew || !IsError(message.Type)) return;

  G::ClientErrorReporter().SetContext(GenerateErrorReportContext());
  G::ClientErrorReporter().Report(message.Condition, message.StackTrace);
}

std::string ErrorCapture::GenerateErrorReportContext() const try {
  std::string text = "{" + Format("\"Time\":{0} {1:hh:mm:ss}", G::Time().RealTime(), G::TimeSource().LocalNow());
  text += Format(",\"TimeSinceLevelLoad\":{0}", G::Time().Time() - _sceneLoadTime);
  text += Format(",\"Scene\":\"{0}\"", G::Scenes().CurrentScene());

  const PageNavigator* pages = G::ActivePageNavigator();
  if (pages && !pages->CurrentPageName().empty()) text += Format(",\"Page\":\"{0}\"", pages->CurrentPageName());
  if (const auto top = G::UiManager().GetLastModalHandle(); top && top->Dialog()) {
    text += Format(",\"Dialog\":\"{0}\"", top->Dialog()->DialogName());
  }
  const GameContext& battle = G::GameContext();
  return text + Format(",\"GameMode\":{0},\"Map\":{1}", EnumName(battle.GameMode), battle.MapObjectName) + "}";
} catch (const std::exception&) {
  // The report still goes out, only without its context.
  return "{}";
}

}  // namespace velmor
