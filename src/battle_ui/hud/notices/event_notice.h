// The large announcements of a battle, such as a fallen tower or a new phase. They queue, and show one at a time.
#pragma once

#include <deque>
#include <string>

#include "core/time/date_time.h"
#include "engine/scene/component.h"

namespace velmor {

class CallBackTimer;
class Image;
class Label;

// The number names the icon.
enum class EventNoticeType { None, AllyTowerBroken, EnemyTowerBroken, PhaseLevelUp, RemainTime, Info, Pause };
// `None` leaves the title in the colour it has.
enum class EventNoticeTitleColorType { None, Normal, Red, Blue };

class EventNotice : public Component {
 public:
  VELMOR_COMPONENT(EventNotice, Component, Icon, Title, Text, CallBackTimer)

  Ref<Image> Icon;
  Ref<Label> Title, Text;
  Ref<velmor::CallBackTimer> CallBackTimer;

  void Enqueue(EventNoticeType type, std::string title, std::string text, EventNoticeTitleColorType titleColor);
  // Drops what has waited for longer than a notice shows.
  void Allow();
  // Takes the notice off the screen. Later ones wait.
  void Disallow();
  void Clear() { _queue.clear(); }
  // Out of the way of the side countdown.
  void SetLowered(bool isLowered);

 private:
  struct EventNoticeData {
    EventNoticeType Type;
    std::string Title;
    std::string Text;
    EventNoticeTitleColorType TitleColorType;
    DateTime EventTime;
  };

  void OnBuilt() override { _originalPosition = GetNode().AnchoredPosition(); }
  void ShowNext();

  std::deque<EventNoticeData> _queue;
  bool _isAllowed = false;
  Vec2 _originalPosition{0};
};

}  // namespace velmor
