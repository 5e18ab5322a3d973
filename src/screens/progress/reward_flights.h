// Flies what a claim or a post brought to the goods bar: currencies and experience to their counters, goods that were
// turned into dust as dust, and anything without a counter by refreshing the bar.
#pragma once

#include <functional>
#include <span>

#include "core/math/vector.h"
#include "data/goods/goods.h"

namespace velmor {

// `isGrinded` marks goods that the player had already and received as dust. `originOf` says where each starts.
void FlyRewardsToStatBar(std::span<const Goods> rewards, bool isGrinded,
                         const std::function<Vec3(const Goods&)>& originOf);
inline void FlyRewardsToStatBar(std::span<const Goods> rewards, bool isGrinded, Vec3 origin) {
  FlyRewardsToStatBar(rewards, isGrinded, [origin](const Goods&) { return origin; });
}

}  // namespace velmor
