// The generators that the tables' weighted picks keep to themselves, seeded, so that a test's chests, quests and bot
// countries come out the same whichever tests ran before it in the process.
#pragma once

#include <cstdint>

#include "core/service.h"
#include "data/goods/prob_item.h"
#include "data/rows/bot_user.h"
#include "data/rows/quest.h"

namespace velmor {

struct SeededTableDraws {
  explicit SeededTableDraws(uint64_t seed) : Items(seed), Quests(seed), BotNames(seed) {}

  Service<ProbItemRandom> Items;
  Service<QuestRandom> Quests;
  Service<BotNameRandom> BotNames;
};

}  // namespace velmor
