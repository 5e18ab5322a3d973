// The ids of the starter content's cards that tests name, so that each is written once.
#pragma once

namespace velmor {

// Summoners.
inline constexpr int kOrrin = 100001, kMaple = 100002;
// Champions.
inline constexpr int kBramble = 110001, kWren = 110002, kPyra = 110003, kGruff = 110004, kNyx = 110005, kLumi = 110006;
// Spells; Starfall is Orrin's own.
inline constexpr int kFootmen = 120001, kFireball = 120003, kBoneRabble = 120006, kBallista = 120007;
inline constexpr int kStarfall = 120102;

}  // namespace velmor
