#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/math/random.h"
#include "data/goods/goods.h"
#include "data/tables/table_row.h"

namespace velmor {

VELMOR_ENUM(QuestType, int, None, PvpCount, PvpWinCount, DefeatTowerCount, DefeatHeroCount, DefeatMinionCount,
            UseManaLower, UseManaHigher, UseSummonerSpell, SummonHero);

// The draws of new quests, which no other draw moves on.
struct QuestDraws;
using QuestRandom = OwnRandom<QuestDraws>;

// A short-term goal. A finished quest is replaced by one drawn by weight.
struct Quest : TableRow<Quest> {
  VELMOR_RECORD(Quest);

  // Null when no quest has any weight.
  static const Quest* PickQuest(std::span<const Quest* const> quests);
  // A quest of that grade which the tier has unlocked and the player does not have already, or null.
  static const Quest* PickNewQuest(std::span<const int> exceptQuestIds, int toGrade, int currentTier);

  int Id = 0;
  std::string Name;
  std::string Description;
  QuestType Type{};
  int Grade = 0;
  int Condition = 0;  // Depends on the type: a mana cost, for instance.
  int Goal = 0;
  int UnlockTier = 0;
  int Weight = 0;
  std::vector<Goods> GoodsRewards;
};

}  // namespace velmor
