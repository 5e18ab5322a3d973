#include "ui/display/rank_texts.h"

#include <string>

namespace velmor {

std::string RankExtension::ToOrdinal(int rank) {
  const int lastTwo = (rank < 0 ? -rank : rank) % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (lastTwo % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(rank) + suffix;
}

}  // namespace velmor
