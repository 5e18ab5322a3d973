/*
 * Fills a new account's post box, lets the player take posts from it, and publishes the news with
 * a banner drawn in code. Posts enter when the account is created, expired ones go when the client
 * reloads them, and taking one removes it and turns a gift into rewards in the reply. The seeding
 * looks only at achievements the account already has, so the handler in the profile area that
 * opens the first ones must run before it for those to count.
 */
#include <filesystem>

#include "core/io/file.h"
#include "data/rows/achievement.h"
#include "data/rows/chest.h"
#include "engine/system/bitmap.h"
#include "model/user_extensions.h"
#include "protocol/messages/posts.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/areas/dyn_data.h"
#include "support/net/server/areas/web.h"

namespace velmor::server {
namespace {

// Every new player finds letters and gifts, and one achievement to claim.
void SeedProgress(Account& account) {
  TrackableUserContext& uc = account.Uc;
  const auto gift = [&](Goods goods, std::string message) {
    UserExtensions::GainPost(uc, UserPost::Create(0, PostType::Gift, std::move(message), {}, goods));
  };
  const auto letter = [&](std::string message) {
    UserExtensions::GainPost(uc, UserPost::Create(0, PostType::Mail, std::move(message), {}));
  };
  gift(Goods::Gold(300), "Welcome to Velmor! Here is some gold to start with.");
  letter("Season two begins on Friday. Climb the leagues before then for a better chest at the end of the season.");
  // An empty chest table has no first row to read, so the gift is left out then.
  if (Chest::Table().Count() > 0) gift(Goods::Chest(Chest::Table().begin()->Id), "A chest for your first week.");
  gift(Goods::Gem(50), "Sorry for the short maintenance yesterday. Please accept these gems.");

  for (const int id : uc.Achievements.Keys()) {
    const Achievement& row = Achievement::Table()[id];
    if (row.Type != AchievementType::UserLevel) continue;
    // The progress is set to the row's goal along with the state, so a goal of 5 gives Completed
    // with 5. The loop ends here, which leaves one achievement to claim.
    uc.Achievements.Set(id, {AchievementStateType::Completed, row.Goal});
    break;
  }
}

PrTakePost Take(Account& account, const PqTakePost& request) {
  TrackableUserContext& uc = account.Uc;
  PrTakePost reply;
  for (const int id : request.PostIds) {
    const UserPost* post = uc.Posts.TryGetValue(id);
    // An id listed twice fails here the second time, because its first turn removed the post.
    Require(post != nullptr, ResultCode::LogicFail);
    // Goods and type are read out before Remove, since `post` points to the entry that it takes
    // away.
    const Goods goods = post->Goods();
    const bool isGift = post->PostType == PostType::Gift;
    uc.Posts.Remove(id);
    // A letter, or a gift that is turned down, is gone by now and adds nothing to the reply.
    if (!request.Accept || !isGift) continue;
    // These goods are reported in a list of their own and applied directly, so they skip the check
    // and the gain below.
    if (UserExtensions::CheckGrindedReward(uc, goods)) {
      reply.GrindedRewards.push_back(goods);
      UserExtensions::ApplyRewards(uc, {}, std::span(&goods, 1));
      continue;
    }
    Require(UserExtensions::CheckGainGoods(uc, goods));
    UserExtensions::GainedGoods gained = UserExtensions::GainGoods(uc, goods);
    std::ranges::move(gained.Rewards, std::back_inserter(reply.Rewards));
    std::ranges::move(gained.ChestOpenResults, std::back_inserter(reply.ChestOpenResults));
  }
  return reply;
}

// A wide strip in the game's colours, as a news banner would be.
std::string MakeBanner() {
  Bitmap banner{.Size = {600, 100}};
  // Four bytes a pixel, 240000 in all; the loop writes by index and needs the full size
  // beforehand.
  banner.Pixels.resize(size_t{600} * 100 * 4);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 600; ++x) {
      // Diagonal bands, 40 pixels wide along a row: in row 0, x from 0 to 39 is a stripe, 40 to 79
      // is not, and 80 starts the next one.
      const bool stripe = (x + y) / 40 % 2 == 0;
      // Covers x 121 to 479 and y 39 to 61, a bar of 359 by 23 pixels that hides the stripes
      // beneath it.
      const bool gold = y > 38 && y < 62 && x > 120 && x < 480;
      uint8_t* pixel = &banner.Pixels[size_t{4} * (y * 600 + x)];
      pixel[0] = gold ? 0xff : stripe ? 0x43 : 0x2b;
      pixel[1] = gold ? 0xc2 : stripe ? 0x44 : 0x2a;
      pixel[2] = gold ? 0x33 : stripe ? 0x9a : 0x63;
      pixel[3] = 0xff;
    }
  }
  // The process id keeps test processes that run at the same time from sharing the file.
  const auto path = std::filesystem::temp_directory_path() / fmt::format("velmor-banner-{}.png", ::getpid());
  banner.SavePng(path);
  std::string bytes = ReadFileText(path).value_or("");
  std::filesystem::remove(path);
  return bytes;
}

// In a raw string `\n` stays a backslash and an n, which the JSON parser turns into the line
// break. The wide start and end times keep both entries current whatever the clock says.
constexpr std::string_view kNews = R"([
  {"Id": 3, "Type": "News", "Name": "Balance", "StartTime": "2000-01-01T00:00:00Z", "EndTime": "9000-01-01T00:00:00Z",
   "RegisterTime": "2026-12-20T09:00:00Z", "Countries": ["All"], "NewsTypes": "Balance",
   "BannerUrl": "/news/balance.png", "NewsUrl": "https://velmor.example/news/3",
   "NewsTitleList": [{"LanguageCode": "English", "Message": "Balance changes"},
                     {"LanguageCode": "Korean", "Message": "밸런스 조정"}],
   "NewsContentList": [{"LanguageCode": "English", "Message": "Fireball costs one mana more.\nWren hits a little harder."},
                       {"LanguageCode": "Korean", "Message": "화염구의 마나 비용이 1 늘었습니다.\n렌의 공격력이 조금 올랐습니다."}]},
  {"Id": 2, "Type": "News", "Name": "Maintenance", "StartTime": "2000-01-01T00:00:00Z",
   "EndTime": "9000-01-01T00:00:00Z", "RegisterTime": "2026-12-18T09:00:00Z", "Countries": ["All"],
   "NewsTypes": "None", "NewsUrl": "",
   "NewsTitleList": [{"LanguageCode": "English", "Message": "Maintenance on Tuesday"},
                     {"LanguageCode": "Korean", "Message": "화요일 점검 안내"}],
   "NewsContentList": [{"LanguageCode": "English", "Message": "The servers rest from 02:00 to 04:00 UTC."},
                       {"LanguageCode": "Korean", "Message": "서버 점검은 UTC 02:00부터 04:00까지입니다."}]}
])";

}  // namespace

void AddProgressArea(TestServer& server) {
  server.AccountCreated.Add(&server, SeedProgress);
  server.On<PqReloadPostData>([](Account& account, auto&) {
    const DateTime now = Clock::ServiceNow();
    for (const int id : account.Uc.Posts.Keys()) {
      // A post that expires exactly now stays; one even a tick older goes.
      if (account.Uc.Posts[id].ExpireTime < now) account.Uc.Posts.Remove(id);
    }
  });
  server.On<PqTakePost>(Take);
  // The key is the BannerUrl in kNews without its leading slash, so the two have to change
  // together.
  server.State<WebState>().Resources["news/balance.png"] = MakeBanner();
  PublishDynData(server, DynDataId::FestivalNews, kNews);
}

}  // namespace velmor::server
