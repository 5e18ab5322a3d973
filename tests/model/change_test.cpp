/*
 * Takes edits to an account or a guild through a change set and checks what becomes of it: written
 * as bytes and JSON, applied to another copy, rolled back, printed, and turned into events. `uc`
 * is the account that `G::Player()` holds, so bytes applied there show in `uc`. A change mostly
 * starts in `FromServer`, which edits a copy and returns nothing but its change set; `G::Player()`
 * applies those bytes and hands back the tracker with a snapshot of the old values. The event
 * tests pass both on and read the outcome from `heard`, which has to be cleared before a second
 * round.
 */
#include "core/events/event_system.h"
#include "core/records/protobuf.h"
#include "model/events/guild_events.h"
#include "model/events/user_events.h"
#include "model/guild/guild_records.h"
#include "model/model_helper.h"
#include "model/user/user_ban_info.h"
#include "model_test.h"
#include "support/core/hex.h"

namespace velmor::UserExtensions {
namespace {

using testing::ElementsAre;

// The fixture passes itself as the owner of the listeners that it registers. Those from `Note`
// append to one list, so the order in `heard` is the order in which the events came.
class Changes : public ModelTest, public Referable {
 protected:
  // What the server would send after `edit`; our own account stays as it is.
  template <class Context, class Edit>
  static Bytes FromServer(Context context, Edit edit) {
    // The copy records into an empty tracker of its own, so the bytes carry the steps of `edit`
    // and nothing that the account had recorded before.
    context.SetTracker(std::make_shared<typename Context::TrackerType>());
    edit(context);
    return Protobuf::Serialize(*context.Tracker());
  }

  // The listener ignores what the event holds and notes only that it came.
  template <class Event>
  void Note(std::string name) {
    events->RegisterListener<Event>(this, [this, name = std::move(name)] { heard.push_back(name); });
  }

  void CallAnyRule();
  // `GainGoods` gives no result code: it cuts gold at the cap, and a negative card count throws
  // further down. The check keeps such draws out, as a caller would.
  void GainIfAllowed(Goods goods, bool byShop = false) {
    if (CheckGainGoods(uc, goods) == ResultCode::Ok) GainGoods(uc, goods, byShop);
  }

  Service<EventSystem> events;
  std::vector<std::string> heard;
};

// Runs one rule, drawn at random, on whatever state the earlier calls have left.
void Changes::CallAnyRule() {
  // `NextInt` leaves out its upper bound, as the index at the end of this method needs. One draw
  // in eight is therefore `INT_MAX`, to show up sums that overflow; the others run from -5 to 59,
  // and `pick` from 1 to 4.
  const int amount = random->NextInt(0, 8) == 0 ? INT_MAX : random->NextInt(-5, 60);
  const int pick = random->NextInt(1, 5);
  // Each entry has to be a legal call in any state that a run can reach, so those with a
  // precondition see to it themselves: the gems to spend are clamped to the gems there are, and an
  // honor chest is spent only when there is one. The lambdas refer to this call's `amount` and
  // `pick`, so the list is built anew each time.
  const std::function<void()> rules[] = {
      [&] { GainIfAllowed(Goods::Gold(amount)); },
      [&] { GainIfAllowed(Goods::Gem(amount), pick > 2); },
      [&] { GainIfAllowed(Goods::SummonerCard(100000 + pick, amount / 10)); },
      [&] { GainIfAllowed(Goods::ChampionCard(110000 + pick, amount)); },
      [&] { GainIfAllowed(Goods::Rune(130000 + pick)); },
      [&] { GainChest(uc, 1); },
      [&] { GainExp(uc, pick); },
      [&] { SpendGem(uc, std::clamp(amount, 0, uc.User->GetGem())); },
      [&] { LockSpellCard(uc, 120000 + pick); },
      [&] { UnlockSpellCardsForTutorial(uc, 100001, std::array{120000 + pick}); },
      [&] { DevAddRating(uc, (pick - 2) * 300); },
      [&] { OpenAchievementForNewAchievement(uc, 410001); },
      [&] { CumulativeAchievement(uc, AchievementType::PvpWinCount, pick, 0); },
      [&] { ClaimAchievement(uc, 410000 + pick); },
      [&] { GainPost(uc, UserPost::Create(pick - 1, PostType::Gift, std::nullopt, {}, Goods::Gem(pick))); },
      [&] { uc.Posts.Clear(); },
      [&] { GainHonorChestPoint(uc, pick); },
      [&] { GetHonorChestCountMax(uc) > 0 ? SpendHonorChest(uc) : InitSpecialChestOpenTime(uc); },
      [&] {
        // A taken slot is emptied instead of being added to twice. The cast to void gives both
        // arms of the conditional the same type.
        uc.Chests.ContainsKey(pick) ? void(uc.Chests.Remove(pick)) : uc.Chests.Add(pick, UserChest::CreateLocked(1));
      },
      [&] { Wait(TimeSpan::FromHours(pick)); },
  };
  rules[random->NextInt(0, std::size(rules))]();
}

// The lower bound of 0 matters as much as the cap: a sum that wrapped past `INT_MAX` would come
// out negative.
void ExpectWithinCaps(const TrackableUserContext& uc) {
  const auto within = [](int cap) { return testing::AllOf(testing::Ge(0), testing::Le(cap)); };
  EXPECT_THAT(uc.User->Gold, within(1000));
  EXPECT_THAT(uc.User->Dust, within(100));
  EXPECT_THAT(uc.User->GemCash, within(150));
  // Both kinds of gems share one cap of 150: with 100 bought gems, at most 50 others fit.
  EXPECT_THAT(uc.User->GemEvent, within(150 - uc.User->GemCash));
  EXPECT_THAT(uc.User->HonorChestPoint, within(20));
  for (const auto& [id, card] : uc.SummonerCards) EXPECT_THAT(card.Count, within(10));
  for (const auto& [id, card] : uc.ChampionCards) EXPECT_THAT(card.Count, within(50));
}

// For random runs of rules, the change set must lead from the state before to the state after, and
// back again.
TEST_F(Changes, AnyRunOfRulesCanBeSentAndRolledBack) {
  const TrackableUserContext fresh = uc;
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    // Starting over every 20 rounds gives 15 separate runs. Without it the account would fill up,
    // and later rounds would find little left to change.
    if (round % 20 == 0) uc = fresh;
    // The set is emptied after the reset and before `before` is copied, so it covers exactly the
    // steps from `before` to `uc`.
    uc.Tracker()->Clear();
    const TrackableUserContext before = uc;
    for (int call = random->NextInt(1, 10); call > 0; --call) CallAnyRule();
    SCOPED_TRACE(uc.Tracker()->ToString());
    ExpectWithinCaps(uc);

    // A second player gets the old state and then the change set, both as bytes, and must arrive
    // at the same account.
    PlayerState client;
    client.ApplyUserContextSnapshot(Protobuf::Serialize(before));
    client.ApplyUserChange(Protobuf::Serialize(*uc.Tracker()));
    EXPECT_TRUE(client.User() == uc);

    // The rollback works on a copy, so `uc` keeps its changes for the next round. As the copy is
    // made through JSON, a value lost there would show in the comparison too.
    auto saved = JsonHelper::DeserializeObject<TrackableUserContext>(JsonHelper::SerializeObject(uc));
    uc.Tracker()->RollbackTo(saved);
    EXPECT_TRUE(saved == before);
  }
}

// Every member holds something that is not its default, and the change set attached has recorded all of it.
TEST_F(Changes, TheSavedAccountKeepsEveryMemberAndNoChangeSet) {
  uc.User.Set(&UserData::Permission, UserPermission::Tester);
  uc.User.Set(&UserData::LanguageCode, LanguageCode::None);
  uc.User.Set(&UserData::Tutorial, UserTutorial::TutorialAll);
  uc.User.Set(&UserData::ConsecutiveGameResult, int16_t{-3});
  uc.User.Set(&UserData::RegisterTime, Now());
  GainGoods(uc, std::array{Goods::SummonerCard(100003, 1), Goods::ChampionCard(110003, 2), Goods::Rune(130002),
                           Goods::PlayerIcon(140002)});
  uc.Chests.Set(2, UserChest::CreateLocked(1));
  uc.Posts.Set(7, UserPost::Create(5, PostType::Gift, "Hi", Now(), Goods::Chest(1)));
  MarkCampaignCleared(uc, 700128);  // The top bit of a word.
  DevAddRating(uc, 500);
  MarkArenaProductBuy(uc, 500090);
  uc.ShopProductCardProductIdHash.Set(500003, 110004);
  uc.ShopProductCardBuyCounts.Set(500003, 1);
  InitSpecialChestOpenTime(uc);
  uc.ShopProductBuyTimes.Set(-2, Now());
  OpenAchievement(uc, 410001, 2);
  uc.DailyDonationCount.Set(TestUser::kUid, 4);
  uc.IndividualDonationCounts.Set(250, 2);
  uc.SpecialProducts.Set(500005, {.RecentCount = -1, .BuyCount = 3, .PurchaseTime = Now()});
  uc.DailyRewards.Set(9, {.RewardIndex = 2, .Received = true});
  uc.Quests.Set(420001, {.Progress = 200, .AssignedTime = Now(), .DailyRenewCount = 1, .Received = 1});
  const std::string changes = uc.Tracker()->ToString();
  // The names come from the record itself, so a member added to the context fails here until an
  // edit above gives it a value.
  for (const Field& member : TrackableUserContext::kRecordType.Fields()) {
    EXPECT_THAT(changes, testing::HasSubstr(std::string(member.Name) + ":{"));
  }

  const ModelHelper::JsonSettings& settings = ModelHelper::SerializerSettings();
  // The settings are handed out by reference to one shared object, so two calls must give the same
  // address.
  EXPECT_EQ(&settings, &ModelHelper::SerializerSettings());
  const std::string saved = JsonHelper::SerializeObject(uc, JsonFormat::Compact, settings.Write);
  // The tracker is still attached while the account is written, yet must leave no trace in the
  // text.
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("Tracker")));
  // A change set written with them takes its own form: the new value of each property, by name.
  EXPECT_THAT(
      JsonHelper::SerializeObject(uc.Tracker()->Of(&TrackableUserContext::User), JsonFormat::Compact, settings.Write),
      testing::StartsWith(R"({"Permission":"Tester","LanguageCode":"None",)"));
  const auto loaded = JsonHelper::DeserializeObject<TrackableUserContext>(saved, settings.Read);
  EXPECT_TRUE(loaded == uc);
  EXPECT_EQ(loaded.Tracker(), nullptr);
  // The bytes must keep as much as the JSON does, with all members filled.
  EXPECT_TRUE(Protobuf::Deserialize<TrackableUserContext>(Protobuf::Serialize(uc)) == uc);
}

// No name and the empty name are two values, so a step from one to the other is a change in every form that a change
// set takes; an equal text is no change.
TEST_F(Changes, ANameGoesFromNoneToEmptyAndBack) {
  TrackableUserContext account;
  account.SetTracker(std::make_shared<TrackableUserContextTracker>());
  // This refers to the set inside the account's tracker, so it shows each later step without being
  // fetched again.
  const auto& user = account.Tracker()->Of(&TrackableUserContext::User);
  account.User.Set(&UserData::Name, "");
  ASSERT_TRUE(user.Has(&UserData::Name));
  EXPECT_EQ(*user.OldValue(&UserData::Name), std::nullopt);
  EXPECT_EQ(*user.NewValue(&UserData::Name), "");
  EXPECT_EQ(JsonHelper::SerializeObject(user), R"({"Name":""})");
  // The outer 0A 02 is field 1 with two bytes in it, and the inner 0A 00 is the name, present with
  // length 0.
  EXPECT_EQ(ToSpacedHex(Protobuf::Serialize(user)), "0A 02 0A 00");

  // The server's copy, which starts with no name, follows from the bytes and from the JSON alike.
  TrackableUserContext byWire, byJson;
  Protobuf::Deserialize<TrackableUserContextTracker>(Protobuf::Serialize(*account.Tracker())).ApplyTo(byWire);
  // This JSON holds the changes of the user data alone, so it is applied to that member and not to
  // the whole context.
  JsonHelper::DeserializeObject<TrackablePocoTracker<UserData>>(JsonHelper::SerializeObject(user)).ApplyTo(byJson.User);
  EXPECT_EQ(byWire.User->Name, "");
  EXPECT_EQ(byJson.User->Name, "");

  // Emptying the set makes the next step start from the empty name; otherwise the old value would
  // still be the missing one. `user` is read again below, so the set has to be emptied in place.
  account.Tracker()->Clear();
  account.User.Set(&UserData::Name, std::string());
  EXPECT_FALSE(account.Changed());
  account.User.Set(&UserData::Name, std::nullopt);
  EXPECT_EQ(*user.OldValue(&UserData::Name), "");
  EXPECT_EQ(*user.NewValue(&UserData::Name), std::nullopt);
  EXPECT_EQ(JsonHelper::SerializeObject(user), R"({"Name":null})");
  // Field 1 is there but empty: the name has changed, and its new value is none. Compare the two
  // inner bytes above.
  EXPECT_EQ(ToSpacedHex(Protobuf::Serialize(user)), "0A 00");
  Protobuf::Deserialize<TrackableUserContextTracker>(Protobuf::Serialize(*account.Tracker())).ApplyTo(byWire);
  JsonHelper::DeserializeObject<TrackablePocoTracker<UserData>>(JsonHelper::SerializeObject(user)).ApplyTo(byJson.User);
  EXPECT_EQ(byWire.User->Name, std::nullopt);
  EXPECT_EQ(byJson.User->Name, std::nullopt);
  // Rolling back must restore the empty name, the value before this set, and not the missing one
  // from before the first.
  account.Tracker()->RollbackTo(byWire);
  EXPECT_EQ(byWire.User->Name, "");

  // The guild's texts likewise.
  TrackableGuildContext guild;
  guild.SetTracker(std::make_shared<TrackableGuildContextTracker>());
  guild.Guild.Set(&GuildData::Desc, "");
  EXPECT_EQ(*guild.Tracker()->Of(&TrackableGuildContext::Guild).OldValue(&GuildData::Desc), std::nullopt);
  EXPECT_EQ(*guild.Tracker()->Of(&TrackableGuildContext::Guild).NewValue(&GuildData::Desc), "");
}

TEST_F(Changes, TheSnapshotHoldsWhatWasThereBefore) {
  const AppliedUserChange change = G::Player().ApplyUserChange(FromServer(uc, [](auto& server) {
    GainGoods(server, std::array{Goods::Gold(5), Goods::ChampionCard(110001, 4), Goods::ChampionCard(110003, 1),
                                 Goods::SpellCard(120065)});
  }));
  // `change.Before` still has the 100 gold from before the change, while `uc` already shows 105.
  EXPECT_EQ(std::pair(change.Before.Gold, uc.User->Gold), std::pair(100, 105));
  EXPECT_EQ(change.Before.MainTeamId, 11);
  // Only entries that existed before have an old value to keep: 110001 was there with one copy,
  // and 110003 is new and left out.
  EXPECT_THAT(*change.Before.ChampionCardsTracker, ElementsAre(std::pair(110001, UserChampionCard{1, 1})));
  // An empty map and a null one differ: spell cards changed but had no old entry, while runes were
  // not touched at all.
  EXPECT_TRUE(change.Before.SpellCardsTracker->empty());
  EXPECT_FALSE(change.Before.RunesTracker);
}

TEST_F(Changes, AnAccountWithoutADeckCanBeGivenOne) {
  // The deck is copied out first, because the next line replaces the account with an empty one.
  const UserTeam deck = GetMainTeam(uc);
  G::Player().ApplyUserContextSnapshot(Bytes());
  const Bytes bytes = FromServer(uc, [&](auto& server) { InitMainTeam(server, deck); });
  // A main team of 0 stands for having no deck.
  EXPECT_EQ(G::Player().ApplyUserChange(bytes).Before.MainTeamId, 0);
  EXPECT_EQ(GetMainTeam(uc), deck);
}

// A change set prints a record of the model by its full name, in the namespace that the server's code gives the
// model; a record that is given none keeps ours.
TEST_F(Changes, AChangeSetPrintsARecordOfTheModelByItsFullName) {
  for (const RecordType* type :
       {&UserTeam::kRecordType, &UserSummonerCard::kRecordType, &UserChampionCard::kRecordType, &UserChest::kRecordType,
        &UserPost::kRecordType, &UserAchievement::kRecordType, &UserSpecialProduct::kRecordType,
        &UserDailyReward::kRecordType, &UserQuest::kRecordType, &GuildMember::kRecordType,
        &GuildJoinRequest::kRecordType, &GuildUserJoinRequest::kRecordType, &GuildDonationRequest::kRecordType,
        &GuildFriendlyBattleRequest::kRecordType}) {
    // The expected name is put together from the record's own short name, so only the namespace is
    // fixed here.
    EXPECT_EQ(type->FullName(), "GameCommon.Model." + std::string(type->Name));
  }
  EXPECT_EQ(UserBanInfo::kRecordType.FullName(), "velmor.UserBanInfo");

  uc.Teams.Set(9, UserTeam{});
  uc.DailyRewards.Set(4, {.RewardIndex = 1});
  // A plus marks an added entry. A record shows its type and not its contents, so the reward index
  // set above does not appear.
  EXPECT_EQ(TakeChanges(),
            "{ Teams:{ +9:GameCommon.Model.UserTeam }, DailyRewards:{ +4:GameCommon.Model.UserDailyReward } }");
}

TEST_F(Changes, BytesThatDoNotDecodeChangeNothing) {
  const TrackableUserContext before = uc;
  // A change to many members makes a partly applied one easy to notice, and dropping the last byte
  // cuts the message short.
  Bytes change = FromServer(uc, [](auto& server) { GainAllItems(server); });
  change.pop_back();
  EXPECT_THROW(G::Player().ApplyUserChange(change), SerializationError);
  // A permission that does not exist, a level of 256, one chest slot twice, and a product family without a name.
  for (const char* hex : {"0A 02 40 01", "0A 03 58 80 02", "4A 04 08 01 12 00 4A 04 08 01 12 00", "B2 01 02 10 01"}) {
    EXPECT_THROW(G::Player().ApplyUserContextSnapshot(FromSpacedHex(hex)), SerializationError) << hex;
  }
  // One comparison covers all the failed calls: a message is taken whole or not at all.
  EXPECT_TRUE(uc == before);

  // A snapshot replaces the account instead of merging into it, so decks that these bytes do not
  // mention are gone.
  G::Player().ApplyUserContextSnapshot(FromSpacedHex("12 02 08 02"));
  EXPECT_TRUE(uc.Teams.IsEmpty());
  // No bytes at all take the account away, unlike the empty bytes of the deck test, which leave an
  // empty account. This comes last, as there is no account to read afterwards.
  G::Player().ApplyUserContextSnapshot(std::nullopt);
  EXPECT_FALSE(G::HasUc());
}

// The order belongs to the code that raises the events and not to the edits: quests are changed
// first below and heard last. The new summoner brings spells and decks, hence those two events; no
// rune changes, so "runes" must stay out.
TEST_F(Changes, EventsComeInTheirOrderAndOnlyForWhatChanged) {
  Note<UserMainSummonerChangeEvent>("summoner");
  Note<DayChangeEvent>("day");
  Note<UserDataChangeEvent>("data");
  Note<UserTeamChangeEvent>("teams");
  Note<UserRuneChangeEvent>("runes");
  Note<UserSpellCardChangeEvent>("spells");
  Note<UserQuestChangeEvent>("quests");
  const AppliedUserChange change = G::Player().ApplyUserChange(FromServer(uc, [](TrackableUserContext& server) {
    server.Quests.Add(420001, {});
    GainSummonerCard(server, 100003, 1, true);
    server.User.Set(&UserData::MainSummonerId, 100003);
    server.User.Set(&UserData::DayChangeTime, Now());
  }));
  RaiseUserChangeEvents(change.Tracker, change.Before);
  EXPECT_THAT(heard, ElementsAre("day", "summoner", "data", "teams", "spells", "quests"));

  // Offline the snapshot is taken afterwards, and the summoner is still seen to have changed.
  heard.clear();
  // `uc` already holds the new summoner here, so the change can be seen only through the change
  // set.
  RaiseUserChangeEvents(*uc.Tracker(), GetUserContextSnapshot(uc, *uc.Tracker()));
  EXPECT_THAT(heard, testing::Contains("summoner"));
}

TEST_F(Changes, AGuildChangeCarriesItsChangedParts) {
  TrackableGuildContext guild;
  guild.Guild = GuildData{.GuildId = 3, .Name = "Old"};
  guild.Members = {{9, {9, 4}}, {5, {5, 1}}};
  G::Player().ApplyGuildContextSnapshot(Protobuf::Serialize(guild));
  const AppliedGuildChange change = G::Player().ApplyGuildChange(FromServer(guild, [](TrackableGuildContext& server) {
    server.Guild.Set(&GuildData::Name, "New");
    server.Members.Add(7, {7, 1});
    server.Members.Remove(9);
  }));
  events->RegisterListener<GuildContextChangedEvent>(this, [&](const GuildContextChangedEvent& event) {
    // The old name comes from the snapshot and the new one from the tracker, so `heard` shows that
    // the event carries both.
    heard = {event.GuildContextSnapshot->Name.value_or(""),
             event.GuildTracker->NewValue(&GuildData::Name)->value_or("")};
    // Member 9 was removed and has an old value; 7 is new and 5 untouched, so neither appears.
    // Parts without changes come as null trackers.
    EXPECT_THAT(*event.GuildContextSnapshot->MembersTracker, ElementsAre(std::pair(9, GuildMember{9, 4})));
    EXPECT_NE(event.MembersTracker, nullptr);
    EXPECT_EQ(event.DonationRequestsTracker, nullptr);
  });
  RaiseGuildChangeEvent(change.Tracker, change.Before);
  // This also proves that the listener ran, and with it the checks inside.
  EXPECT_THAT(heard, ElementsAre("Old", "New"));
  EXPECT_THAT(GuildExtensions::GetMemberDigests(G::Gc()),
              ElementsAre(GuildMemberDigest{5, 1}, GuildMemberDigest{7, 1}));

  // Without a guild `G::Gc()` can still be read and gives id 0, whereas a player without an
  // account has no context.
  G::Player().ApplyGuildContextSnapshot(std::nullopt);
  EXPECT_EQ(G::Gc().Guild->GuildId, 0);
}

// The views are not copies, so they last only as long as the names they point at.
std::vector<std::string_view> NamesOf(const ChildTrackables& children) {
  std::vector<std::string_view> names;
  for (const auto& [name, member] : children) names.push_back(name);
  return names;
}

// A context hands out its members by their names, in order, and only those with changes when asked; its plain data
// has none. The sequence is walked afresh each time.
TEST_F(Changes, AContextHandsOutItsMembersByName) {
  TrackableGuildContext guild;
  using Members = TrackableDictionary<int, GuildMember>;
  // Equal addresses show that the member itself is handed out and not a copy.
  EXPECT_EQ(&guild.GetChildTrackable("Members").As<Members>(), &guild.Members);
  // Names must match exactly: another case, a tracker's name and no name at all each give an empty
  // result.
  for (const std::optional<std::string_view> name :
       {std::optional<std::string_view>("members"), std::optional<std::string_view>("MembersTracker"),
        std::optional<std::string_view>()}) {
    EXPECT_FALSE(guild.GetChildTrackable(name)) << name.value_or("no name");
  }
  EXPECT_FALSE(guild.Guild.GetChildTrackable("Name"));
  EXPECT_THAT(NamesOf(guild.Guild.GetChildTrackables(false)), testing::IsEmpty());
  EXPECT_THAT(NamesOf(guild.GetChildTrackables(false)),
              ElementsAre("Guild", "Members", "JoinRequests", "UserJoinRequests", "DonationRequests",
                          "FriendlyBattleRequests"));

  // Without a tracker nothing counts as changed. The same sequence is read again after the edits
  // below.
  const ChildTrackables changed = guild.GetChildTrackables(true);
  EXPECT_THAT(NamesOf(changed), testing::IsEmpty());
  guild.SetTracker(std::make_shared<TrackableGuildContextTracker>());
  // The donation is added before the guild is edited, yet "Guild" is listed first: the order is
  // that of the members.
  guild.DonationRequests.Add(5, {.RequestUid = 5});
  guild.Guild.Set(&GuildData::Rating, 7);
  EXPECT_THAT(NamesOf(changed), ElementsAre("Guild", "DonationRequests"));
  EXPECT_TRUE(guild.GetChildTrackable("Guild").Changed());

  using Quests = TrackableDictionary<int, UserQuest>;
  EXPECT_EQ(&uc.GetChildTrackable("Quests").As<Quests>(), &uc.Quests);
  // Comparing with the record's field count catches a member that is declared but not handed out.
  EXPECT_EQ(NamesOf(uc.GetChildTrackables(false)).size(), TrackableUserContext::kRecordType.Fields().size());
}

}  // namespace
}  // namespace velmor::UserExtensions
