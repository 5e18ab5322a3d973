// What comes out of a chest, and the chests that come with time. Free and honor chests take no slot: each kind has a
// reference time, and one more is waiting for each period since then, up to two. An honor chest also costs points.
#pragma once

#include "model/chest_open_result.h"
#include "model/user/user_context.h"

namespace velmor::UserExtensions {

// Draws the rewards and gives nothing; `GainChest` does both. Throws when the row has too few cards to draw from.
ChestOpenResult PickChestRewards(const TrackableUserContext& uc, int chestId);

// The lowest free slot, from 1, or -1.
int GetEmptyChestSlotId(const TrackableUserContext& uc);

// Start the timers with one honor chest and all the free chests waiting. Until then there are none.
void InitHonorChestOpenTime(TrackableUserContext& uc);
void InitFreeChestOpenTime(TrackableUserContext& uc);
void InitSpecialChestOpenTime(TrackableUserContext& uc);

int GetFreeChestCount(const TrackableUserContext& uc);
void SpendFreeChest(TrackableUserContext& uc);

// How many are waiting, and the points that they can take.
int GetHonorChestCountMax(const TrackableUserContext& uc);
int GetHonorChestPointMax(const TrackableUserContext& uc);
// Returns how many of the points there was room for.
uint8_t GainHonorChestPoint(TrackableUserContext& uc, int point);
void SpendHonorChest(TrackableUserContext& uc);

}  // namespace velmor::UserExtensions
