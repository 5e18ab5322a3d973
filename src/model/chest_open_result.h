#pragma once

#include <vector>

#include "core/records/record.h"
#include "data/goods/goods.h"

// What came out of a chest.
namespace velmor {

struct ChestOpenResult {
  int ChestId = 0;
  std::vector<Goods> Rewards;
  // One-of-a-kind rewards that the player already had. They are turned into dust instead.
  std::vector<Goods> GrindedRewards;
  VELMOR_RECORD(ChestOpenResult);
};

}  // namespace velmor
