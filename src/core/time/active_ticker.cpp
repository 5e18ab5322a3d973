/*
 * Supplies the shared clock that counts real time in fixed steps, rounded to a whole tick, with
 * the skipped ticks added.
 */
#include "core/time/active_ticker.h"

#include "core/time/frame_time.h"

namespace velmor {
namespace {

class RealTimeTickClock final : public TickClock {
 public:
  int ReadTick(int skippedTicks) const override {
    return RoundToInt(G::Time().RealTime() / TickSeconds()) + skippedTicks;
  }
  float TickSeconds() const override { return G::Time().FixedDeltaTime; }
};

}  // namespace

const TickClock& TickClock::RealTime() {
  // Static, because tickers keep a pointer to it.
  static constexpr RealTimeTickClock kClock;
  return kClock;
}

}  // namespace velmor
