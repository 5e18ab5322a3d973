/*
 * Registers the quest fields and draws new quests. A draw first narrows the table to the quests a
 * player may get, then picks one of them by weight from the random source that belongs to quests
 * alone.
 */
#include "data/rows/quest.h"

#include "core/collections/algorithms.h"
#include "data/entity_id.h"
#include "data/random_pick.h"

namespace velmor {

VELMOR_FIELDS(Quest, (Id, EidCategory{EidHelper::Category::Quest}), Name, Description, Type, Grade, Condition, Goal,
              UnlockTier, Weight, (GoodsRewards, Verification{}));

// The pick points at an entry of the caller's span, so it is dereferenced before returning; the
// row pointer outlives the list it was drawn from.
const Quest* Quest::PickQuest(std::span<const Quest* const> quests) {
  const Quest* const* picked = PickWeighted(QuestRandom::Get(), quests, &Quest::Weight);
  return picked ? *picked : nullptr;
}

// With tier 3, quests with `UnlockTier` 3 or lower qualify.
const Quest* Quest::PickNewQuest(std::span<const int> exceptQuestIds, int toGrade, int currentTier) {
  return PickQuest(Table().Where([&](const Quest& quest) {
    return quest.Grade == toGrade && quest.UnlockTier <= currentTier && !ContainsItem(exceptQuestIds, quest.Id);
  }));
}

}  // namespace velmor
