/*
 * Announcements are stamped with the service time and queued, and ShowNext puts the front one on
 * the screen when showing is allowed and nothing is up. A timer then hides it and calls ShowNext
 * again, which drains the queue. The node's own active state marks whether a notice is up.
 */
#include "battle_ui/hud/notices/event_notice.h"

#include <fmt/format.h>

#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "resources/constants.h"
#include "ui/display/images.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr Vec2 kBelowCountDown{0, -55};
// By `EventNoticeTitleColorType`. A tower of the opponent's is red and one of the player's blue, as their sides are.
constexpr std::array kTitleColors{"", "noticeNormal", "enemy", "ally"};

}  // namespace

void EventNotice::Enqueue(EventNoticeType type, std::string title, std::string text,
                          EventNoticeTitleColorType titleColor) {
  _queue.push_back({type, std::move(title), std::move(text), titleColor, Clock::ServiceNow()});
  ShowNext();
}

void EventNotice::Allow() {
  // Allowing twice changes nothing; the clean-up below runs on the change from disallowed to
  // allowed.
  if (std::exchange(_isAllowed, true)) return;
  const DateTime oldest = Clock::ServiceNow() - TimeSpan::FromSeconds(GameRule::Data().EventNoticeShowTime);
  // With a show time of 3 seconds, a notice queued at second 10 is dropped if showing is allowed
  // at second 13 or later.
  std::erase_if(_queue, [&](const EventNoticeData& notice) { return notice.EventTime <= oldest; });
  ShowNext();
}

void EventNotice::Disallow() {
  _isAllowed = false;
  // A timer left running could cut short a notice shown after the next Allow. The one taken off
  // here has already left the queue and does not return.
  CallBackTimer->StopTimer();
  SetActive(false);
}

void EventNotice::SetLowered(bool isLowered) {
  // Measured from the position stored at build time, so repeated calls do not add up.
  GetNode().SetAnchoredPosition(isLowered ? _originalPosition + kBelowCountDown : _originalPosition);
}

void EventNotice::ShowNext() {
  if (_queue.empty() || !_isAllowed || GetNode().ActiveSelf()) return;
  const EventNoticeData notice = std::move(_queue.front());
  _queue.pop_front();

  // The number is padded to two digits: `PhaseLevelUp` is 3 and loads "Notice_Event_03".
  LoadSprite(*Icon, ResourceCategoryType::IconCommon, fmt::format("Notice_Event_{:02}", static_cast<int>(notice.Type)));
  Title->Text = notice.Title;
  if (notice.TitleColorType != EventNoticeTitleColorType::None)
    Title->Color = G::Theme().GetColor(kTitleColors[static_cast<size_t>(notice.TitleColorType)]);
  Text->Text = notice.Text;
  SetActive(true);
  G::Audio().Play(Constant::Sound::NoticeGeneral);
  CallBackTimer->StartTimer(GameRule::Data().EventNoticeShowTime, this, [this] {
    // Must come before ShowNext, which returns at once while the node is active.
    SetActive(false);
    ShowNext();
  });
}

}  // namespace velmor
