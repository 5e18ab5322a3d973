// How a place in a ranking is written.
#pragma once

#include <string>

namespace velmor::RankExtension {

// "1st", "12th", "22nd". A rank below 1 is the bare number.
std::string ToOrdinal(int rank);

}  // namespace velmor::RankExtension
