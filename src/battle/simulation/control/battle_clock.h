#pragma once

#include "core/math/numeric.h"
#include "core/time/active_ticker.h"

namespace velmor {

// The step of a battle that started late and is catching up: half the usual one.
inline constexpr int kCatchUpStepsPerSecond = 60;
inline constexpr float kCatchUpStep = 0.016666666f;

// Time that goes on with every step, also before the start, during a pause and after the end. It is counted in the
// shortest step there is, so that it does not drift over a long battle.
class StepClock final : public TickClock {
 public:
  int Now = 0;

  static int ToTicks(float seconds) { return ToInt(seconds / kCatchUpStep); }
  int ReadTick(int skipped) const override { return Now + skipped; }
  float TickSeconds() const override { return kCatchUpStep; }
  // Divided, so that 600 ticks read 10 s and not 9.999999.
  float ToSeconds(int ticks) const override {
    return static_cast<float>(ticks) / static_cast<float>(kCatchUpStepsPerSecond);
  }
};

// The control tick, which stands still unless the battle is running. Commands are stamped with it.
class BattleClock final : public TickClock {
 public:
  int GameControlTick = 0;
  // The length of the next step. Whoever drives the battle reads it before every step.
  float FixedStep = kFixedStep;
  StepClock Steps;

  // Truncated: a wait of 0.99 s is 29 ticks. The battle's own waits are counted so.
  int ToTicks(float seconds) const { return ToInt(seconds / FixedStep); }
  // The lessons count in this and the next, where a quotient within rounding of a whole number is that number, so that
  // a time that is a whole number of ticks keeps its tick even when the floats that add up to it fall just short.
  // Truncated: a wait of 0.99 s is 29 ticks, and one of 2.1 s and 6.2 s is 249, where `ToTicks` gives 248.
  int ToWholeTicks(float seconds) const {
    const float ticks = seconds / FixedStep;
    const int whole = ToInt(ticks);
    const bool isJustBelowNext =
        whole < std::numeric_limits<int>::max() && static_cast<float>(whole + 1) - ticks <= Rounding(ticks);
    return isJustBelowNext ? whole + 1 : whole;
  }
  // The first tick by which the battle has run at least `seconds`: 0.99 s are reached at tick 30, and 1 s at tick 30,
  // not 31.
  int TicksToReach(float seconds) const {
    const float ticks = seconds / FixedStep;
    const int whole = ToInt(ticks);
    const bool isPastWhole = ticks - static_cast<float>(whole) > Rounding(ticks);
    return isPastWhole && whole < std::numeric_limits<int>::max() ? whole + 1 : whole;
  }
  // The tick that lies `timeAfter` seconds ahead.
  int GetGameControlTick(float timeAfter) const { return WrappingAdd(GameControlTick, ToTicks(timeAfter)); }
  int OneSecondsTickCount() const { return ToTicks(1); }
  float PlayTime() const { return static_cast<float>(GameControlTick) * FixedStep; }

  int ReadTick(int skipped) const override { return GameControlTick < 1 ? 0 : GameControlTick + skipped; }
  float TickSeconds() const override { return FixedStep; }

 private:
  // A few units in the last place of the quotient.
  static float Rounding(float ticks) { return std::abs(ticks) * 0.000001f; }
};

// A countdown in control ticks, made with `battle.Clock`. It runs out at the same tick on every client.
using ActiveGameTicker = ActiveTicker;

}  // namespace velmor
