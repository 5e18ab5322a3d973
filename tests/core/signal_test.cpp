/*
 * Checks that a signal reports listeners only while an owner that added one still exists and has
 * not been removed.
 */
#include "core/events/signal.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

struct Owner : Referable {};

TEST(SignalTest, HasListenersOnlyWhileAnOwnerIsThere) {
  Signal<int> signal;
  EXPECT_FALSE(signal.HasListeners());

  Owner kept;
  auto gone = std::make_unique<Owner>();
  signal.Add(gone.get(), [] {});
  EXPECT_TRUE(signal.HasListeners());
  // Remove is not called: the end of the owner alone must drop its listener.
  gone.reset();
  EXPECT_FALSE(signal.HasListeners());

  signal.Add(&kept, [](int) {});
  EXPECT_TRUE(signal.HasListeners());
  signal.Remove(&kept);
  EXPECT_FALSE(signal.HasListeners());
}

}  // namespace
}  // namespace velmor
