// The developer tools' cheats. Whoever offers them checks the permission, and online the server does. One that has
// nothing left to give, like experience at the highest level, fails quietly.
#pragma once

#include <functional>

#include "data/enums/user_tutorial.h"
#include "data/goods/goods.h"
#include "net/requests/operation.h"

namespace velmor::DevTaskProcessor {

Operation<> ProcessDevGainGoods(Goods goods);
Operation<> ProcessDevGainExp(int amount);
Operation<> ProcessDevIncreaseRating(int16_t amount);
Operation<> ProcessDevGainChest(int slotId);
Operation<> ProcessDevGainHonorChestPoint();
Operation<> ProcessDevGainFreeChestCount();
Operation<> ProcessDevGainAllItems();
// Completes that step and those before it, with their rewards, one request after the other. `completeAction` runs once
// for each of them that succeeds, and the operation succeeds when any of them did.
Operation<> ProcessDevSkipTutorial(UserTutorial tutorialType, std::function<void()> completeAction = {});

}  // namespace velmor::DevTaskProcessor
