#include "data/rows/levels.h"
#include "data/rows/player_icon.h"
#include "data/rows/shop_product.h"
#include "engine/animation/animation_system.h"
#include "model/player_state.h"
#include "resources/resource_category.h"
#include "support/ui/ui_test.h"
#include "ui/display/emblems.h"
#include "ui/display/goods_display.h"
#include "ui/display/images.h"
#include "ui/display/time_texts.h"

namespace velmor {
namespace {

using DisplayTest = UiTest;

TEST_F(DisplayTest, TimesAreWrittenInTheirLargestUnit) {
  struct Case {
    double Seconds;
    const char *Remaining, *Chest, *Clock;
  };
  for (const Case& time : {Case{0.2, "0s", "1s", "00:00:00"}, Case{59, "59s", "59s", "00:00:59"},
                           Case{60, "1m", "1m", "00:01:00"}, Case{3660, "1h 1m", "01:01", "01:01:00"},
                           Case{18'000, "5h 0m", "05:00", "05:00:00"}, Case{91'800, "1d", "25:30", "01:30:00"}}) {
    const TimeSpan span = TimeSpan::FromSeconds(time.Seconds);
    EXPECT_EQ(TimeExtension::MakeTimeRemainingFormatText(span), time.Remaining);
    EXPECT_EQ(TimeExtension::ChestSlotTimeString(span), time.Chest);
    EXPECT_EQ(TimeExtension::ToElectronicClockTimeString(span), time.Clock);
  }
}

// The pile of gold shown is that of the last of the shop's offers, in table order, that holds less than the amount.
TEST_F(DisplayTest, PilesGoByTheShopsOffers) {
  Tables().Table<ShopProduct>(R"([
    {"Id": 1, "Type": "Gold", "SortOrder": 1, "Goods": ["G:100"]},
    {"Id": 2, "Type": "Gold", "SortOrder": 3, "Goods": ["G:1000"]},
    {"Id": 3, "Type": "Gold", "SortOrder": 2, "Goods": ["G:300"]},
    {"Id": 4, "Type": "Gem", "SortOrder": 5, "Goods": ["M:10"]}])");
  EXPECT_EQ(GoodsExtensions::GetGoodsSortOrder(Goods::Gold(500)), 2);
  EXPECT_EQ(GoodsExtensions::GetGoodsSortOrder(Goods::Gold(50)), 1);
  EXPECT_EQ(GoodsExtensions::GetGoodsSortOrder(Goods::Gem(500)), 5);
}

TEST_F(DisplayTest, TheLastPictureAskedForStaysAndIsVisible) {
  Image& image = Show(R"(<Image size="64"/>)").Require<Image>();
  LoadSprite(image, ResourceCategoryType::IconCommon, "Icon_Gem");
  const SpritePtr gem = image.Sprite;

  // The second is cached, so it arrives before the first.
  const AsyncHandle first = LoadSpriteFadeInAsync(image, ResourceCategoryType::IconSpell, "120001", 0.2f, true);
  const AsyncHandle second = LoadSpriteFadeInAsync(image, ResourceCategoryType::IconCommon, "Icon_Gem", 0.2f, true);
  StepUntil([&] { return first.IsDone() && second.IsDone(); });
  Wait(0.5f);
  EXPECT_EQ(image.Sprite, gem);
  EXPECT_EQ(image.Color.A, 1);
}

// A whole screen left at once stops every tween. A fade stopped there leaves the picture as bright as it was before,
// and the next one goes back to that too rather than to where the last was stopped.
TEST_F(DisplayTest, AFadeStoppedHalfWayLeavesThePictureAsItWas) {
  for (const float alpha : {1.0f, 0.6f}) {
    for (const float stoppedAfter : {0.0f, 0.1f, 0.18f}) {
      SCOPED_TRACE(fmt::format("alpha {}, stopped after {}", alpha, stoppedAfter));
      Image& image = Show(R"(<Image size="64"/>)").Require<Image>();
      LoadSprite(image, ResourceCategoryType::IconCommon, "Icon_Gem");
      image.Color.A = alpha;
      LoadSpriteFadeInAsync(image, ResourceCategoryType::IconCommon, "Icon_Gem", 0.2f, false);
      Wait(stoppedAfter);
      G::Animations().KillTweens();
      EXPECT_FLOAT_EQ(image.Color.A, alpha);

      const AsyncHandle again = LoadSpriteFadeInAsync(image, ResourceCategoryType::IconCommon, "Icon_Gem", 0.2f, true);
      StepUntil([&] { return again.IsDone(); });
      EXPECT_FLOAT_EQ(image.Color.A, alpha);
    }
  }
}

TEST_F(DisplayTest, ALoadOutlivesItsImage) {
  Node& node = Show(R"(<Image size="64"/>)");
  const AsyncHandle load = LoadSpriteAsync(node.Require<Image>(), ResourceCategoryType::IconSpell, "120002");
  node.Destroy();
  StepUntil([&] { return load.IsDone(); });
}

// Tier levels arrive from the server and from tables with fields of different widths; one that names no row shows
// no tier, however wide, rather than wrapping onto a tier the player does not hold.
TEST_F(DisplayTest, AnUnknownTierShowsNoNameAndNoIcon) {
  Tables().Table<TierLevel>(R"([{"Id": 330001, "Level": 1, "Name": "Bronze"}])");
  EXPECT_EQ(TierName(1), "Bronze");
  for (const int level : {0, -1, 2, 257}) {
    EXPECT_EQ(TierName(level), "") << level;
    Image& image = Show(R"(<Image size="64"/>)").Require<Image>();
    LoadSprite(image, ResourceCategoryType::IconCommon, "Icon_Gem");
    const AsyncHandle load = LoadTierIconAsync(image, level);
    EXPECT_TRUE(load.IsDone()) << level;
    EXPECT_EQ(image.Sprite, nullptr) << level;
  }
}

// Without a linked account the profile picture stands for nothing, so the player's own icon becomes the default one,
// on the server too. Each case starts from a player who wears the social icon.
TEST_F(DisplayTest, ThePlayerIconFallsBackOnlyToIconsThatTheTablesHave) {
  constexpr int kSocial = 140011, kDefault = 140001, kUnknown = 149999;
  const std::string allIcons = R"([{"Id": 140001, "IconType": "Default"}, {"Id": 140011, "IconType": "Social"}])";
  const struct {
    const char* What;
    std::string Icons;
    std::function<AsyncHandle(Image&)> Load;
    int Shown, Worn;
  } cases[] = {
      {"own social icon", allIcons, [](Image& image) { return LoadPlayerIconAsync(image, kSocial); }, kDefault,
       kDefault},
      {"own social icon, kept", allIcons, [](Image& image) { return LoadPlayerIconAsync(image, kSocial, true); },
       kSocial, kSocial},
      {"own social icon, no default", R"([{"Id": 140011, "IconType": "Social"}])",
       [](Image& image) { return LoadPlayerIconAsync(image, kSocial); }, kSocial, kSocial},
      {"no social icon", R"([{"Id": 140001, "IconType": "Default"}, {"Id": 140011, "IconType": "Collectable"}])",
       [](Image& image) { return LoadPlayerIconAsync(image, kSocial); }, kSocial, kSocial},
      {"another's social icon without an account", allIcons,
       [](Image& image) { return LoadOtherPlayerIconAsync(image, kSocial, ""); }, kSocial, kSocial},
      {"another's unknown icon", allIcons,
       [](Image& image) { return LoadOtherPlayerIconAsync(image, kUnknown, "1234"); }, kDefault, kSocial},
      {"another's unknown icon, no default", "[]",
       [](Image& image) { return LoadOtherPlayerIconAsync(image, kUnknown, ""); }, kUnknown, kSocial},
  };
  AllowErrors("149999");
  for (const auto& each : cases) {
    Player().Change([](TrackableUserContext& uc) { uc.User.Set(&UserData::PlayerIconId, kSocial); });
    Tables().Table<PlayerIcon>(each.Icons);
    Image& image = Show(R"(<Image size="64"/>)").Require<Image>();
    const AsyncHandle load = each.Load(image);
    StepUntil([&] { return load.IsDone(); });
    Step(2);
    EXPECT_EQ(image.Sprite ? image.Sprite->Name() : "none",
              each.Shown == kUnknown ? "none" : AssetName(ResourceCategoryType::IconPlayer, std::to_string(each.Shown)))
        << each.What;
    EXPECT_EQ(G::Uc().User->PlayerIconId, each.Worn) << each.What;
  }
}

}  // namespace
}  // namespace velmor
