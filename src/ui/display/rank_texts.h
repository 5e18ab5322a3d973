// How a place in a ranking is written.
#pragma once

#include <string>

namespace velmor::RankExtension {

// English, whatever the language: "1st", "12th", "23rd". A rank below 1 is the bare number.
std::string ToOrdinal(int rank);

}  // namespace velmor::RankExtension
