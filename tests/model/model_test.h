// A new account on the sample tables, with a fixed clock and fixed dice.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/math/random.h"
#include "core/time/manual_time_source.h"
#include "model/user_extensions.h"
#include "support/core/printers.h"
#include "support/data/table_draws.h"
#include "support/model/test_user.h"

namespace velmor {

// The members are built in the order they are declared: the clock and the tables have to be in
// place before `user` is made, and `uc` binds to what `user` holds.
class ModelTest : public testing::Test {
 protected:
  struct SampleData : TestData {
    SampleData() { AddSampleTables(*this); }
  };

  static DateTime Now() { return Clock::ServiceNow(); }
  void Wait(TimeSpan span) { time->Advance(span); }
  // Clears the tracker after reading it, so a second call shows just what changed since the first.
  std::string TakeChanges() {
    const std::string text = uc.Tracker()->ToString();
    uc.Tracker()->Clear();
    return text;
  }

  Service<ManualTimeSource, TimeSource> time{DateTime::FromCalendar(2024, 3, 1, 23, 50)};
  Service<Clock::State> clock;
  Service<Random> random{7u};
  SeededTableDraws tableDraws{7u};
  SampleData data;
  TestUser user;
  TrackableUserContext& uc = *user;
};

}  // namespace velmor
