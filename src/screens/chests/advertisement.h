// The rewarded advertisement behind a chest's shorter countdown and the shop's free gems.
#pragma once

#include <functional>

namespace velmor {

// Tells the player when there is none.
bool CheckAdvertisementAvailable();

// Tells the player when it was skipped, and the caller whether it was watched to its end.
void ShowAdvertisement(std::function<void(bool isSucceeded)> onFinished);

}  // namespace velmor
