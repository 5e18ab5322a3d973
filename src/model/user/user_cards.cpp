/*
 * Works out a card's grade from its level and changes its count of copies.
 */
#include "model/user/user_cards.h"

namespace velmor {
namespace {

// Returning 64 bits makes the sums below 64-bit too, so Saturate gets them before they can
// overflow.
int64_t NotNegative(int count) {
  if (count < 0) throw std::out_of_range("count");
  return count;
}

}  // namespace

VELMOR_FIELDS(UserCard, Level, Count);
VELMOR_FIELDS(UserSummonerCard);
VELMOR_FIELDS(UserChampionCard);

// The grades end at levels 1, 3, 6 and so on, so level 4 is in the third. Mythic takes all levels
// beyond.
CardGradeType UserCard::GetGrade(int level) {
  auto grade = CardGradeType::Common;
  while (grade < CardGradeType::Mythic && level > CalculateMaxLevel(grade)) grade = CardGradeType(int(grade) + 1);
  return grade;
}

void UserCard::GainCards(int count) { Count = Saturate(Count + NotNegative(count)); }

void UserCard::DecreaseCardCount(int count) { Count = Saturate(Count - NotNegative(count)); }

}  // namespace velmor
