// Decoding and encoding again, by our table-driven codec and by the code that protoc generates, on the same bytes. Ours
// should take at most one and a half times as long.
#include <benchmark/benchmark.h>

#include "core/records/protobuf.h"
#include "model/user/user_context.h"
#include "protocol/room/room_messages.h"
#include "wire.pb.h"

namespace velmor {
namespace {

// Ids are derived from the loop counters, and the entries refer to each other. Summoner 2 has card
// 100002 and deck keys 21, 22 and 23, and its main team entry holds 21, its first deck. A new key
// scheme has to change in both places. Five summoners with three decks give 15 teams.
void AddCollection(TrackableUserContext& uc) {
  const std::vector champions{110001, 110002, 110003};
  const std::vector spells{120101, 120001, 120002, 120003, 120004, 120005, 120103, 120104};
  const std::vector runes{130001, 130002, 130011, 130012, 130021, 130022, 130031};
  for (int summoner = 1; summoner <= 5; ++summoner) {
    uc.SummonerCards.Add(100000 + summoner, {4, 12});
    uc.SummonerMainTeamMap.Add(100000 + summoner, summoner * 10 + 1);
    for (int deck = 1; deck <= 3; ++deck) {
      uc.Teams.Add(summoner * 10 + deck, UserTeam::Create("Deck 1", 100000 + summoner, champions, spells, runes));
    }
  }
  for (int i = 1; i <= 30; ++i) uc.ChampionCards.Add(110000 + i, {7, 140});
  // All five flag sets get the same two words: word 0 with its low 47 bits set and word 1 with its
  // low 8.
  for (FlagWords* words : {&uc.SpellCards, &uc.Runes, &uc.CampaignStates, &uc.ArenaProductsState, &uc.PlayerIcons}) {
    *words = {{0, 0x7FFF'FFFF'FFFF}, {1, 0xFF}};
  }
}

// A player of some months, with something in every dictionary.
Bytes UserSnapshot() {
  // A fixed moment instead of the clock, so the input does not depend on when the benchmark runs.
  const DateTime now = DateTime::FromCalendar(2024, 5, 1, 10, 20, 30);
  TrackableUserContext uc;
  uc.User = UserData{.Name = "Somebody",
                     .RegisterCountry = "KR",
                     .DayChangeTime = now,
                     .Level = 9,
                     .Exp = 15'400,
                     .Gold = 8200,
                     .GemEvent = 310,
                     .Dust = 950,
                     .TierLevel = 6,
                     .HighestTierLevel = 7,
                     .TierRating = 2100,
                     .HighestTierRating = 2400,
                     .MainSummonerId = 100001,
                     .GuildId = 512,
                     .Win = 340,
                     .Tutorial = UserTutorial::TutorialAll,
                     .LastShopRefreshTime = now,
                     .PlayerIconId = 140003,
                     .RegisterTime = now,
                     .Tag = "#8QJ2LP"};
  AddCollection(uc);
  for (int i = 1; i <= 10; ++i) uc.Achievements.Add(410000 + i, {AchievementStateType::Open, 25});
  for (int i = 1; i <= 4; ++i) {
    uc.Chests.Add(i, {1'001'010'106, now});
    uc.Posts.Add(i, UserPost::Create(0, PostType::Gift, std::nullopt, now, Goods::Gold(500)));
    uc.Quests.Add(420000 + i, {2, now});
    uc.ShopProductCardProductIdHash.Add(500000 + i, 110000 + i);
    uc.ShopProductCardBuyCounts.Add(500000 + i, 0);
    uc.ShopProductBuyTimes.Add(static_cast<int16_t>(i), now);
  }
  uc.SpecialChestOpenTimes = {{ChestType::Free, now}, {ChestType::Honor, now}};
  uc.ArenaProducts.Add(500020, now.Ticks);
  uc.ProductReappearTime.Add("ArenaProduct", now.Ticks);
  uc.DailyDonationCount.Add(1001, 8);
  uc.IndividualDonationCounts.Add(250, 2);
  uc.SpecialProducts.Add(500030, {3, 1, now});
  uc.DailyRewards.Add(7, {2, true});
  return Protobuf::Serialize(uc);
}

// Most of a battle's traffic is units using their skills.
Bytes RoomMessage() {
  // Serialised from the concrete type, yet the benchmarks read these bytes back as RoomMessagePtr
  // and wire::RoomMessage.
  RbExecuteSkill message;
  message.ExecutionTick = 1834;
  message.TeamId = 1001;
  message.ActorId = 57;
  message.SkillExecutionInfo = {.ActionType = SkillActionType::Default,
                                .SkillId = 200101,
                                .TargetIds = {64},
                                .ActorPosition = {-81'250, 0, 55'000},
                                .PredictedActorPosition = {-80'900, 0, 55'000},
                                .Position = {-72'000, 0, 54'100},
                                .CoolTimeEndTick = 1870};
  return Protobuf::Serialize(message);
}

// T and the function that makes its bytes are both template arguments, and nothing checks that
// they belong together, so each registration has to pair them correctly. The body is built before
// the loop and stays out of the time.
template <class T, Bytes (*MakeBody)()>
void Ours(benchmark::State& state) {
  const Bytes body = MakeBody();
  // One pass covers decoding, encoding and destroying the decoded object. DoNotOptimize keeps the
  // compiler from dropping a result that nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(Protobuf::Serialize(Protobuf::Deserialize<T>(body)));
}

// The bytes come from our own serializer here too, so the generated parser also has to understand
// what our codec writes.
template <class T, Bytes (*MakeBody)()>
void Generated(benchmark::State& state) {
  const Bytes body = MakeBody();
  for (auto _ : state) {
    // Declared inside the loop, so that each pass pays for building and freeing the message, as
    // ours does. A reused one would keep its memory from the pass before and look faster.
    T message;
    // A failed parse is reported as an error, so it cannot pass for a fast time.
    if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) state.SkipWithError("Not decoded");
    benchmark::DoNotOptimize(message.SerializeAsString());
  }
}

// Each pair shares its bytes, and the ratio is our time divided by the one under the same name
// with "/protoc". For example, 3 us against 2 us is 1.5, just at the limit.
BENCHMARK(Ours<TrackableUserContext, UserSnapshot>)->Name("Wire/UserSnapshot");
BENCHMARK(Generated<wire::UserContext, UserSnapshot>)->Name("Wire/UserSnapshot/protoc");
BENCHMARK(Ours<RoomMessagePtr, RoomMessage>)->Name("Wire/RoomMessage");
BENCHMARK(Generated<wire::RoomMessage, RoomMessage>)->Name("Wire/RoomMessage/protoc");

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
