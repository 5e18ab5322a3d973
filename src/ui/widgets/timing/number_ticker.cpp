/*
 * Works out the number from the timer's progress instead of stepping it, so slow frames do not
 * delay the end. A start sets the ticker and writes the first value; each frame then takes the
 * present one until the target is shown.
 */
#include "ui/widgets/timing/number_ticker.h"

#include "core/text/format.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"

namespace velmor {

constexpr float kCountingShare = 0.9f;

void NumberTicker::Start(float duration, int sorce, int dest) {
  _timer.Start(duration);
  _sorceNumber = sorce;
  _destNumber = dest;
}

int NumberTicker::Current() const {
  const float progress = _timer.Progress();
  if (progress > kCountingShare) return _destNumber;
  // In double, since the difference of two ints can overflow an int.
  const double between = static_cast<double>(_destNumber) - _sorceNumber;
  // From 100 to 200, half the time gives 150; the count gets to about 190 before the jump.
  return static_cast<int>(_sorceNumber + between * static_cast<double>(progress));
}

std::string NumberTickerText::IntToCommaString(int value) { return Format("{0:#,0}", value); }

void NumberTickerText::StartTick(int current, int dest, float delay) {
  G::AppTasks().Start(ProcessStartTick(current, dest, delay));
}

void NumberTickerText::Tick() {
  _currentNumber = _numberTicker.Current();
  SetText();
}

void NumberTickerText::OnFrame() {
  // Once the target is shown, the label is no longer rewritten.
  if (_currentNumber != Value()) Tick();
}

Task NumberTickerText::ProcessStartTick(int current, int dest, float delay) {
  // Until the wait is over, this start leaves the label and `Value()` alone.
  if (delay > 0) co_await WaitForSecondsOnFixedStep(delay);
  DoStartTick(current, dest);
}

void NumberTickerText::DoStartTick(int current, int dest) {
  _numberTicker.Start(TickTime, current, dest);
  _currentNumber = current;
  SetText();
}

void NumberTickerText::SetText() {
  const int number = _currentNumber;
  const std::string digits = StringType == NumberType::MoneyComma ? IntToCommaString(number) : std::to_string(number);
  GetNode().Require<Label>().Text = FowardText + digits + BackwordText;
}

}  // namespace velmor
