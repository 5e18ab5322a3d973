/*
 * Checks the game clock against a fake device clock that moves only on request. Until
 * UpdateSyncData is called the device's time counts; afterwards the clock goes on from the
 * server's time, with its shift, scale and zone.
 */
#include "core/time/clock.h"

#include <gtest/gtest.h>

#include "support/core/fake_clock.h"
#include "support/core/printers.h"

namespace velmor {
namespace {

const DateTime kServerNow = DateTime::FromCalendar(2030, 7, 1, 8, 0, 0, DateTimeKind::Utc);

TEST(Clock, BeforeASyncIsTheDeviceCutToHalfHours) {
  FakeClock device;
  // Offsets are cut toward zero in steps of 30 minutes: 345 becomes 330 and -225 becomes -210.
  for (const auto& [minutes, cut] : {std::pair{345, 330}, {-210, -210}, {-225, -210}, {540, 540}}) {
    device.SetLocalOffset(TimeSpan::FromMinutes(minutes));
    // A fresh state for each offset, so no earlier sync is in effect.
    const Service<Clock::State> fresh;
    EXPECT_EQ(Clock::UtcNow(), device.UtcNow());
    EXPECT_EQ(Clock::ServiceNow(), device.UtcNow().AddMinutes(cut));
  }
}

TEST(Clock, FollowsTheServerWithItsShift) {
  FakeClock device;
  Clock::UpdateSyncData({.SystemUtcNow = kServerNow, .ShiftOffset = TimeSpan::FromDays(1), .Scale = 1});
  device.AdvanceSeconds(10);
  EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2030-07-02T08:00:10Z");
  EXPECT_EQ(Clock::ServiceNow().Kind, DateTimeKind::Unspecified);
}

TEST(Clock, ScalesAroundTheOrigin) {
  FakeClock device;
  const DateTime origin = kServerNow.AddSeconds(-5).WithKind(DateTimeKind::Unspecified);
  for (int scale : {2, 0, -1}) {
    Clock::UpdateSyncData({.SystemUtcNow = kServerNow, .Scale = scale, .ScaleOrigin = origin});
    device.AdvanceSeconds(10);
    // The sync lies 5 seconds after the origin and 10 more pass. Scale 2 gives origin + 30, scale
    // 0 stands still at the origin, and -1 runs back to origin - 15.
    EXPECT_EQ(Clock::UtcNow(), origin.AddSeconds(15 * scale));
    EXPECT_EQ(Clock::UtcNow().Kind, DateTimeKind::Unspecified);
  }
}

TEST(Clock, UsesTheZonesBaseOffsetOrElseTheServers) {
  const FakeClock device;
  // The date is in July, when Berlin is at +2, but the base offset of +1 has to be used. Unknown
  // and empty zones take the server's 4 hours.
  for (const auto& [zone, hours] : {std::pair{"Europe/Berlin", 1}, {"Asia/Seoul", 9}, {"Nowhere/Else", 4}, {"", 4}}) {
    Clock::UpdateSyncData({.SystemUtcNow = kServerNow,
                           .Scale = 1,
                           .ServiceTimeZoneId = zone,
                           .ServiceTimeBaseUtcOffset = TimeSpan::FromHours(4)});
    EXPECT_EQ(Clock::ServiceNow(), kServerNow.AddHours(hours)) << zone;
  }
}

}  // namespace
}  // namespace velmor
