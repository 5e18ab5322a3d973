/*
 * Drives coroutine tasks by hand, frame by frame, and checks when each wait resumes and how tasks
 * end. A task does nothing until a host starts it or a running task awaits it; the scheduler then
 * resumes it at the stage that its wait names. Most tests leave a trace in Notes, whose order is
 * the order of resumption. The later tests destroy hosts and objects in the middle of a wait.
 */
#include "core/tasks/task.h"

#include <gmock/gmock.h>

#include "core/guard.h"
#include "core/tasks/task_host.h"
#include "support/core/log_capture.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Values and Ref may be task arguments, since the coroutine keeps its own copy. References,
// pointers, string_view and span refer to data that may be gone when the task resumes.
static_assert(detail::kOutlivesItsCaller<int, std::string, std::vector<int>, Ref<TaskScheduler>>);
static_assert(!detail::kOutlivesItsCaller<const std::string&> && !detail::kOutlivesItsCaller<int, int*>);
static_assert(!detail::kOutlivesItsCaller<std::string_view> && !detail::kOutlivesItsCaller<int, std::span<int>>);

class TaskTest : public testing::Test, public Referable {
 protected:
  // The stages run in the order of a real frame. A frame adds 0.25 scaled and 0.5 real seconds, so
  // a wait of one second takes four frames on the scaled clock and two on the real one.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Scheduler.BeginFrame(0.25f, 0.5f);
      Scheduler.ResumeFixedStep();
      Scheduler.ResumeFrame();
      Scheduler.ResumeEndOfFrame();
    }
  }

  // Wait may be a wait object or another task. Both arguments are taken by value, so that they
  // live in the coroutine and not in the caller.
  template <class Wait>
  Task Note(std::string text, Wait wait) {
    co_await wait;
    Notes.push_back(text);
  }

  Task Throw() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }

  ValueTask<int> Answer(Task first) {
    co_await first;
    co_return 42;
  }

  // StopAll also stops the task that is calling it. The code up to the next co_await still runs,
  // but even a wait that is already fulfilled does not let it go on.
  Task StopEverything() {
    co_await NextFrame{};
    Host.StopAll();
    Notes.push_back("rest of the step");
    co_await WaitUntil{[] { return true; }};
    Notes.push_back("past a wait");
  }

  Task Restart(int times) {
    co_await NextFrame{};
    if (times > 0) Host.Start(Restart(times - 1));
  }

  std::vector<std::string> Notes;
  // Must stand before Host, which is built on it and has to be destroyed first.
  TaskScheduler Scheduler;
  TaskHost Host{Scheduler};
};

TEST_F(TaskTest, ResumesEachWaitAtItsPlaceAndInStartOrder) {
  Host.Start(Note("seconds", WaitForSeconds{1}));
  Host.Start(Note("real", WaitForRealSeconds{1}));
  Host.Start(Note("end", WaitForEndOfFrame{}));
  Host.Start(Note("first", NextFrame{}));
  Host.Start(Note("second", NextFrame{}));
  Host.Start(Note("fixed", WaitForFixedStep{}));
  Frames();
  EXPECT_THAT(Notes, ElementsAre("fixed", "first", "second", "end"));
  Frames(2);
  EXPECT_EQ(Notes.back(), "real");
  Frames();
  EXPECT_EQ(Notes.back(), "seconds");
}

TEST_F(TaskTest, NextFrameSkipsTheRestOfThisOne) {
  Scheduler.BeginFrame(0, 0);
  Host.Start(Note("next", NextFrame{}));
  Scheduler.ResumeFrame();
  EXPECT_THAT(Notes, IsEmpty());
}

TEST_F(TaskTest, RunsOnlyOnceStartedAndCostsNoFrameForWhatIsOver) {
  // Calling Note only creates the tasks. Once started, the outer one runs the inner one, whose
  // condition already holds, so both finish inside Start.
  const Task task = Note("outer", Note("inner", WaitUntil{[] { return true; }}));
  Frames();
  EXPECT_EQ(task.Status(), TaskStatus::Created);
  Host.Start(task);
  EXPECT_THAT(Notes, ElementsAre("inner", "outer"));
  EXPECT_EQ(task.Status(), TaskStatus::Completed);
}

TEST_F(TaskTest, StoppingEndsAwaitedStepsButNotStartedTasksAndReleasesWaiters) {
  const Task withStep = Host.Start(Note("a", Note("step", WaitForSeconds{1})));
  // This inner task was started on the host in its own right, so stopping the task that waits for
  // it leaves it running. The "step" above was only awaited and ends with its parent.
  const Task withStarted = Host.Start(Note("b", Host.Start(Note("started", WaitForSeconds{1}))));
  TaskHost other(Scheduler);
  other.Start(Note("waiter", withStep));
  withStep.Stop();
  withStarted.Stop();
  Frames(4);
  EXPECT_THAT(Notes, ElementsAre("waiter", "started"));
}

TEST_F(TaskTest, CanBeStoppedFromInside) {
  Host.Start(Note("parent", StopEverything()));
  // Started after the parent, so it is still waiting in the frame in which StopAll runs, and it
  // must not be resumed.
  Host.Start(Note("sibling", NextFrame{}));
  Frames(2);
  EXPECT_THAT(Notes, ElementsAre("rest of the step"));
  EXPECT_EQ(Scheduler.RunningCount(), 0);
}

TEST_F(TaskTest, AnExceptionEndsThatTaskAlone) {
  ExpectError("boom");
  const Task failing = Throw();
  // Awaiting a task that fails does not throw into the waiter: Answer goes on and gives 42. It is
  // started before the condition below, so the failure comes first within the same frame.
  const ValueTask<int> waiter = Host.Start(Answer(failing));
  const Task badCondition = Host.Start(Note("never", WaitUntil{[&] {
                                              if (failing.IsOver()) throw std::runtime_error("boom");
                                              return false;
                                            }}));
  Frames();
  EXPECT_EQ(failing.Status(), TaskStatus::Failed);
  EXPECT_EQ(badCondition.Status(), TaskStatus::Failed);
  EXPECT_EQ(waiter.TakeResult(), 42);
}

TEST_F(TaskTest, LongChainsAndRestartsKeepTheStackFlat) {
  Task last = Host.Start(Note("", NextFrame{}));
  // Each task waits for the one before it, so one frame must end a chain of 50,000. Resuming
  // waiters by nested calls would exhaust the stack.
  for (int i = 0; i < 50000; ++i) last = Host.Start(Note("", last));
  Frames();
  EXPECT_EQ(last.Status(), TaskStatus::Completed);

  Host.Start(Restart(50000));
  // Frame 1 ends Restart(50000) and frame 50,000 ends Restart(1), which leaves just Restart(0)
  // waiting.
  Frames(50000);
  EXPECT_EQ(Scheduler.RunningCount(), 1);
}

struct Worker : Referable {
  Worker(TaskScheduler& scheduler, TaskHost& elsewhere) : Host(scheduler), Elsewhere(&elsewhere) {}

  // Goes through each kind of wait in an endless loop, so the scope guard can run only when the
  // coroutine is destroyed. The counter is shared because it is read after the worker is gone.
  Task Work(std::shared_ptr<int> cleanups) {
    const ScopeExit cleanUp([&] { ++*cleanups; });
    for (;;) {
      co_await NextFrame{};
      co_await WaitForFixedStep{};
      co_await WaitForSeconds{0.25f};
      co_await WaitForRealSeconds{0.25f};
      co_await WaitUntil{[this] { return ++Steps % 3 == 0; }};
      co_await Step();
      // The result is optional, hence the fallback to 0 for a count that did not complete.
      Steps += (co_await Elsewhere->Start(Count())).value_or(0);
    }
  }

  // Belongs to no object, so it goes on when the worker that waits for it is gone.
  static ValueTask<int> Count() {
    co_await NextFrame{};
    co_return 1;
  }

  Task Step() {
    co_await WaitForEndOfFrame{};
    co_await NextFrame{};
    ++Steps;
  }

  int Steps = 0;
  TaskHost Host;
  TaskHost* Elsewhere;
};

// Each round destroys the worker after a different number of frames, from 0 to 19, to catch the
// loop at its various waits. One task belongs to the dying object but runs on a living host; the
// other belongs to the survivor but runs on the dying host.
TEST_F(TaskTest, EndsWithItsObjectOrItsHostAtAnyWait) {
  for (int frames = 0; frames < 20; ++frames) {
    const auto cleanups = std::make_shared<int>();
    Worker survivor(Scheduler, Host);
    auto doomed = std::make_unique<Worker>(Scheduler, Host);
    const Task objectDies = Host.Start(doomed->Work(cleanups));
    const Task hostDies = doomed->Host.Start(survivor.Work(cleanups));
    Frames(frames);
    doomed.reset();
    EXPECT_EQ(objectDies.Status(), TaskStatus::Stopped);
    EXPECT_EQ(hostDies.Status(), TaskStatus::Stopped);
    // Gives a Count that was started on the surviving host the frame it needs to finish.
    Frames();
    EXPECT_EQ(*cleanups, 2);
    EXPECT_EQ(Scheduler.RunningCount(), 0);
  }
}

TEST(RefTest, NeverRevivesWhenItsSlotIsReused) {
  struct Thing : Referable {
    int Value = 7;
  };
  Thing pooled;
  const Ref<Thing> before = &pooled;
  EXPECT_EQ(before->Value, 7);
  // The object keeps its address, as in a pool, yet references taken earlier must stay dead while
  // new ones work.
  pooled.ExpireRefs();
  const Ref<Thing> after = &pooled;
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  EXPECT_THROW(*before, DeadReference);
}

}  // namespace
}  // namespace velmor
