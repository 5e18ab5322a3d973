/*
 * Registers the fields of the tutorial's opponents, texts and menu text sequences, and adds up the
 * rating that the tutorial battles grant. The sum is cached for the whole program until `SetDirty`
 * forgets it.
 */
#include "data/rows/tutorial.h"

#include "core/collections/algorithms.h"
#include "data/entity_id.h"
#include "data/rules/tutorial_sequence.h"
#include "data/tables/table_cache.h"

namespace velmor {
namespace {

constinit TableCache<TutorialDeck, int> sumOfRewardTierRating;

}  // namespace

VELMOR_FIELDS(TutorialDeck, (Id, EidCategory{EidHelper::Category::TutorialDeck}), Name,
              (PlayerIconId, Refers{"PlayerIcon"}), TutorialType, CardLevel, (BotDeckId, Refers{"BotDeck"}),
              (AiId, Refers{"Ai"}), (AddChampionCardIds, Refers{"ChampionCard"}),
              (UnlockSpellCardIds, Refers{"SpellCard"}), (RewardChestId, Refers{"Chest"}), RewardGold, RewardTierRating,
              IsOneTowerMap, MapTemplateName);

VELMOR_FIELDS(TutorialText, (Id, EidCategory{EidHelper::Category::TutorialText}), Text);

VELMOR_FIELDS(TutorialPreGameTextSequence, (Id, EidCategory{EidHelper::Category::TutorialPreGameTextSequence}),
              TutorialType, (SequenceTextIds, Refers{"TutorialText"}));

// Only decks whose type is in the in-game sequence count. If two such decks give 30 and 40 and a
// third deck outside the sequence gives 50, the sum is 70. An empty table gives 0.
int TutorialDeck::SumOfRewardTierRating() {
  return sumOfRewardTierRating.Get([] {
    int sum = 0;
    for (const TutorialDeck& deck : Table()) {
      if (ContainsItem(TutorialSequenceManager::InGameTutorialSequenceAry, deck.TutorialType)) {
        sum += deck.RewardTierRating;
      }
    }
    return sum;
  });
}

// Needed after a change to the decks' ratings or types, since the sum depends on both.
void TutorialDeck::SetDirty() { sumOfRewardTierRating.Forget(); }

}  // namespace velmor
