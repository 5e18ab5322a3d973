/*
 * Runs two endless tasks from the start. One writes the average frame rate about once a second;
 * the other, when online, times a ping request from sending to reply and then rests two seconds.
 */
#include "app/developer/fps.h"

#include "core/text/format.h"
#include "core/time/frame_time.h"
#include "core/time/time_source.h"
#include "engine/canvas/graphics/label.h"
#include "net/requests/request_channel.h"
#include "net/session/session.h"

namespace velmor {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kPingSeconds = 2;

}  // namespace

void Fps::OnStart() {
  StartTask(ProcessFrameRate());
  PingText->SetActive(!G::OfflineMode());
  if (!G::OfflineMode()) StartTask(ProcessPing());
}

Task Fps::ProcessFrameRate() {
  int64_t lastFrameCount = 0;
  float lastFrameTime = 0;
  for (;;) {
    // Each exchange yields the previous reading and stores the current one, so 60 frames over 1.5
    // seconds show as "40.00". The first pass measures from zero.
    const auto frames = G::Time().FrameCount() - std::exchange(lastFrameCount, G::Time().FrameCount());
    const float seconds = G::Time().RealTime() - std::exchange(lastFrameTime, G::Time().RealTime());
    FpsText->Text = Format("{0:F2}", static_cast<float>(frames) / seconds);
    co_await WaitForRealSeconds{kRefreshSeconds};
  }
}

Task Fps::ProcessPing() {
  for (;;) {
    const double sentAt = G::TimeSource().RealTime();
    co_await G::ChannelSend(PqPing{}, SendingAction::None);
    PingText->Text = Format("{0}ms", FloorToInt((G::TimeSource().RealTime() - sentAt) * 1000));
    co_await WaitForSeconds{kPingSeconds};
  }
}

}  // namespace velmor
