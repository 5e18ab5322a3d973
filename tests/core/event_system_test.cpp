/*
 * Checks how EventSystem delivers events and what happens when handlers change the registrations
 * in the middle of a delivery. Listeners count their calls, so each test can tell a missed call
 * from a repeated one.
 */
#include "core/events/event_system.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

struct Ping {
  int Value = 0;
};
struct Pong {};

struct Listener : Referable {
  void OnPing(const Ping& ping) { Sum += ping.Value; }
  void OnAnything() { ++Calls; }
  int Sum = 0;
  int Calls = 0;
};

TEST(EventSystemTest, DeliversByExactTypeUntilUnregistered) {
  EventSystem events;
  Listener listener;
  events.RegisterListener<Ping>(&listener, &Listener::OnPing);
  // Registering twice gives two entries, so one Ping of 5 adds 10. A single unregistering removes
  // both.
  events.RegisterListener<Ping>(&listener, &Listener::OnPing);
  events.RegisterListener<Pong>(&listener, &Listener::OnAnything);
  events.Trigger(Ping{5});
  EXPECT_EQ(listener.Sum, 10);
  EXPECT_EQ(listener.Calls, 0);

  events.UnregisterListener<Ping>(&listener);
  try {
    events.UnregisterListener<Ping>(&listener);
    ADD_FAILURE() << "a second removal went through";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No listener: Ping");
  }
  events.Trigger(Ping{5});
  events.Trigger(Pong{});
  EXPECT_EQ(listener.Sum, 10);
  EXPECT_EQ(listener.Calls, 1);
}

TEST(EventSystemTest, ATriggerWalksTheListAsItWasButSkipsTheDead) {
  EventSystem events;
  Listener first, removed, added;
  auto destroyed = std::make_unique<Listener>();
  // Runs first and changes the list under the running trigger. It also removes itself, so the
  // second trigger does not repeat these steps.
  events.RegisterListener<Pong>(&first, [&] {
    events.UnregisterListenerAll(&first);
    events.UnregisterListenerAll(&removed);
    events.RegisterListener<Pong>(&added, &Listener::OnAnything);
    destroyed.reset();
  });
  // Held by a unique_ptr so that it can die during the walk; its handler must then not run.
  events.RegisterListener<Pong>(destroyed.get(), [] { FAIL(); });
  events.RegisterListener<Pong>(&removed, &Listener::OnAnything);

  events.Trigger(Pong{});
  // Unregistered but still alive, so the walk already under way reaches it once more. The newly
  // added listener has to wait for the next trigger.
  EXPECT_EQ(removed.Calls, 1);
  EXPECT_EQ(added.Calls, 0);
  events.Trigger(Pong{});
  EXPECT_EQ(removed.Calls, 1);
  EXPECT_EQ(added.Calls, 1);
}

}  // namespace
}  // namespace velmor
