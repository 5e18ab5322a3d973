// A number that counts from an old value to a new one, and a label that shows such a number.
#pragma once

#include <string>

#include "core/records/enum_table.h"
#include "core/time/active_timer.h"
#include "engine/scene/component.h"

namespace velmor {

class NumberTicker {
 public:
  void Start(float duration, int sorce, int dest);

  // It counts for nine tenths of the time and then jumps to the end.
  int Current() const;
  int Sorce() const { return _sorceNumber; }
  int Dest() const { return _destNumber; }
  const ActiveTimer& Timer() const { return _timer; }

 private:
  int _sorceNumber = 0;
  int _destNumber = 0;
  ActiveTimer _timer{TimerUpdateType::Update};
};

// Goes on a node with a label.
class NumberTickerText : public Component {
 public:
  VELMOR_NESTED_ENUM(NumberType, int, Normal, MoneyComma);
  VELMOR_COMPONENT(NumberTickerText, Component, StringType, TickTime, FowardText, BackwordText)

  NumberType StringType = NumberType::Normal;
  float TickTime = 1;
  // Before and after the number.
  std::string FowardText;
  std::string BackwordText;

  static std::string IntToCommaString(int value);

  // Where the count ends. A new value is counted to from wherever the last count has got.
  int Value() const { return _numberTicker.Dest(); }
  void SetValue(int value) { DoStartTick(_numberTicker.Current(), value); }
  // The delay runs even while the node is inactive.
  void StartTick(int current, int dest, float delay = 0);
  // Takes the count's present value.
  void Tick();
  // Writes the value shown.
  void SetText();

 private:
  void OnFrame() override;

  Task ProcessStartTick(int current, int dest, float delay);
  void DoStartTick(int current, int dest);

  int _currentNumber = 0;
  NumberTicker _numberTicker;
};

}  // namespace velmor
