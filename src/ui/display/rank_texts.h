// How a place in a ranking is written.
#pragma once

#include <string>

namespace velmor::RankExtension {

// English, whatever the language: "1st", "12th", "23rd".
std::string ToOrdinal(int rank);

}  // namespace velmor::RankExtension
