/*
 * Starts a coroutine on the application's tasks that awaits the next frame, then calls the action.
 */
#include "support/platform/later.h"

#include "engine/scene/engine.h"

namespace velmor {
namespace {

Task RunNextFrame(std::function<void()> action) {
  co_await NextFrame{};
  action();
}

}  // namespace

void Later(std::function<void()> action) { G::AppTasks().Start(RunNextFrame(std::move(action))); }

}  // namespace velmor
