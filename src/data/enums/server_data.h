#pragma once

#include "core/records/enum_table.h"

// Labels that the server puts on what it sends. They say which data a push carries and why a player's resources
// changed.
namespace velmor {

VELMOR_ENUM(DynDataId, int, Game = 1, Festival = 2, FestivalNews = 3);

VELMOR_ENUM(AssetBundlePatchStatusType, int, None, Uploading, Uploaded, Deprecated, Active, Deleted);

// The hundreds group the reasons: creation, profile, cards, purchases, chests, battles, guilds, posts, developer tools.
VELMOR_ENUM(ResourceAnalyticsType, int, None = 0, Create = 103, ChangeUserName = 201, ChangePlayerIconId = 203,
            ClaimAchievement = 204, LevelUpSummonerCard = 301, LevelUpChampionCard = 302, MakeSpellCard = 303,
            MakeRune = 304, BuyCashProduct = 501, BuyShopProduct = 511, BuyChest = 512, BuyChampionCard = 513,
            BuySummonerCard = 514, BuySpellCard = 515, GetDailyProduct = 516, GetAdReward = 517, UnlockChest = 601,
            OpenChest = 602, SkipChestOpenProgress = 603, OpenHonorChest = 604, OpenFreeChest = 605,
            OpenTutorialChest = 606, BattleTutorial = 701, BattleTraining = 702, BattleCampaign = 703, BattlePvp = 704,
            BattleGuildFriendly = 705, BattlePersonalMatch = 706, CreateGuild = 801, LeaveGuild = 804,
            ResponseGuildDonation = 808, GainGuildDonation = 810, PostTakeGift = 902, Dev = 1101);

}  // namespace velmor
