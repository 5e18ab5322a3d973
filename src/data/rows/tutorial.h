#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enums/user_tutorial.h"
#include "data/tables/table_row.h"

// The tutorial's opponents and texts. What happens during its battles is scripted in `TutorialTrigger`.
namespace velmor {

// One tutorial battle: whom the player meets, where, and what winning brings.
struct TutorialDeck : TableRow<TutorialDeck> {
  VELMOR_RECORD(TutorialDeck);

  // The rating of a player who has just finished the stages before training.
  static int SumOfRewardTierRating();
  // Forgets the sum.
  static void SetDirty();

  int Id = 0;
  std::string Name;
  int PlayerIconId = 0;
  UserTutorial TutorialType{};
  uint8_t CardLevel = 0;
  int BotDeckId = 0;
  int AiId = 0;
  std::vector<int> AddChampionCardIds;
  std::vector<int> UnlockSpellCardIds;
  int RewardChestId = 0;
  int RewardGold = 0;
  int RewardTierRating = 0;
  bool IsOneTowerMap = false;
  std::string MapTemplateName;
};

struct TutorialText : TableRow<TutorialText> {
  VELMOR_RECORD(TutorialText);

  int Id = 0;
  std::string Text;
};

// The texts of one step on the menu screens, in the order shown.
struct TutorialPreGameTextSequence : TableRow<TutorialPreGameTextSequence> {
  VELMOR_RECORD(TutorialPreGameTextSequence);

  int Id = 0;
  UserTutorial TutorialType{};
  std::vector<int> SequenceTextIds;
};

}  // namespace velmor
