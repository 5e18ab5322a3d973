// The rewarded advertisement behind a chest's shorter countdown and the shop's free gems.
#pragma once

#include <functional>
#include <string>

namespace velmor {

// Tells the player when there is none.
bool CheckAdvertisementAvailable();
// What an offer to watch one says: plainly that there is none, where no advertisement can be had.
std::string WatchAdText();

// Tells the player when it was skipped, and the caller whether it was watched to its end.
void ShowAdvertisement(std::function<void(bool isSucceeded)> onFinished);

}  // namespace velmor
