/*
 * Adds the English ending to a rank by its last two digits.
 */
#include "ui/display/rank_texts.h"

#include <string>

namespace velmor {

std::string RankExtension::ToOrdinal(int rank) {
  std::string number = std::to_string(rank);
  if (rank < 1) return number;
  // Tested before the last digit, which would mislead here: 112 is "112th", but 121 is "121st".
  if (rank % 100 >= 11 && rank % 100 <= 13) return number + "th";
  switch (rank % 10) {
    case 1:
      return number + "st";
    case 2:
      return number + "nd";
    case 3:
      return number + "rd";
    default:
      return number + "th";
  }
}

}  // namespace velmor
