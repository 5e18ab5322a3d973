#include "data/rows/tutorial.h"

namespace velmor {

VELMOR_FIELDS(TutorialDeck, Id, Name, (PlayerIconId, Refers{"PlayerIcon"}), TutorialType, CardLevel,
              (BotDeckId, Refers{"BotDeck"}), (AiId, Refers{"Ai"}), (AddChampionCardIds, Refers{"ChampionCard"}),
              (UnlockSpellCardIds, Refers{"SpellCard"}), (RewardChestId, Refers{"Chest"}), RewardGold, RewardTierRating,
              IsOneTowerMap, MapTemplateName);

VELMOR_FIELDS(TutorialText, Id, Text);

VELMOR_FIELDS(TutorialPreGameTextSequence, Id, TutorialType, (SequenceTextIds, Refers{"TutorialText"}));

}  // namespace velmor
