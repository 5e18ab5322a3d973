#pragma once

#include <functional>

namespace velmor {

// Runs the action in the next frame, as a real platform answers some time after it was asked.
void Later(std::function<void()> action);

}  // namespace velmor
