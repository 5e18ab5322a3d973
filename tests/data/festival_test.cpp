/*
 * Tests timed events from their JSON to what a caller is given: open hours, validation, and the
 * choice by country, language and time. Some tests load a Festival and question it directly.
 * Others pass a list to the manager and read it back through the context of one kind. The fixture
 * holds the time at noon on 2 January 2024, inside the default dates of Event. A context must be
 * fetched again after the data or the time changes, since one already held keeps its old content.
 */
#include "core/records/json_helper.h"
#include "core/time/clock.h"
#include "core/time/manual_time_source.h"
#include "data/festivals/festival_kinds.h"
#include "data/goods/goods.h"
#include "data/rows/shop_product.h"
#include "support/data/expect_error.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// The first of January 2024 was a Monday.
DateTime January(int day, int hour, int minute = 0, int second = 0) {
  return DateTime::FromCalendar(2024, 1, day, hour, minute, second, DateTimeKind::Utc);
}

// A sound event from the 1st to the 15th at 11:00, with the given members laid over it.
Json Event(std::string_view type, std::string_view members = "") {
  Json event = Json::Parse(R"({"Id": 1, "Name": "n", "StartTime": "2024-01-01T00:00:00Z",
                               "EndTime": "2024-01-15T11:00:00Z", "Countries": ["KR"]})");
  event.Set("Type", type);
  // The doubled braces in the format leave one pair around the members, so "Id": 5 becomes {"Id":
  // 5} and an empty text becomes an empty object. Each member replaces the default whole: a new
  // Countries list is not joined to the one with KR.
  const Json changes = Json::Parse(fmt::format("{{{}}}", members));
  for (const auto& [name, value] : changes.AsObject()) event.Set(name, value);
  return event;
}

// Keeps the order of the list, so that tests can check the order of events as well as which ones
// are there.
template <class Kind>
std::vector<int> Ids(const Festivals<Kind>& events) {
  std::vector<int> ids;
  for (const auto& event : events) ids.push_back(event->Id);
  return ids;
}

// Fixture with a time source that moves only when a test sets it. Members are built in the order
// they are declared, so the time source, the clock state and the test data exist before the
// manager is fetched; keep that order when adding members.
class FestivalTest : public testing::Test {
 protected:
  Service<ManualTimeSource, TimeSource> _time{January(2, 12)};
  Service<Clock::State> _clock;
  TestData _data;
  FestivalManager& _manager = G::FestivalManager();
};

TEST_F(FestivalTest, IsOpenWithinItsDatesAndWindows) {
  const auto always = Festival::Load(Event(""));
  EXPECT_EQ(always->GetLeftTimeUntilClose(January(1, 0)), TimeSpan::FromHours(14 * 24 + 11));
  // The end time itself is already outside the event.
  EXPECT_FALSE(always->IsOpen(January(15, 11)));
  // An empty list of windows means never open, whereas an event without the member, as above, is
  // open throughout its dates.
  EXPECT_FALSE(Festival::Load(Event("", R"("WeekTimes": [])"))->IsOpen(January(2, 0)));

  // A window without a day applies to every day, and one without times lasts the whole day. Here
  // that gives Monday from 10 to 12, all of Tuesday (day 2), and every day from 22:00 to midnight.
  const auto weekly = Festival::Load(Event("", R"("WeekTimes": [
      {"Day": "Monday", "StartTime": "10:00:00", "EndTime": "12:00:00"}, {"Day": 2}, {"StartTime": "22:00:00"}])"));
  // The time left runs to the end of the window or of the event, whichever is sooner. On Monday
  // the 15th at 10:00 the window would last 2 hours, but the event ends at 11:00, which leaves 1.
  const std::pair<DateTime, int> hoursLeft[] = {
      {January(1, 10), 2}, {January(2, 5), 19}, {January(3, 23), 1}, {January(15, 10), 1}};
  for (const auto& [time, hours] : hoursLeft)
    EXPECT_EQ(weekly->GetLeftTimeUntilClose(time), TimeSpan::FromHours(hours));
  for (const DateTime closed : {January(1, 9), January(1, 12), January(3, 10)}) EXPECT_FALSE(weekly->IsOpen(closed));
}

TEST_F(FestivalTest, AFaultyListLeavesTheOldOneInPlace) {
  _manager.SetData(Json::Array{Event("Notification")});
  // Type names are matched by case, so "news" is unknown. "Manager" is told apart from an unknown
  // name because it is found but is not a festival.
  const std::pair<Json, std::string> cases[] = {{Json::Object{}, "Type required."},
                                                {Event("news"), "Unknown type: news"},
                                                {Event("Manager"), "Non-Festival type: Manager"},
                                                {5, "JObject required."}};
  // A sound News event comes before the faulty entry in each list. If entries took effect one by
  // one, the notification set above would be gone by the time of the last check.
  for (const auto& test : cases) EXPECT_ERROR(_manager.SetData(Json::Array{Event("News"), test.first}), test.second);
  EXPECT_EQ(_manager.NotificationContext()->GetNotification("KR").size(), 1u);
}

TEST_F(FestivalTest, ValidationNamesTheMembersAtFault) {
  // The four products differ in what validation looks at: 1 is an event product without a festival
  // type, and 2, 3 and 4 each allow one kind of benefit.
  _data.Rule(R"({"DailyRewardCount": 1})").Table<ShopProduct>(R"([
      {"Id": 1, "Type": "Event"}, {"Id": 2, "FestivalType": "DiscountRate"},
      {"Id": 3, "FestivalType": "DailyFreeCount"}, {"Id": 4, "FestivalType": "FirstOrderBonus"}])");
  const std::string message = R"("NotificationMessages": [{"LanguageCode": "Korean"}], )";
  // Each expected text joins the property names of all results in the order reported. One result
  // may give several names, and a name comes again when several results concern it. An empty text
  // means that nothing is at fault. Windows that only touch, such as one ending at 12:00 and one
  // starting then, do not clash. A ShopProduct event must carry the benefit its product's
  // FestivalType names and no other: product 3 with only bonus rewards is at fault both for the
  // rewards it has and for the count it lacks.
  const std::pair<Json, std::string> cases[] = {
      {Event("", R"("Id": 0, "Name": " ", "EndTime": "2024-01-01T00:00:00Z", "WeekTimes": [{"Day": 1}, {"Day": 1}])"),
       "Id Name Type StartTime EndTime WeekTimes"},
      {Event("Notification",
             message + R"("WeekTimes": [{"EndTime": "12:00:00"}, {"Day": 1, "StartTime": "12:00:00"}])"),
       ""},
      {Event("Notification", message + R"("WeekTimes": [{"StartTime": "22:00:00", "EndTime": "02:00:00"}, {}])"),
       "WeekTimes"},
      {Event("Notification"), "NotificationMessages"},
      {Event("DailyReward", R"("Rewards": ["G:1"], "DailyRewardTitles": [{"LanguageCode": "Korean"}])"), ""},
      {Event("DailyReward", R"("DailyRewardTitles": [{"LanguageCode": "Korean"}, {"LanguageCode": "Korean"}])"),
       "Rewards DailyRewardTitles"},
      {Event("News", R"("NewsTypes": "Custom", "BannerUrl": "")"), "BannerUrl NewsTitleList NewsContentList"},
      {Event("News", R"("NewsTypes": "Custom", "NewsTitleList": [{"LanguageCode": 10}, {"LanguageCode": 23}],
                        "NewsContentList": [{"LanguageCode": 10}])"),
       "NewsTitleList NewsTitleList"},
      {Event("ShopPackage", R"("EventTitles": [{}], "EventProducts": [{"ProductId": 1}])"), ""},
      {Event("ShopPackage", R"("EventProducts": [{"ProductId": 1}, {"ProductId": 1}, {"ProductId": 2}])"),
       "EventTitles EventProducts EventProducts EventProducts"},
      {Event("ShopProduct", R"("ProductId": 9)"), "ProductId"},
      {Event("ShopProduct", R"("ProductId": 1)"), "ProductId"},
      {Event("ShopProduct", R"("ProductId": 2, "DiscountRate": 0.1, "DailyFreeCount": 2)"), "DailyFreeCount"},
      {Event("ShopProduct", R"("ProductId": 3, "FirstOrderBonusRewards": [])"),
       "FirstOrderBonusRewards DailyFreeCount"},
      {Event("ShopProduct", R"("ProductId": 4, "DiscountRate": 0.1, "FirstOrderBonusRewards": [])"),
       "DiscountRate FirstOrderBonusRewards"},
  };
  for (const auto& [event, expected] : cases) {
    std::vector<std::string> names;
    for (const auto& result : Festival::Load(event)->Validate())
      std::ranges::copy(result.PropertyNames, std::back_inserter(names));
    // The event is printed on failure because the cases have no names of their own.
    EXPECT_EQ(fmt::format("{}", fmt::join(names, " ")), expected) << event.Dump();
  }

  // With no rewards to give, only rewards that are absent are at fault.
  _data.Rule().DailyRewardCount = 0;
  // Looks only for results that name Rewards first, since these events have no titles and may have
  // other faults.
  const auto rewardsAtFault = [](std::string_view members) {
    const auto results = Festival::Load(Event("DailyReward", members))->Validate();
    return std::ranges::any_of(results, [](const auto& result) { return result.PropertyNames[0] == "Rewards"; });
  };
  EXPECT_TRUE(rewardsAtFault(""));
  EXPECT_FALSE(rewardsAtFault(R"("Rewards": [])"));
}

TEST_F(FestivalTest, EventsForAllHideTheOthersButChangeNoPrice) {
  const auto offer = [](std::string_view members) {
    return Event("ShopProduct", fmt::format(R"("ProductId": 7, {})", members));
  };
  // The first two offers share Id 1 and are both open for KR at the fixture's time. The third is
  // for All, and has by far the largest discount so that any use of it in a price would show.
  _manager.SetData(Json::Array{
      offer(R"("DiscountRate": 0.2, "DailyFreeCount": 1, "FirstOrderBonusRewards": ["G:1"])"),
      offer(
          R"("DiscountRate": 0.5, "DailyFreeCount": 2, "FirstOrderBonusRewards": ["G:2"], "StartTime": "2024-01-02")"),
      offer(R"("Id": 3, "DiscountRate": 0.9, "Countries": ["All"])"),
      Event("DailyReward", R"("Id": 4, "Countries": ["Etc", "JP"])"),
      Event("ShopPackage", R"("Id": 5)"),
  });

  const auto offers = _manager.ShopProductContext();
  EXPECT_THAT(Ids(offers->GetFestivals("KR")), ElementsAre(3));
  // Discounts multiply: 1 - (1 - 0.2) * (1 - 0.5) = 0.6. The 0.9 of the offer for All is left out,
  // and JP, which has no offer of its own, gets 0.
  EXPECT_DOUBLE_EQ(offers->GetDiscountRate("KR", 7), 0.6);
  EXPECT_EQ(offers->GetDiscountRate("JP", 7), 0);
  EXPECT_EQ(offers->GetDiscountRate("KR", 8), 0);
  // Free counts add up instead: 1 + 2 = 3.
  EXPECT_EQ(offers->GetDailyFreeCount("KR", 7), 3);
  // Only offers that start after the given time add their rewards. The first began at midnight,
  // five hours before it, so just the second one, from the 2nd, gives its gold.
  EXPECT_THAT(offers->GetFirstOrderBonusRewards("KR", 7, January(1, 5)), ElementsAre(Goods::Gold(2)));

  // JP is listed by name, while FR and the empty country fall back to Etc. KR is a key of its own
  // and does not fall back, so it finds nothing.
  for (const char* country : {"JP", "FR", ""})
    EXPECT_TRUE(_manager.DailyRewardContext()->GetFirsDailyRewardFestival(country));
  EXPECT_FALSE(_manager.DailyRewardContext()->GetFirsDailyRewardFestival("KR"));
  // An event for All hides others of its own kind only, so the ShopProduct offer does not affect
  // this package.
  EXPECT_THAT(Ids(_manager.ShopPackageContext()->GetFestivals("KR")), ElementsAre(5));
}

TEST_F(FestivalTest, NewsAreTheLatestThatFit) {
  _data.Rule().NewsSlotCount = 2;
  _manager.SetNewsData(Json::Array{Event("News", R"("Id": 5, "NewsTitleList": [{"LanguageCode": "French"}])"),
                                   Event("News", R"("Id": 9)"), Event("News", R"("Id": 7)")});
  // The highest ids come first and the list is cut to the two slots, which drops 5.
  EXPECT_THAT(Ids(_manager.NewsContext()->GetFilteredNewsAry("KR")), ElementsAre(9, 7));
  // The language is applied before the cut. Otherwise 9 and 7 would fill both slots and the French
  // item 5 would be lost.
  EXPECT_THAT(Ids(_manager.NewsContext()->GetFilteredNewsAry("KR", LanguageCode::French)), ElementsAre(5));
}

TEST_F(FestivalTest, AnEventIsSeenToCloseAfterTheNextWholeMinute) {
  _manager.SetData(Json::Array{Event("Notification", R"("EndTime": "2024-01-02T12:00:30Z")")});
  // The event ended at 12:00:30 but is still listed at exactly 12:01:00. It is gone one second
  // later.
  _time->SetUtcNow(January(2, 12, 1));
  const auto held = _manager.NotificationContext();
  EXPECT_EQ(held->GetNotification("KR").size(), 1u);
  _time->SetUtcNow(January(2, 12, 1, 1));
  EXPECT_TRUE(_manager.NotificationContext()->GetNotification("KR").empty());
  _manager.SetData(Json::Array{Event("Notification", R"("Id": 2, "EndTime": "2024-01-03T00:00:00Z")"),
                               Event("Notification", R"("Id": 3, "EndTime": "2024-01-03T00:00:00Z")")});
  // A new list shows at once, without waiting for the time to move on.
  EXPECT_EQ(_manager.NotificationContext()->GetNotification("KR").size(), 2u);
  // What a screen took earlier is as it was then.
  EXPECT_THAT(Ids(held->GetNotification("KR")), ElementsAre(1));
}

TEST_F(FestivalTest, CountryTablesHaveEveryKey) {
  const Festival::List events = Festival::LoadNotificationList(Json::Array{
      Event("x", R"("Countries": ["KR", "JP"])"), Event("x", R"("Id": 2)"), Event("x", R"("Id": 3, "Name": "m")")});
  const auto first =
      CountryExtension::GetCountryFestivalTable(events, [](const Festival& event) { return event.Id > 1; });
  // The 15 service countries plus All and Etc make 17 keys. A country with no match is still
  // present, with a null event or an empty list, so at() does not throw for it.
  EXPECT_EQ(first.size(), 17u);
  // Both later events match for KR, and the first in list order is taken.
  EXPECT_EQ(first.at("KR"), events[1]);
  EXPECT_EQ(first.at("JP"), nullptr);
  const auto later =
      CountryExtension::GetCountryFestivalsTable(events, [](const Festival& event) { return event.Id > 1; });
  EXPECT_EQ(later.size(), 17u);
  EXPECT_THAT(later.at("KR"), ElementsAre(events[1], events[2]));
  const auto byName = CountryExtension::GetCountryFestivalsTable(events, &Festival::Name);
  EXPECT_EQ(byName.begin()->first, "KR");
  // Within a country a later event replaces an earlier one of the same name: the first two are
  // both "n" for KR, and the second stays. Names keep the order in which they first appeared, so
  // "n" comes before "m".
  EXPECT_THAT(byName.at("KR"), ElementsAre(testing::Pair("n", events[1]), testing::Pair("m", events[2])));
  EXPECT_THAT(byName.at("JP"), ElementsAre(testing::Pair("n", events[0])));

  // Keys are matched by case, so "kr" goes to Etc like any unknown country.
  const std::pair<const char*, const char*> keys[] = {{"KR", "KR"},   {"FR", "Etc"},  {"", "Etc"},
                                                      {"All", "All"}, {"Etc", "Etc"}, {"kr", "Etc"}};
  for (const auto& [country, key] : keys) EXPECT_EQ(CountryExtension::GetCountryKey(first, country), key) << country;

  EXPECT_EQ(CountrySetting::CountrySet().size(), 15u);
  EXPECT_FALSE(CountrySetting::CountrySet().contains(CountrySetting::EtcCountry));
  // KR, thirteen more and US make the same 15 countries as the set.
  EXPECT_THAT(CountrySetting::GetServiceCountryMySqlString(), testing::MatchesRegex("'KR',('..',){13}'US'"));
  EXPECT_EQ(&CountrySetting::GetServiceCountryMySqlString(), &CountrySetting::GetServiceCountryMySqlString());
}

// Events, goods and the rows of the tables go by the server's names for them; an event written by an earlier build,
// under the project's own name, still reads.
TEST_F(FestivalTest, AnEventIsWrittenByItsFullNameAndTheEarlierNameStillReads) {
  EXPECT_EQ(Goods::kRecordType.FullName(), "GameCommon.Data.Goods");
  EXPECT_EQ(ShopProduct::kRecordType.FullName(), "GameCommon.Data.ShopProduct");

  const std::vector<std::shared_ptr<Festival>> events{std::make_shared<FestivalNews>()};
  // The list holds pointers to the base type, so the type name is written to tell a reader which
  // class to create. Members still at their defaults are left out.
  EXPECT_EQ(JsonHelper::SerializeObject(events), R"([{"$type":"GameCommon.Data.FestivalNews, velmor"}])");
  for (const char* name : {"GameCommon.Data.FestivalNews, velmor", "velmor.FestivalNews, velmor"}) {
    const auto read =
        JsonHelper::DeserializeObject<std::shared_ptr<Festival>>(fmt::format(R"({{"$type":"{}","Id":3}})", name));
    // The declared type is only Festival, so this checks that the class named in the text was
    // really created.
    ASSERT_TRUE(ValueOf(*read).Is<FestivalNews>()) << name;
    EXPECT_EQ(read->Id, 3);
  }
}

}  // namespace
}  // namespace velmor
