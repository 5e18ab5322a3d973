/*
 * Reads the operating system's clocks, and decides whether they or an installed source answer for
 * the game.
 */
#include "core/time/time_source.h"

#include <chrono>
#include <ctime>

#include "core/service.h"

namespace velmor {
namespace {

class SystemTimeSource final : public TimeSource {
 public:
  DateTime UtcNow() const override {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
  }

  TimeSpan LocalOffset() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // `tm_gmtoff` is in seconds and includes summer time. A failed conversion counts as UTC.
    return localtime_r(&now, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::kTicksPerSecond} : TimeSpan{};
  }

  double RealTime() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

const TimeSource& G::TimeSource() {
  // Looked up at each call, so a source installed later takes over. The fallback is made when
  // first needed, and its `RealTime` counts from then.
  if (const auto* installed = Installed<velmor::TimeSource>::Find()) return *installed;
  static const SystemTimeSource system;
  return system;
}

}  // namespace velmor
