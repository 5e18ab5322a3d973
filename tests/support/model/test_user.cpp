/*
 * Builds a small set of game tables and a player made from them. `AddSampleTables` has to run
 * before a `TestUser` is constructed, because the constructor reads the starting deck from the
 * `InitUser` table. The rows refer to each other by id, so a changed id has to be followed through
 * the decks, chests, achievements and shop products.
 */
#include "support/model/test_user.h"

#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/init_user.h"
#include "data/rows/levels.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "model/user_extensions.h"

namespace velmor {
namespace {

void AddCards(TestData& data) {
  data.Table<SummonerCard>(R"([{"Id": 100001, "Name": "Orrin"}, {"Id": 100003, "Name": "Vesk"}])");
  data.Table<ChampionCard>(R"([{"Id": 110001}, {"Id": 110002}, {"Id": 110003}, {"Id": 110004}])");
  // The rows differ on purpose in what they leave out: 120002 names no summoner, 120066 has no
  // `IsEnable`, and only 120001 and 120004 are ultimate, one for each summoner.
  data.Table<SpellCard>(R"([
    {"Id": 120001, "IsEnable": true, "SpellCardCategory": "Basic", "SummonerCardId": 100001, "IsUltimate": true},
    {"Id": 120002, "IsEnable": true, "SpellCardCategory": "Basic", "SortOrder": 5, "DustOnGrind": 5},
    {"Id": 120003, "IsEnable": true, "SpellCardCategory": "Basic", "SummonerCardId": 100003, "SortOrder": 1},
    {"Id": 120004, "IsEnable": true, "SpellCardCategory": "Basic", "SummonerCardId": 100003, "SortOrder": 9,
     "IsUltimate": true},
    {"Id": 120065, "IsEnable": true, "SpellCardCategory": "Collectable", "DustOnGrind": 20},
    {"Id": 120066, "SpellCardCategory": "Collectable"}])");
  // Rune 130003 is the one without `IsEnable`, and only 130001 gives dust.
  data.Table<Rune>(R"([{"Id": 130001, "IsEnable": true, "Type": "Champion", "DustOnGrind": 7},
                       {"Id": 130002, "IsEnable": true, "Type": "Minion"}, {"Id": 130003, "Type": "Minion"}])");
  data.Table<PlayerIcon>(R"([{"Id": 140001}, {"Id": 140002}])");
}

void AddLadders(TestData& data) {
  data.Table<SummonerCardLevel>(R"([{"Id": 310001, "Level": 1, "RequiredCardCount": 1},
                                    {"Id": 310002, "Level": 2, "RequiredCardCount": 3, "RequiredGold": 500}])");
  // The champion ladder has three levels where the summoner ladder has two, and its first level
  // asks for a card but no gold.
  data.Table<ChampionCardLevel>(R"([{"Id": 320001, "Level": 1, "RequiredCardCount": 1},
                                    {"Id": 320002, "Level": 2, "RequiredCardCount": 2, "RequiredGold": 50},
                                    {"Id": 320003, "Level": 3, "RequiredCardCount": 4, "RequiredGold": 200}])");
  data.Table<UserLevel>(R"([{"Id": 300001, "Level": 1}, {"Id": 300002, "Level": 2, "RequiredExp": 10},
                            {"Id": 300003, "Level": 3, "RequiredExp": 30},
                            {"Id": 300004, "Level": 4, "RequiredExp": 100}])");
  // Each `DegradeRating` lies 50 below the `RequiredRating` of its tier, 350 against 400 and 750
  // against 800, which leaves a band between the two thresholds.
  data.Table<TierLevel>(R"([{"Id": 330001, "Level": 1},
                            {"Id": 330002, "Level": 2, "RequiredRating": 400, "DegradeRating": 350},
                            {"Id": 330003, "Level": 3, "RequiredRating": 800, "DegradeRating": 750}])");
}

void AddRewards(TestData& data) {
  // Within each list the entries have equal weights. The summoner count of 1.5 is fractional, and
  // champion 110002 is missing from the champion list although it has a card row.
  data.Table<Chest>(R"([{
    "Id": 1, "Tier": 1, "Type": "Normal", "Rarity": "Common", "UnlockTime": 3601, "ChestPrice": 90,
    "MinGold": 5, "MaxGold": 9, "MaxExp": 2, "TotalCardCount": 10,
    "SummonerCardCount": 1.5, "SummonerCardTypeCount": 1, "SummonerCardProbItems": [["S:100001:0", 1], ["S:100003:0", 1]],
    "ExtraRewardCount": 1, "ExtraRewardProbItems": [["K:120002", 1], ["K:120065", 1]],
    "ChampionCardTypeCount": 2, "ChampionCardProbItems": [["C:110001:0", 1], ["C:110003:0", 1], ["C:110004:0", 1]]}])");
  // The win goals form a chain through `NextAchievementId`, 3 to 5 to 50, and 410003 ends it. The
  // two `UserLevel` rows have their goals in falling order, 3 before 2, so id order is not goal
  // order. Of the three `GiveCount` rows with goal 9, only 410021 has a `GoalExtra`.
  data.Table<Achievement>(R"([
    {"Id": 410001, "Type": "PvpWinCount", "Goal": 3, "NextAchievementId": 410002, "GoodsRewards": ["K:120002", "G:50"]},
    {"Id": 410002, "Type": "PvpWinCount", "Goal": 5, "NextAchievementId": 410003},
    {"Id": 410003, "Type": "PvpWinCount", "Goal": 50},
    {"Id": 410011, "Type": "UserLevel", "Goal": 3}, {"Id": 410012, "Type": "UserLevel", "Goal": 2},
    {"Id": 410021, "Type": "GiveCount", "Goal": 9, "GoalExtra": 5}, {"Id": 410022, "Type": "GiveCount", "Goal": 9},
    {"Id": 410023, "Type": "GiveCount", "Goal": 9}, {"Id": 410031, "Type": "SpellCardCount", "Goal": 3}])");
  // The products cover different types and payments. 500002 has no price, 500004 names a
  // replacement, 500090, that has no row here, and 500005 alone has a purchase limit, a cool time
  // and bonus goods.
  data.Table<ShopProduct>(R"([
    {"Id": 500001, "OnSale": true, "Type": "Gold", "Value": 100, "PaymentType": "Gem", "Price": 50},
    {"Id": 500002, "OnSale": true, "Type": "Chest", "Value": 1, "PaymentType": "Gold"},
    {"Id": 500003, "OnSale": true, "Type": "ChampionCard", "PaymentType": "Gold", "Price": 10},
    {"Id": 500004, "OnSale": true, "Type": "Arena", "TierLevel": 2, "ReplacementId": 500090, "Goods": ["R:130002"]},
    {"Id": 500005, "OnSale": true, "Type": "Event", "BuyCountMax": 4, "PurchaseCoolTimeDays": 7, "Goods": ["G:1"],
     "BuyCountBonusGoods": ["G:1", "R:130001"]},
    {"Id": 500006, "OnSale": true, "Type": "Daily", "PaymentType": "Cash", "Price": 9999}])");
}

}  // namespace

// The account is put together in a local context and handed to the player state in one go. The
// tracker is attached last, to the player's own context, so the setup itself is not recorded as
// changes.
TestUser::TestUser(std::string name) {
  TrackableUserContext uc;
  uc.User = UserExtensions::MakeInitialUserData(std::move(name));
  // Takes the deck of the first `InitUser` row, so the table must not be empty.
  UserExtensions::InitMainTeam(uc, InitUser::Table().begin()->Deck);
  UserExtensions::UnlockStartingPlayerIcons(uc);
  _player->Uid = kUid;
  _player->SetUser(uc);
  _player->User().SetTracker(std::make_shared<TrackableUserContextTracker>());
}

void AddSampleTables(TestData& data) {
  // Caps are low enough to be reached with small amounts: the account starts with 100 gold against
  // a maximum of 1000. Only the fourth entry of `RuneRequiredUserLevels` asks for level 2, and the
  // other six ask for level 1.
  data.Rule(R"({
    "GoldMax": 1000, "GemMax": 150, "DustMax": 100, "SummonerCardMax": 10, "ChampionCardMax": 50,
    "RuneRequiredUserLevels": [1, 1, 1, 2, 1, 1, 1], "RuneUnlockTierLevel": 2, "UserLevelForGuildMenuUnlock": 3,
    "NormalChestSlotCount": 4, "FreeChestCountMax": 2, "FreeChestOpenableTimeSecond": 14400,
    "HonorChestCountMax": 2, "HonorChestStackableTimeSecond": 86400, "HonorChestPointEach": 10,
    "TodayItemRefeshTime": 5, "ShopArenaProductExpireHour": 48, "ShopArenaProductReappearDay": 7,
    "PostBoxSizePerUser": 2, "ExpireDurationDayOfGift": 7, "ExpireDurationDayOfMail": 30,
    "GuildDonationRequestCoolTime": 7.5})");
  // Every id in the deck has a row in the card tables added below. The slots are not filled in
  // sequence: `SpellCardId1` is left out and the only rune is in `RuneId2`.
  data.Table<InitUser>(R"([{
    "Id": 400001, "Level": 1, "TierLevel": 1, "Gold": 100, "GemEvent": 50, "InitPlayerIconId": 140001,
    "Deck": {"SummonerCardId": 100001, "ChampionCardId0": 110001, "ChampionCardId1": 110002, "SpellCardId0": 120001,
             "SpellCardId2": 120002, "RuneId2": 130001}}])");
  AddCards(data);
  AddLadders(data);
  AddRewards(data);
}

}  // namespace velmor
