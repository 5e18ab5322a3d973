/*
 * Drives the client's request processors against a scripted test server and checks what a player
 * would notice: the returned result, the toasts, the goods bar's hold and release, the analytics
 * and the resulting user context. A test first shapes the account on the server, then queues
 * refusals or canned replies by message type, then calls a processor and lets Finish run the
 * operation to its end. Events and interface calls land in one shared list, Seen, so their
 * relative order can be asserted. The order of setup matters: a listener registered before a
 * server edit records that edit as well, and a canned reply has to be queued before the request
 * that is to receive it.
 */
#include "core/records/protobuf.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/summoner_card.h"
#include "engine/scene/scene_loader.h"
#include "model/events/guild_events.h"
#include "model/events/user_events.h"
#include "model/rules/mailbox.h"
#include "model/user_extensions.h"
#include "net/net_test.h"
#include "net/requests/families/basic_task_processor.h"
#include "net/requests/families/card_task_processor.h"
#include "net/requests/families/chest_task_processor.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/requests/families/post_task_processor.h"
#include "net/requests/families/shop_task_processor.h"
#include "net/requests/families/social_task_processor.h"
#include "net/requests/families/team_task_processor.h"
#include "net/room/room_task_processor.h"
#include "net/session/context_changes.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chests.h"
#include "protocol/messages/dev.h"
#include "support/data/starter_cards.h"

namespace velmor {
namespace {

constexpr int kCommonChest = 10010101;

class RequestTest : public OnlineTest {
 protected:
  RequestTest() { Player.LogIn(); }

  // Edits the server's copy of the account directly, with no request from the client, then steps
  // far enough for the change to show in G::Uc(). The edit runs synchronously inside this call, so
  // lambdas may capture the caller's locals by reference.
  void ChangeOnServer(const std::function<void(TrackableUserContext&)>& edit) {
    edit(Player.Account().Uc);
    Step(3);
  }

  // The analytics events of the operation, and "done" where the line after the caller's await ran.
  template <class T>
  std::vector<std::string> ReportsAround(Operation<T> operation) {
    // The operation was created by the caller before this line, so an event reported during the
    // processor call itself is dropped here; what remains was reported afterwards.
    Analytics.clear();
    // The awaiting task is started before Finish drives the operation; started later, "done" would
    // say nothing about whether the event came before or after the caller resumed.
    G::AppTasks().Start(NoteCompletion(operation));
    Finish(operation);
    return Analytics;
  }

 private:
  // Adds "done" only when the awaited result is truthy, so a failed operation leaves the entry out
  // and the expected order cannot match. The operation is taken by value because the coroutine
  // frame needs its own copy across the suspension.
  template <class T>
  Task NoteCompletion(Operation<T> operation) {
    if (co_await operation) Analytics.emplace_back("done");
  }
};

TEST_F(RequestTest, TheChangeIsAppliedUnderTheHoldAndBeforeTheResult) {
  // Granted before the listeners are registered, which keeps the grant's own card event out of
  // Seen.
  ChangeOnServer([](auto& uc) { UserExtensions::GainChampionCard(uc, kBramble, 10); });
  Note<UserChampionCardChangeEvent>("card");
  Note<UserContextChangeAppliedEvent>("analytics");
  // Read before the request: afterwards the card is at level 2 and NextLevel() would quote the
  // price of the step after that.
  const int price = G::Uc().ChampionCards[kBramble].NextLevel()->RequiredGold;

  EXPECT_TRUE(Finish(CardTaskProcessor::ProcessLevelUpChampionCard(kBramble)));
  EXPECT_THAT(Seen, ElementsAre("hold", "card", "analytics", "release"));
  EXPECT_THAT(Analytics, ElementsAre(fmt::format("UpgradeCard Card=110001 IsSumm=false ToLevel=2 GoldCost={}", price)));
  // Compares the whole context, so a field that the server changed but the change set failed to
  // carry would show up here, not just the card and the gold.
  EXPECT_TRUE(G::Uc() == Player.Account().Uc);
  // The player's own cached team follows the upgrade without the test asking the cache to load it
  // again.
  EXPECT_EQ(G::UserMainTeamCache().Get(G::Uid())->ChampionCardLevels.at(0), 2);
}

// The badges of a part come with its event, analytics after the last event, and the player's own entries in the caches
// only then.
TEST_F(RequestTest, AChangeIsAnnouncedPartByPartAndTheOwnEntriesFollowAnalytics) {
  // Writes into the fixture's Seen by reference, so badge calls and context events interleave in a
  // single list and their order can be compared.
  struct PostBadge final : ::velmor::BadgeSink {
    std::vector<std::string>& Seen;
    explicit PostBadge(std::vector<std::string>& seen) : Seen(seen) {}
    void ResetPostArrivalNoticeCount() override { Seen.emplace_back("post count reset"); }
  } badge(Seen);
  // Declared after badge and therefore destroyed before it, so the sink outlives its installation.
  const Installed<::velmor::BadgeSink> installed(badge);
  const int level = G::Uc().User->Level;
  // Puts the player's own digest into the cache beforehand, since the listener below dereferences
  // what Get returns while the change is still being applied.
  G::UserDigestCache().EnsureSelf();
  Note<UserPostChangeEvent>("posts");
  Note<UserQuestChangeEvent>("quests");
  // Captures the cached level at the moment of the analytics event. If the player was level 4,
  // this records 4, and the check after the change finds 5.
  G::EventSystem().RegisterListener<UserContextChangeAppliedEvent>(this, [this] {
    Seen.push_back(fmt::format("analytics, own level {}", G::UserDigestCache().Get(G::Uid())->Level));
  });
  // Three parts change in one edit: user data, posts and quests. No listener is noted for user
  // data, so it leaves no entry in Seen even though its level is what the digest check depends on.
  ChangeOnServer([&](TrackableUserContext& uc) {
    uc.User.Set(&UserData::Level, static_cast<uint8_t>(level + 1));
    uc.Posts.Set(7, UserPost::Create(5, PostType::Gift, "Hi", Clock::ServiceNow(), Goods::Gold(10)));
    uc.Quests.Remove(420001);
  });
  EXPECT_THAT(Seen, ElementsAre("posts", "post count reset", "quests", fmt::format("analytics, own level {}", level)));
  EXPECT_EQ(G::UserDigestCache().Get(G::Uid())->Level, level + 1);
}

TEST_F(RequestTest, AFailureIsToastedUnlessTheOperationIsQuietAboutIt) {
  Server.RefuseNext<PqBuyShopProduct>(ResultCode::NotEnoughGem);
  // Kept in a variable because the refusal's code is read from the operation after Finish, which
  // itself hands back just the result.
  const auto purchase = ShopTaskProcessor::ProcessBuyShopProduct(ShopProduct::Table()[500101]);
  EXPECT_FALSE(Finish(purchase));
  EXPECT_EQ(purchase.Code(), ResultCode::NotEnoughGem);
  EXPECT_THAT(Seen, ElementsAre("hold", "release", "refresh"));
  EXPECT_THAT(Analytics, IsEmpty());

  // Two refusals queued for the same message are used up one per request, in this order, by the
  // two turns of the loop.
  Server.RefuseNext<PqRenewQuest>(ResultCode::QuestRenewLimitExceed);
  Server.RefuseNext<PqRenewQuest>(ResultCode::NotPermitted);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessRenewQuest(1)));
  EXPECT_FALSE(Finish(ShopTaskProcessor::ProcessRefreshShop()));
  Server.RefuseNext<PqRefusePersonalMatch>(ResultCode::NotPermitted);
  EXPECT_FALSE(Finish(SocialTaskProcessor::ProcessRefusePersonalMatch(1, 2)));
  EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessGetUserDigest(5)));

  // From here on nothing can be sent, so this case has to come last. The operation still ends,
  // with ClientSendFail instead of a server code.
  G::SetComm(nullptr);
  EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessChangeLocale(LocaleCode::Global)));
  // Seven more failures follow the purchase, but just two more toasts. NotPermitted is scripted
  // twice, for a quest renewal and for a match refusal, and appears once.
  EXPECT_THAT(Toasts, ElementsAre(Nls::Str(ResultCode::NotEnoughGem), Nls::Str(ResultCode::NotPermitted),
                                  Nls::Str(ResultCode::ClientSendFail)));
}

// Covers three kinds of deficient reply: no body, a body of another type (PrPing) and a body of
// the right type with nothing in it. The first two fail wherever they are used here; the third
// fails for the free chest but succeeds for the guild search and the member list.
TEST_F(RequestTest, AMissingBodyIsAFailureAndAnEmptyListIsNot) {
  ExpectError("ProcessClaimDailyReward PqClaimDailyReward is null.");
  ExpectError("ProcessOpenFreeChest PrOpenFreeChest is null.");
  ExpectError("ProcessGetRankGuilds PrGetRankGuilds is null.");
  ExpectError("ProcessGetRankUsers PrGetRankUsers is null.");
  ExpectError("ProcessSearchGuild PrSearchGuild is null.");
  ExpectError("ProcessGetGuildMemberDigest PrGetGuildMembers is null");
  ExpectError("ProcessRequestPersonalMatch PrRequestPersonalMatch is null");
  Server.ReplyNext<PqClaimDailyReward>(Reply{});
  Server.ReplyNext<PqOpenFreeChest>(Reply{.Message = PrOpenFreeChest{}});
  Server.ReplyNext<PqTakePost>(Reply{.Message = PrPing{}});
  Server.ReplyNext<PqGetRankGuilds>(Reply{});
  Server.ReplyNext<PqGetRankUsers>(Reply{.Message = PrPing{}});
  // The two search replies are consumed in order: the missing body makes the first search fail,
  // and the empty list makes the second one succeed.
  Server.ReplyNext<PqSearchGuild>(Reply{});
  Server.ReplyNext<PqSearchGuild>(Reply{.Message = PrSearchGuild{}});
  Server.ReplyNext<PqGetGuildMembers>(Reply{});
  Server.ReplyNext<PqGetGuildMembers>(Reply{.Message = PrGetGuildMembers{}});
  Server.ReplyNext<PqRequestPersonalMatch>(Reply{});

  EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessClaimDailyReward(1)));
  EXPECT_FALSE(Finish(ChestTaskProcessor::ProcessOpenFreeChest()));
  EXPECT_FALSE(Finish(PostTaskProcessor::ProcessTakePost({1}, true)));
  EXPECT_FALSE(Finish(RankTaskProcessor::ProcessGetRankGuilds()));
  EXPECT_FALSE(Finish(RankTaskProcessor::ProcessGetRankUsers()));
  EXPECT_FALSE(Finish(GuildTaskProcessor::ProcessSearchGuild({})));
  // Requires a result that is present and holds an empty list, so "nothing found" stays
  // distinguishable from a failed request.
  EXPECT_THAT(Finish(GuildTaskProcessor::ProcessSearchGuild({})), Optional(IsEmpty()));
  EXPECT_FALSE(Finish(GuildTaskProcessor::ProcessGetGuildMemberDigest(1)));
  EXPECT_THAT(Finish(GuildTaskProcessor::ProcessGetGuildMemberDigest(1)), Optional(IsEmpty()));
  EXPECT_FALSE(Finish(SocialTaskProcessor::ProcessRequestPersonalMatch(7)));
  // Eight operations failed above but one toast is expected; the seven that log an error are named
  // by the ExpectError calls, and ProcessTakePost is the eighth.
  EXPECT_THAT(Toasts, ElementsAre(Nls::Str(ResultCode::Fail)));
  // The daily reward, the free chest and the post held the goods bar, and let go of it.
  EXPECT_THAT(Seen, ElementsAre("hold", "release", "hold", "release", "hold", "release"));
}

TEST_F(RequestTest, ARefusalIsToastedAndGoesNoFurther) {
  Note<AcceptGuildFriendlyBattleRequestedEvent>("accepted");
  Server.RefuseNext<PcAcceptGuildFriendlyBattle>(ResultCode::NotPermitted);
  Server.RefuseNext<PqConfirmJoinGuildRequest>(ResultCode::LogicFail);
  Server.RefuseNext<PqSendChatMessage>(ResultCode::DbFail);
  // This refusal is absent from the toasts expected below: a refused collection of donated cards
  // ends without a message to the player.
  Server.RefuseNext<PqGainDonationCard>(ResultCode::Fail);

  EXPECT_FALSE(Finish(GuildTaskProcessor::ProcessAcceptGuildFriendlyBattle(7)));
  // The join-request dialog goes on whatever the answer: it only needs the operation to end.
  const auto confirmation = GuildTaskProcessor::ProcessConfirmJoinGuild(7, true);
  EXPECT_FALSE(Finish(confirmation));
  EXPECT_EQ(confirmation.Code(), ResultCode::LogicFail);
  EXPECT_FALSE(Finish(ChatTaskProcessor::ProcessSendChatMessage("gg")));
  // The server has no search of this player's to cancel.
  EXPECT_FALSE(Finish(RoomTaskProcessor::ProcessCancelMatch()));
  EXPECT_FALSE(Finish(GuildTaskProcessor::ProcessGainDonationCard(0)));
  EXPECT_THAT(Toasts, ElementsAre(Nls::Str(ResultCode::NotPermitted), Nls::Str(ResultCode::LogicFail),
                                  Nls::Str(ResultCode::DbFail), Nls::Str(ResultCode::MatchCancelFail)));
  // Neither "accepted" nor a hold of the goods bar may appear, which shows that the refused battle
  // raised no event.
  EXPECT_THAT(Seen, IsEmpty());

  // A reply without a body is a success for this request, unlike those that must return data; the
  // event is raised now that the server has agreed.
  Server.ReplyNext<PcAcceptGuildFriendlyBattle>(Reply{});
  EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessAcceptGuildFriendlyBattle(7)));
  EXPECT_THAT(Seen, ElementsAre("accepted"));
}

TEST_F(RequestTest, TakingAPostGrantsWhatItHolds) {
  int postId = 0;
  ChangeOnServer([&](auto& uc) {
    // The post is created with id 0, and the id to use is read from the stored post that GainPost
    // returns.
    postId =
        UserExtensions::GainPost(uc, UserPost::Create(0, PostType::Gift, std::nullopt, {}, Goods::Gold(300))).PostId;
  });
  // Read after the post arrived and before it is taken, so the difference is the post's content
  // alone: with 1000 gold here, 1300 is expected later.
  const int gold = G::Uc().User->Gold;
  Note<UserDataChangeEvent>("gold");

  const auto taken = Finish(PostTaskProcessor::ProcessTakePost({postId}, true));
  // Has to stop the test on failure, because the next line dereferences the result.
  ASSERT_TRUE(taken);
  EXPECT_THAT(taken->Rewards, ElementsAre(Goods::Gold(300)));
  EXPECT_EQ(G::Uc().User->Gold, gold + 300);
  EXPECT_FALSE(G::Uc().Posts.ContainsKey(postId));
  // The gold event falls between hold and release, so the context already has the new amount while
  // the goods bar is still held.
  EXPECT_THAT(Seen, ElementsAre("hold", "gold", "release"));
  EXPECT_THAT(Toasts, IsEmpty());
}

// Shares ownership of the flag with the test, so the flag stays valid whichever of the two ends
// first. The flag is set whatever the result, so it tells purely whether the coroutine was
// resumed.
Task OpenAndNote(std::shared_ptr<bool> hasResumed) {
  co_await ChestTaskProcessor::ProcessSkipChestOpenProgress(1);
  *hasResumed = true;
}

// Runs twice: first just the host of the calling task goes away, then the application's tasks are
// stopped as well. In both rounds the chest must still be gone from the context and the goods bar
// released, while the caller never resumes.
TEST_F(RequestTest, WorkOutlivesItsCallerAndEvenTheApplicationsTasks) {
  for (const bool stopsEverything : {false, true}) {
    // Repeated in each round, because the previous one removed the chest from slot 1.
    ChangeOnServer([](auto& uc) { uc.Chests.Set(1, UserChest::CreateLocked(kCommonChest)); });
    const auto hasResumed = std::make_shared<bool>();
    // The TaskHost is a temporary, destroyed at the end of this statement, so the caller is gone
    // while its request is still under way.
    TaskHost(G::Engine().Tasks()).Start(OpenAndNote(hasResumed));
    if (stopsEverything) G::AppTasks().StopAll();

    // A later request, finished here to give the abandoned one time to be answered and applied.
    EXPECT_TRUE(Finish(BasicTaskProcessor::ProcessChangePlayerIconId(140002)));
    EXPECT_FALSE(G::Uc().Chests.ContainsKey(1));
    EXPECT_FALSE(*hasResumed);
    // Takes the entries out of Seen as it checks them, so the second round starts with an empty
    // list.
    EXPECT_THAT(std::exchange(Seen, {}), ElementsAre("hold", "release"));
    EXPECT_EQ(Indicators, 0);
  }
}

TEST_F(RequestTest, AFaultyChangeSetSpoilsNeitherTheNextOneNorTheReply) {
  ExpectError("ApplyUserContextChange");
  // Set without ChangeOnServer, because the change is not to be delivered by stepping: TakeChanges
  // packs it into a message that the test places in a reply itself.
  Player.Account().Uc.User.Set(&UserData::Dust, 77);
  const AnyMessage good = Player.Account().TakeChanges({});
  // The broken change set comes first, then an unrelated message, then the good one. Dust reaching
  // 77 shows that handling went on past the failure, and the request's own success shows that the
  // reply survived it.
  Server.ReplyNext<PqChangeLocale>(Reply{.AdditionalMessages = {PcUserContextChange{Bytes{0xFF}}, PrPing{}, good}});
  EXPECT_TRUE(Finish(BasicTaskProcessor::ProcessChangeLocale(LocaleCode::Global)));
  EXPECT_EQ(G::Uc().User->Dust, 77);
  EXPECT_EQ(Indicators, 0);
}

TEST_F(RequestTest, APurchaseReportsTheGemsThatPaidForIt) {
  // Fewer cash gems than the price, so the payment has to be split: 20 come from GemCash and the
  // remaining Price - 20 are reported as event gems.
  ChangeOnServer([](auto& uc) { uc.User.Set(&UserData::GemCash, 20); });
  const ShopProduct& gold = ShopProduct::Table()[500101];
  EXPECT_TRUE(Finish(ShopTaskProcessor::ProcessBuyShopProduct(gold)));
  EXPECT_THAT(Analytics, ElementsAre(fmt::format(
                             "Purchase Item=Gold Id=500101 GoldSpend=0 GemSpend=20 EventGemSpend={} DustSpend=0",
                             gold.Price - 20)));

  // A chest is paid by its own price, whatever the product's.
  ChangeOnServer([](auto& uc) { uc.User.Set(&UserData::GemCash, 30); });
  Analytics.clear();
  const Chest& chest = Chest::Table()[10010301];
  // Guards the expected split: at a price of 30 or less there would be no positive remainder for
  // event gems to cover.
  ASSERT_GT(chest.ChestPrice, 30);
  EXPECT_TRUE(Finish(ShopTaskProcessor::ProcessBuyChest(ShopProduct::Table()[500201], chest.Id)));
  EXPECT_THAT(Analytics, ElementsAre(fmt::format(
                             "Purchase Item=Chest Id=500201 GoldSpend=0 GemSpend=30 EventGemSpend={} DustSpend=0",
                             chest.ChestPrice - 30)));
}

// Each flagged list goes as the caller gave it, and the deck's slots beyond it become empty.
TEST_F(RequestTest, ADeckTravelsAsItsChangedParts) {
  // A copy, so that later comparisons are against the deck as it was at the start.
  const UserTeam deck = UserExtensions::GetMainTeam(G::Uc());
  const auto parts = UserTeamDirtyFlag::SpellCard | UserTeamDirtyFlag::Rune;
  // Two spells for a deck of eight slots: the stored list becomes those two followed by six zeros.
  const std::vector<int> spells{deck.GetSpellCard(0), deck.GetSpellCard(1)};
  // Neither this call nor the next is awaited; finishing the rename further down is enough, which
  // relies on the requests being carried out in the order they were issued.
  TeamTaskProcessor::ProcessAddTeam(19, deck.Name, deck.SummonerCardId, deck.GetSpellCards(), deck.GetChampionCards(),
                                    deck.GetRunes());
  // Only spells and runes are flagged, so the name, the summoner 7 and the champions {1, 2, 3}
  // must not be sent; the server receives defaults in their place. The empty rune list is flagged,
  // and so clears the rune slots instead of leaving them alone.
  TeamTaskProcessor::ProcessSetTeam(19, parts, "Ignored", 7, spells, {1, 2, 3}, {});
  EXPECT_TRUE(Finish(TeamTaskProcessor::ProcessSetTeamName("Rush", 19)));
  EXPECT_EQ(G::Uc().Teams[19].GetChampionCards(), deck.GetChampionCards());
  EXPECT_EQ(G::Uc().Teams[19].GetSpellCards(), (std::vector{spells[0], spells[1], 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(G::Uc().Teams[19].GetRunes(), std::vector(UserTeam::kRuneSlots, 0));
  EXPECT_TRUE(Finish(TeamTaskProcessor::ProcessDeleteTeam(19)));

  EXPECT_THAT(Server.ReceivedOf<PqSetTeam>(),
              ElementsAre(PqSetTeam{19, parts, {}, 0, spells, {}, {}}, PqSetTeam{19, UserTeamDirtyFlag::Name, "Rush"}));
  EXPECT_THAT(Server.ReceivedOf<PqAddTeam>(),
              ElementsAre(PqAddTeam{19, deck.Name, deck.SummonerCardId, deck.GetSpellCards(), deck.GetChampionCards(),
                                    deck.GetRunes()}));
  // Creating and deleting report the same event and differ in IsCreated, while the two edits
  // report which parts were flagged.
  EXPECT_THAT(Analytics, ElementsAre("UpdateDeck DeckId=19 IsCreated=true Summ=100001 SummLevel=1",
                                     "ChangeDeck DeckId=19 IsName=false IsChamp=false IsSpell=true IsRune=true",
                                     "ChangeDeck DeckId=19 IsName=true IsChamp=false IsSpell=false IsRune=false",
                                     "UpdateDeck DeckId=19 IsCreated=false Summ=100001 SummLevel=1"));
}

// Each family's events come where its completion callback had them: a deck's and a bought card's or chest's after the
// caller has gone on, a card's upgrade and a product bought with goods before.
TEST_F(RequestTest, AnAnalyticsEventFollowsTheCompletionWhereItsFamilyHasItSo) {
  using testing::StartsWith;
  // Gives enough gold, gems and cards for the purchases and the upgrade below. Product 500305 is
  // set up to offer kOrrin with no purchase counted yet, matching the product and card bought
  // later.
  ChangeOnServer([](auto& uc) {
    uc.User.Set(&UserData::Gold, 1'000'000);
    uc.User.Set(&UserData::GemCash, 100'000);
    UserExtensions::GainChampionCard(uc, kBramble, 10);
    uc.ShopProductCardProductIdHash.Set(500305, kOrrin);
    uc.ShopProductCardBuyCounts.Set(500305, 0);
  });
  const UserTeam deck = UserExtensions::GetMainTeam(G::Uc());
  // Each matcher also demands exactly two entries, so a missing, repeated or extra event fails as
  // surely as one in the wrong place.
  const auto after = [](const char* event) { return ElementsAre("done", StartsWith(event)); };
  const auto before = [](const char* event) { return ElementsAre(StartsWith(event), "done"); };

  // The deck steps build on one another: deck 19 is created here, then edited and renamed, and
  // deleted last.
  EXPECT_THAT(ReportsAround(TeamTaskProcessor::ProcessAddTeam(19, deck.Name, deck.SummonerCardId, deck.GetSpellCards(),
                                                              deck.GetChampionCards(), deck.GetRunes())),
              after("UpdateDeck DeckId=19 IsCreated=true"));
  EXPECT_THAT(ReportsAround(TeamTaskProcessor::ProcessSetTeam(19, UserTeamDirtyFlag::Rune, {}, 0, {}, {}, {})),
              after("ChangeDeck DeckId=19"));
  EXPECT_THAT(ReportsAround(TeamTaskProcessor::ProcessSetTeamName("Rush", 19)),
              after("ChangeDeck DeckId=19 IsName=true"));
  EXPECT_THAT(ReportsAround(TeamTaskProcessor::ProcessDeleteTeam(19)), after("UpdateDeck DeckId=19 IsCreated=false"));
  EXPECT_THAT(ReportsAround(ShopTaskProcessor::ProcessBuySummonerCard(500305, kOrrin)),
              after("Purchase Item=SummonerCard"));
  EXPECT_THAT(ReportsAround(ShopTaskProcessor::ProcessBuyChest(ShopProduct::Table()[500201], 10010301)),
              after("Purchase Item=Chest"));

  EXPECT_THAT(ReportsAround(CardTaskProcessor::ProcessLevelUpChampionCard(kBramble)), before("UpgradeCard"));
  EXPECT_THAT(ReportsAround(ShopTaskProcessor::ProcessBuyShopProduct(ShopProduct::Table()[500101])),
              before("Purchase Item=Gold"));
}

// Each step is a request of its own: one that is refused is toasted, and the walk goes on with the next.
TEST_F(RequestTest, ATutorialSkipCallsBackForEachStepThatTheServerDid) {
  // Hits the first of three steps. Three requests go out, two are carried out and call back, and
  // the skip as a whole still reports success.
  Server.RefuseNext<PqDevProgressTutorial>(ResultCode::NotPermitted);
  int completions = 0;
  EXPECT_TRUE(
      Finish(DevTaskProcessor::ProcessDevSkipTutorial(UserTutorial::InGameTutorialStage3, [&] { ++completions; })));
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(Server.ReceivedOf<PqDevProgressTutorial>(), testing::SizeIs(3));
  EXPECT_THAT(Toasts, ElementsAre(Nls::Str(ResultCode::NotPermitted)));
}

TEST_F(RequestTest, SocialRequestsFillInWhatTheScreenLeavesOut) {
  // Used as the expected timestamp in exact comparisons, so it is read just before the requests
  // are issued and before anything steps the clock.
  const DateTime now = Clock::ServiceNow();
  PostTaskProcessor::ProcessSendGift(7, Goods::ChampionCard(kBramble, 3));
  PostTaskProcessor::ProcessSendPost(7, "");
  PostTaskProcessor::ProcessSendPostToAllMember("Guild war at nine");
  GuildTaskProcessor::ProcessDonateCard(2, 7, kBramble, now);
  SocialTaskProcessor::ProcessRequestPersonalMatch(7);
  // The single awaited call; the five before it were merely issued, and running this one to its
  // end lets the server receive them too.
  Finish(ChatTaskProcessor::ProcessSendChatMessage(""));

  // A gift carries no message at all (nullopt), whereas the mail below carries an empty one; the
  // comparison keeps the two apart. The sender and the time are filled in by the processor.
  const UserPost gift{G::Uid(), PostType::Gift, std::nullopt, now, {}, GoodsType::ChampionCard, kBramble, 3};
  const UserPost mail{G::Uid(), PostType::Mail, "", now, {}, GoodsType::None, 0, 0};
  UserPost guildMail = mail;
  guildMail.Message = "Guild war at nine";
  EXPECT_THAT(Server.ReceivedOf<PqSendPost>(), ElementsAre(PqSendPost{7, gift}, PqSendPost{7, mail}));
  EXPECT_THAT(Server.ReceivedOf<PqSendPostToAllMembers>(), ElementsAre(PqSendPostToAllMembers{guildMail}));
  // The caller names no amount; the request goes out with 1.
  EXPECT_THAT(Server.ReceivedOf<PqDonateCard>(), ElementsAre(PqDonateCard{2, 7, kBramble, 1, now}));
  EXPECT_THAT(Server.ReceivedOf<PqRequestPersonalMatch>(), ElementsAre(PqRequestPersonalMatch{G::Uid(), 7}));
  EXPECT_THAT(Server.ReceivedOf<PqSendChatMessage>(), ElementsAre(PqSendChatMessage{ChatMessageType::GuildNormal, ""}));
}

// Checks both triggers for a collection: a delay passed by the caller, and a guild change that
// removes the player's own donation request while the main scene is showing.
TEST_F(RequestTest, DonatedCardsAreCollectedAfterTheDelayOrWhenTheRequestMovesInTheMenu) {
  Server.On<PqGainDonationCard>([](auto&...) { return PrGainDonationCard{kBramble, 3}; });
  const auto collection = GuildTaskProcessor::ProcessGainDonationCard(1);
  // Just short of the delay of 1, so nothing may have been sent yet; Finish then covers the rest.
  Wait(0.9f);
  EXPECT_THAT(Server.ReceivedOf<PqGainDonationCard>(), IsEmpty());
  Finish(collection);
  EXPECT_THAT(Toasts, ElementsAre(Nls::Format("{0} {1}장 획득", ChampionCard::Table()[kBramble].Name, 3)));

  Note<GuildContextChangedEvent>("guild");
  TrackableGuildContextTracker change;
  change.Of(&TrackableGuildContext::DonationRequests).TrackRemove(G::Uid(), {});
  G::ApplyGuildContextChange(Protobuf::Serialize(change));
  // No scene has been loaded by the test so far, so the removal raises its event but starts no
  // request.
  EXPECT_FALSE(G::IsChannelBusy());

  Assets.Files["Scenes/MainScene.xml"] = "<Node/>";
  // The load needs the steps that follow to take effect; the same change is then applied again and
  // this time makes the channel busy.
  G::Scenes().LoadAsync("MainScene");
  Step(2);
  G::ApplyGuildContextChange(Protobuf::Serialize(change));
  EXPECT_TRUE(G::IsChannelBusy());
  EXPECT_THAT(Seen, ElementsAre("guild", "guild"));
}

TEST_F(RequestTest, OnlyADonatedChampionOrSummonerIsAnnounced) {
  // A summoner's row under a champion's id: the id's category, not the table that holds it, decides.
  constexpr int kStray = 119999;
  Data.Rows<SummonerCard>(fmt::format(R"([{{"Id": {}, "Name": "Stray"}}])", kStray));
  // An empty Name stands for "no toast expected".
  const struct {
    int CardId;
    std::string Name;
  } cases[] = {{kBramble, ChampionCard::Table()[kBramble].Name},
               {kOrrin, SummonerCard::Table()[kOrrin].Name},
               {kFireball, ""},
               {110999, ""},
               {kStray, ""}};
  for (const auto& donated : cases) {
    SCOPED_TRACE(donated.CardId);
    Toasts.clear();
    Server.ReplyNext<PqGainDonationCard>(Reply{.Message = PrGainDonationCard{donated.CardId, 3}});
    // Succeeds for each card, including those that are not announced: the missing toast is not a
    // sign of failure.
    EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessGainDonationCard(0)));
    if (donated.Name.empty()) {
      EXPECT_THAT(Toasts, IsEmpty());
    } else {
      EXPECT_THAT(Toasts, ElementsAre(Nls::Format("{0} {1}장 획득", donated.Name, 3)));
    }
  }
}

TEST_F(RequestTest, ChampionsFromTheServerAreNewsOnlyAfterTheSecondStage) {
  ChangeOnServer([](auto& uc) { UserExtensions::GainChampionCard(uc, 110004, 1); });
  // The stage is completed and the card gained in one change set, and 110005 still counts as news,
  // so the decision has to see the tutorial state from that same set. 110004, gained before the
  // stage, stays unannounced.
  ChangeOnServer([](auto& uc) {
    UserExtensions::MarkTutorialCompleted(uc, UserTutorial::InGameTutorialStage2);
    UserExtensions::GainChampionCard(uc, 110005, 1);
  });
  EXPECT_THAT(NewCards, ElementsAre(110005));
}

TEST_F(RequestTest, CachesAskInBatchesForWhatTheyLack) {
  const int other = Server.FindOrCreateAccount("other").Uid;
  UserDigestCache& cache = G::UserDigestCache();
  // Zero and the negative id are dropped and the duplicate is merged, so the request asks for
  // {other, 3}.
  Finish(cache.Ensure({0, -5, other, other, 3}));
  // Sends nothing, as the digest is already cached; passing true on the next line asks again
  // regardless.
  Finish(cache.Ensure(other));
  Finish(cache.Ensure(other, true));
  EXPECT_THAT(Server.ReceivedOf<PqGetUserDigests>(),
              ElementsAre(PqGetUserDigests{{other, 3}}, PqGetUserDigests{{other}}));
  // Asking for an id does not guarantee an entry, so a caller has to check what Get returns.
  EXPECT_FALSE(cache.Get(3));

  cache.Clear();
  Server.Received.clear();
  Server.RefuseNext<PqGetUserDigests>(ResultCode::DbFail);
  std::vector<int> ids(250);
  // The ids run from other - 240 to other + 9, which puts other at index 240, in the third batch.
  // It therefore arrives although the first batch, indices 0 to 99, is refused.
  std::iota(ids.begin(), ids.end(), other - 240);
  Finish(cache.Ensure(ids));
  // In three requests of 100, 100 and 50, in the order asked for; the first refused costs only its own.
  std::vector<size_t> sizes;
  std::vector<int> asked;
  for (const PqGetUserDigests& request : Server.ReceivedOf<PqGetUserDigests>()) {
    sizes.push_back(request.Uids.size());
    asked.insert(asked.end(), request.Uids.begin(), request.Uids.end());
  }
  EXPECT_THAT(sizes, ElementsAre(100, 100, 50));
  EXPECT_EQ(asked, ids);
  EXPECT_EQ(cache.Get(other)->Name, Server.FindAccount(other)->Uc.User->Name);

  Finish(G::UserMainTeamCache().Ensure(other));
  EXPECT_EQ(G::UserMainTeamCache().Get(other)->SummonerCardId, 100001);
  // The refused batch ended in DbFail, yet cache loading shows the player no toast.
  EXPECT_THAT(Toasts, IsEmpty());
}

}  // namespace
}  // namespace velmor
