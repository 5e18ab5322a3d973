/*
 * Buys from the shop's tabs the way a player does and compares the outcome in the client, on the
 * scripted server and in the scripted store. Choices about the platform, store, advertisements and
 * festivals are made before the start; later changes to the account are written on the server,
 * sent with PushChanges and awaited in G::Uc(). OpenShop picks a tab, TapInShop scrolls to a
 * product, and BuyForMoney also answers the box about paying. Purchases are often tapped twice and
 * the requests counted, so that one purchase is shown to be paid for once.
 */
#include <gmock/gmock.h>

#include "core/locale/nls.h"
#include "core/service.h"
#include "core/time/clock.h"
#include "data/rows/localization_info.h"
#include "data/rows/shop_product.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/image.h"
#include "journeys/shop/shop_test.h"
#include "model/player_state.h"
#include "model/rules/shop.h"
#include "net/requests/request_view.h"
#include "protocol/messages/shop.h"
#include "resources/resource_category.h"
#include "support/net/server/areas/dyn_data.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kHandfulOfGold = 500101;
constexpr int kGoldenChest = 500201;
constexpr int kPinchOfGems = 500001;
constexpr int kWeekOfGems = 500601;
// The tests put this product into the account's ArenaProducts, with a time five hours ahead,
// before they look for it in the shop.
constexpr int kSilverLeaguePack = 500502;
constexpr int kStarfallPack = 500701;

// Builds the path of a slot or of a node under it: 500101 with "BuyButton" gives
// "Product_500101/BuyButton".
std::string ProductSlot(int productId, const std::string& below = "") {
  const std::string slot = Format("Product_{0}", productId);
  return below.empty() ? slot : slot + "/" + below;
}

class ShopPageTest : public ShopTest {
 protected:
  // Waits for the scroll area of the special tab whichever tab is asked for, since the tab is
  // tapped after the shop has opened there.
  void OpenShop(const std::string& tab = "SpecialTab") {
    WaitAndTap("ShopButton");
    WaitFor("Special/ScrollRect");
    // A button takes no tap in the first moments after another.
    Wait(0.3f);
    WaitAndTap(tab);
    Wait(0.5f);
  }

  // Once the pictures have loaded.
  void Picture(const std::string& name) {
    Wait(1.5f);
    Screenshot(name);
  }

  // Scrolls the tab until the target is in sight.
  void Reach(const std::string& target) {
    WaitFor(target);
    // Drags one way, so a target that was already scrolled past is not brought back. After twelve
    // drags it returns without a failure and leaves that to the tap or check that follows. The
    // pause lets the list come to rest before it is measured again.
    for (int i = 0; i < 12 && !CanReach(target); ++i) {
      const Vec2 middle = PointOf("ScrollRect");
      Drag(middle - Vec2(0, 120), middle + Vec2(0, 120));
      Wait(0.8f);
    }
  }
  void TapInShop(const std::string& target) {
    Reach(target);
    WaitAndTap(target);
  }

  // The real store of a phone, behind the scripted one.
  void WithStore() {
    // Call this before the start, which takes the options.
    Options.Platform = Phone.Settings;
    Options.Clients = Phone.Clients();
  }

  // Any box about paying for the account of a guest is answered Yes.
  void BuyForMoney(int productId) {
    // Returns as soon as the box is answered, so the caller has to wait for the gems, the chest or
    // the message that the purchase brings.
    TapInShop(ProductSlot(productId, "BuyButton"));
    AnswerBox(Nls::Str("결제를 계속 하시겠습니까?"), QuestionResult::Yes);
  }

  // A festival of three days that sells the Starfall pack.
  void AddStarfall(const std::string& bannerUrl = "") {
    // It began a day ago and ends in three, so it is running when the game starts. The doubled
    // braces are how Format writes a single one, while {0}, {1} and {2} are filled in with the
    // start, the end and the product.
    const DateTime now = Clock::ServiceNow();
    Json festival = Json::Parse(Format(R"({{"Type": "ShopPackage", "Id": 7, "Name": "Starfall", "Countries": ["All"],
        "StartTime": "{0}", "EndTime": "{1}", "RegisterTime": "{0}",
        "EventTitles": [{{"LanguageCode": "English", "Title": "Starfall Festival"}},
                        {{"LanguageCode": "Korean", "Title": "별똥별 축제"}}],
        "EventProducts": [{{"ProductId": {2}}}]}})",
                                       now.AddDays(-1).ToIsoString(), now.AddDays(3).ToIsoString(), kStarfallPack));
    // Without an address the field is left out altogether instead of being sent empty.
    if (!bannerUrl.empty()) festival.Set("BannerUrl", bannerUrl);
    server::AddFestival(Server, std::move(festival));
  }

  // The address that the client is expected to ask for: the language's key code is put before the
  // file name that the festival gives, so "starfall.png" becomes the code followed by
  // "_starfall.png".
  std::string BannerAddress(LanguageCode language) const {
    return Format("{0}/resources/ProductBanner/{1}_starfall.png", Server.BaseUrl,
                  LocalizationInfo::GetKeyCode(language));
  }

  // The day's products are not known beforehand. A card of the day is recognised by its product
  // row, which has no fixed goods because the card is chosen for the player. Gives 0 if there is
  // none, and the callers assert against that.
  int TodaysCardProduct() const {
    for (const int productId : G::Uc().ShopProductCardProductIdHash.Keys()) {
      if (!ShopProduct::Table()[productId].Goods) return productId;
    }
    return 0;
  }
};

TEST_F(ShopPageTest, ShowsEveryTabAndSaysWhatADesktopCannotSell) {
  StartOffline();
  OpenShop();
  EXPECT_TRUE(Sees(ByText(Nls::Str("Today's Items"))));
  EXPECT_TRUE(Sees(ProductSlot(kWeekOfGems)));
  Picture("shop-special");
  EXPECT_EQ(TextOf("ShopAdSlot/WatchAd/Text"), Nls::Str("No ads available"));
  Tap("ShopAdSlot/SlotButton");
  WaitForToast(Nls::Str("시청할 수 있는 광고가 없습니다."));

  WaitAndTap("ChestTab");
  WaitFor(ProductSlot(kGoldenChest));
  Picture("shop-chests");
  WaitAndTap("GemTab");
  WaitFor(ByText(Nls::Str("Gems can be bought only where there is a store.")));
  // Beside the message there must be no gems on offer that could not be paid for.
  EXPECT_FALSE(Sees(ProductSlot(kPinchOfGems)));
  Picture("shop-gems-none");
  WaitAndTap("GoldTab");
  WaitFor(ProductSlot(kHandfulOfGold));
  Picture("shop-gold");

  // The goods bar leads to the gem and gold tabs, from the shop as from elsewhere.
  WaitAndTap("StatBar/Gem/PlusButton");
  WaitFor(ByText(Nls::Str("Gems can be bought only where there is a store.")));
  Back();
  WaitFor("Home/Menu/ShopButton");
  // The menu has just come back, and a tap in its first moments could be lost.
  Wait(0.5f);
  WaitAndTap("StatBar/Gold/PlusButton");
  WaitFor(ProductSlot(kHandfulOfGold));
  // The plus button has to lead straight to the gold tab, so no chest may be in sight.
  EXPECT_FALSE(Sees(ProductSlot(kGoldenChest)));
}

TEST_F(ShopPageTest, BuysGoldOnceForItsPriceAndRefusesWhatIsShort) {
  // Thirty gems are the exact price of the 500 gold, so the first purchase ends at 0 and the
  // second has to be refused.
  StartOnline({.Edit = [](TrackableUserContext& uc) { SetGems(uc, 30); }});
  const int gold = G::Uc().User->Gold;
  OpenShop("GoldTab");
  TapInShop(ProductSlot(kHandfulOfGold, "BuyButton"));
  WaitFor("WealthPurchaseCheckDialog/BuyButton");
  Wait(0.5f);
  // The handle is taken while the dialog is open, since after the purchase there may be no modal
  // dialog left to ask for.
  const UiDialogHandle dialog = G::UiManager().GetLastModalHandle().value();
  EXPECT_EQ(TextOf("WealthPurchaseCheckDialog/Goods/Value"), "x 500");
  Picture("wealth-dialog");
  // The second tap lands while the first is being handled. One request and a balance of 0 show
  // that it bought nothing more.
  DoubleTap("WealthPurchaseCheckDialog/BuyButton");
  WaitUntilHidden(dialog);
  EXPECT_THAT(Server.ReceivedOf<PqBuyShopProduct>(), SizeIs(1));
  EXPECT_EQ(G::Uc().User->Gold, gold + 500);
  EXPECT_EQ(G::Uc().User->GetGem(), 0);
  ExpectGoodsBarSettles();

  TapInShop(ProductSlot(kHandfulOfGold, "BuyButton"));
  WaitAndTap("WealthPurchaseCheckDialog/BuyButton");
  WaitForToast(Nls::Str(ResultCode::NotEnoughGem));
  EXPECT_FALSE(Sees("WealthPurchaseCheckDialog"));
  // The count is unchanged, so the client refused the second purchase without asking the server.
  EXPECT_THAT(Server.ReceivedOf<PqBuyShopProduct>(), SizeIs(1));
}

TEST_F(ShopPageTest, BuysAChestForExactlyItsPriceAndOpensIt) {
  StartOnline();
  // The price is worked out for this player by the game's own rule, so the test needs no number of
  // its own.
  const int price = UserExtensions::GetShopProductPrice(G::Uc(), ShopProduct::Table()[kGoldenChest]);
  // GetGem adds up both kinds of gems. With the bought ones at 0 and the event ones at the price,
  // the sum is exactly enough for one chest.
  Account().Uc.User.Set(&UserData::GemCash, 0);
  Account().Uc.User.Set(&UserData::GemEvent, price);
  Account().PushChanges();
  OpenShop("ChestTab");
  // The change was made on the server, so the test waits for it to arrive before it taps a button
  // that depends on it.
  StepUntil([&] { return G::Uc().User->GetGem() == price; });
  TapInShop(ProductSlot(kGoldenChest, "BuyButton"));
  WaitFor("ChestPurchaseCheckDialog/BuyButton");
  Wait(0.5f);
  EXPECT_EQ(TextOf("ChestPurchaseCheckDialog/BuyButton/Price/Text"), Format("{0:N0}", price));
  Picture("chest-purchase");
  DoubleTap("ChestPurchaseCheckDialog/BuyButton");
  RevealChest();
  EXPECT_THAT(Server.ReceivedOf<PqBuyChest>(), SizeIs(1));
  EXPECT_EQ(G::Uc().User->GetGem(), 0);
  ExpectGoodsBarSettles();

  TapInShop(ProductSlot(kGoldenChest, "BuyButton"));
  WaitAndTap("ChestPurchaseCheckDialog/BuyButton");
  WaitForToast(Nls::Str(ResultCode::NotEnoughGem));
  EXPECT_THAT(Server.ReceivedOf<PqBuyChest>(), SizeIs(1));
}

TEST_F(ShopPageTest, BuysTodaysCardOnceAndShowsItSoldOut) {
  StartOnline();
  const int productId = TodaysCardProduct();
  ASSERT_NE(productId, 0);
  const int cardId = G::Uc().ShopProductCardProductIdHash[productId];
  // The card of the day can be a champion or a summoner. What is not found among the champions is
  // counted among the summoners.
  const auto copies = [&] {
    const auto* card = G::Uc().ChampionCards.TryGetValue(cardId);
    return card ? card->Count : G::Uc().SummonerCards[cardId].Count;
  };
  const int before = copies();
  OpenShop();
  TapInShop(ProductSlot(productId, "BuyButton"));
  WaitFor("CardPurchaseCheckDialog/BuyButton");
  Wait(0.5f);
  Picture("card-purchase");
  DoubleTap("CardPurchaseCheckDialog/BuyButton");
  // This dialog stays open after the purchase and swaps its button for the sold-out mark, so it is
  // closed by hand below.
  WaitFor("CardPurchaseCheckDialog/SaleOut");
  EXPECT_FALSE(Sees("CardPurchaseCheckDialog/BuyButton"));
  EXPECT_EQ(copies(), before + ShopProduct::Table()[productId].Value);
  // The two kinds of card are bought with different messages, so the sum is compared: one request
  // for two taps, whichever kind it was.
  EXPECT_EQ(Server.ReceivedOf<PqBuyChampionCard>().size() + Server.ReceivedOf<PqBuySummonerCard>().size(), 1u);
  Picture("card-purchase-sold-out");
  Tap("CardPurchaseCheckDialog/CloseButton");
  WaitUntilGone("CardPurchaseCheckDialog");
  EXPECT_EQ(TextOf(ProductSlot(productId, "PriceText")), Nls::Str("구매 완료"));
  ExpectGoodsBarSettles();
}

TEST_F(ShopPageTest, BuysGoldAndAChestOfflineAtTheSamePrices) {
  StartOffline({.Edit = [](TrackableUserContext& uc) { SetGems(uc, 200); }});
  const int gold = G::Uc().User->Gold;
  const int chestPrice = UserExtensions::GetShopProductPrice(G::Uc(), ShopProduct::Table()[kGoldenChest]);
  OpenShop("GoldTab");
  TapInShop(ProductSlot(kHandfulOfGold, "BuyButton"));
  WaitFor("WealthPurchaseCheckDialog/BuyButton");
  Wait(0.5f);
  DoubleTap("WealthPurchaseCheckDialog/BuyButton");
  WaitUntilGone("WealthPurchaseCheckDialog");
  WaitAndTap("ChestTab");
  TapInShop(ProductSlot(kGoldenChest, "BuyButton"));
  WaitFor("ChestPurchaseCheckDialog/BuyButton");
  Wait(0.5f);
  DoubleTap("ChestPurchaseCheckDialog/BuyButton");
  RevealChest();
  // From 200 gems go 30 for the gold and the price of the chest, the same as online.
  EXPECT_EQ(G::Uc().User->GetGem(), 200 - 30 - chestPrice);
  // At least 500 more rather than exactly, because the chest may hold gold as well.
  EXPECT_GE(G::Uc().User->Gold, gold + 500);
  ExpectGoodsBarSettles();
}

TEST_F(ShopPageTest, TodaysCardChecksItsPriceOffline) {
  StartOffline({.Edit = [](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 0); }});
  const int productId = TodaysCardProduct();
  ASSERT_NE(productId, 0);
  OpenShop();
  TapInShop(ProductSlot(productId, "BuyButton"));
  WaitAndTap("CardPurchaseCheckDialog/BuyButton");
  WaitForToast(Nls::Str(ResultCode::NotEnoughGold));
  // The refusal also closes the dialog. Neither the gold nor the count of purchases may have
  // moved.
  EXPECT_FALSE(Sees("CardPurchaseCheckDialog"));
  EXPECT_EQ(G::Uc().User->Gold, 0);
  EXPECT_EQ(G::Uc().ShopProductCardBuyCounts[productId], 0);
}

TEST_F(ShopPageTest, PaysForGemsOnceEvenWhenTheVerificationIsCutOff) {
  WithStore();
  StartOnline();
  const int gems = G::Uc().User->GetGem();
  OpenShop("GemTab");
  WaitFor(ProductSlot(kPinchOfGems));
  Picture("shop-gems");
  BuyForMoney(kPinchOfGems);
  StepUntil([&] { return G::Uc().User->GetGem() == gems + 80; });
  ExpectGoodsBarSettles();
  // Once the server has granted the gems, the purchase must be used up in the store, or the next
  // start would find it again.
  EXPECT_THAT(Phone.Billing.Inventory.Purchases, IsEmpty());

  // The answer stays in force for later purchases until it is set back to kOk below.
  Phone.Billing.PurchaseResponse = BillingClient::kUserCanceled;
  BuyForMoney(kPinchOfGems);
  AnswerBox(Nls::Str("결제를 취소하셨습니다."));
  Phone.Billing.PurchaseResponse = BillingClient::kOk;

  // The store takes the money but the server cannot verify the receipt. The purchase therefore has
  // to stay in the store, and no gems are granted yet.
  Server.RefuseNext<PqBuyCashProduct>(ResultCode::PaymentReceiptServerConnectionFail);
  BuyForMoney(kPinchOfGems);
  AnswerBox(Nls::Str(ResultCode::PaymentReceiptServerConnectionFail));
  EXPECT_THAT(Phone.Billing.Inventory.Purchases, SizeIs(1));
  EXPECT_EQ(Account().Uc.User->GetGem(), gems + 80);

  // The next start finds the purchase in the store, and the next purchase asks to complete it first.
  Phone.Billing.Connected = false;
  Launch();
  WaitForScene("MainScene");
  OpenShop("GemTab");
  BuyForMoney(kPinchOfGems);
  AnswerBox(Nls::Str("완료하시겠습니까?"), QuestionResult::Yes);
  StepUntil([&] { return Phone.Billing.Inventory.Purchases.empty(); });
  // 80 from the first purchase and 80 from the one completed now. The tap that led here finished
  // the old purchase and did not start a new one.
  EXPECT_EQ(Account().Uc.User->GetGem(), gems + 160);
  // The first purchase, the refused one and its completion each sent one. The cancelled purchase
  // never got as far as the server.
  EXPECT_THAT(Server.ReceivedOf<PqBuyCashProduct>(), SizeIs(3));
}

TEST_F(ShopPageTest, CollectsADailyPackageAndSellsTheTierPackageOnce) {
  WithStore();
  StartOnline();
  const int gems = G::Uc().User->GetGem();
  OpenShop();
  BuyForMoney(kWeekOfGems);
  WaitFor(ProductSlot(kWeekOfGems, "PriceText"));
  // Buying the package makes it ready to be collected, and from then on the same button collects
  // the day's share.
  StepUntil([&] { return TextOf(ProductSlot(kWeekOfGems, "PriceText")) == Nls::Str("획득 가능"); });
  Reach(ProductSlot(kWeekOfGems, "BuyButton"));
  DoubleTap(ProductSlot(kWeekOfGems, "BuyButton"));
  StepUntil([&] { return TextOf(ProductSlot(kWeekOfGems, "PriceText")) == Nls::Str("획득 완료"); });
  // The double tap must collect a single share, worth 60 gems.
  EXPECT_THAT(Server.ReceivedOf<PqGetDailyProduct>(), SizeIs(1));
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 60);
  Wait(1.5f);
  EXPECT_TRUE(Sees(ByTextContaining(Nls::Str("다음 수령까지 남은 시간"))));
  ExpectGoodsBarSettles();
  Picture("shop-daily-collected");

  // The value is the time in ticks until which the pack is on sale. It is set on the server, so
  // the client is awaited before the tab is looked at.
  Account().Uc.ArenaProducts.Set(kSilverLeaguePack, Clock::ServiceNow().AddHours(5).Ticks);
  Account().PushChanges();
  StepUntil([&] { return G::Uc().ArenaProducts.ContainsKey(kSilverLeaguePack); });
  // Leaving the tab and coming back shows it afresh, with the pack that has arrived meanwhile.
  WaitAndTap("ChestTab");
  WaitAndTap("SpecialTab");
  Reach(ProductSlot(kSilverLeaguePack, "BuyButton"));
  Wait(1.5f);
  EXPECT_TRUE(Sees(ByTextContaining(Nls::Str("상품 판매 남은 시간"))));
  Picture("shop-tier-package");
  BuyForMoney(kSilverLeaguePack);
  RevealChest();
  StepUntil([&] { return TextOf(ProductSlot(kSilverLeaguePack, "PriceText")) == Nls::Str("구매 완료"); });
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 60 + 300);
  ExpectGoodsBarSettles();
  // One for the daily package and one for the tier package. Collecting goes by a message of its
  // own and is not counted here.
  EXPECT_THAT(Server.ReceivedOf<PqBuyCashProduct>(), SizeIs(2));
}

TEST_F(ShopPageTest, AFestivalsPackageCountsItsPurchasesAndTheirBonus) {
  WithStore();
  AddStarfall();
  StartOnline();
  const int gems = G::Uc().User->GetGem();
  OpenShop();
  Reach(ProductSlot(kStarfallPack, "BuyButton"));
  EXPECT_EQ(TextOf(ProductSlot(kStarfallPack, "Bonus/Value")), "+50");
  Picture("shop-festival");
  // The bonus grows with each purchase, and the slot showed +50 before the first one.
  for (const int bonus : {50, 100, 200}) {
    // Counted before the purchase, so that a new summoner can be told afterwards from a chest
    // without one.
    const int summoners = G::Uc().SummonerCards.Count();
    BuyForMoney(kStarfallPack);
    RevealChest();
    // A level and a summoner that the chest brought are announced after it, each in its own time.
    const bool bringsSummoner = G::Uc().SummonerCards.Count() > summoners;
    bool metSummoner = false;
    // The two dialogs may come one after the other, with a gap between them. Seeing neither is
    // therefore not enough: if the chest brought a summoner, its dialog must also have been met
    // and closed, or it would cover the next purchase.
    StepUntil([&] {
      if (Sees("LevelUpDialog")) TapAt(kEmptySpot);
      if (Sees("NewSummonerDialog/CloseButton")) {
        Tap("NewSummonerDialog/CloseButton");
        metSummoner = true;
      }
      return (metSummoner || !bringsSummoner) && !Sees("LevelUpDialog") && !Sees("NewSummonerDialog");
    });
    StepUntil([&] { return G::Uc().User->GetGem() == Account().Uc.User->GetGem(); });
    EXPECT_EQ(G::Uc().User->GetGem(), Account().Uc.User->GetGem()) << bonus;
  }
  // Three times the pack's 400 gems and the bonuses of 350 make 1550 more than at the start.
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 3 * 400 + 50 + 100 + 200);
  Reach(ProductSlot(kStarfallPack, "BuyButton"));
  StepUntil([&] { return TextOf(ProductSlot(kStarfallPack, "PriceText")) == Nls::Str("구매 완료"); });
  EXPECT_EQ(TextOf(ProductSlot(kStarfallPack, "BuyCountText")), Format("{0} : 3/3", Nls::Str("구매 횟수")));
  ExpectGoodsBarSettles();
}

// The picture is built with its length given, because its bytes contain zeros that would otherwise
// end the string early.
TEST_F(ShopPageTest, AFestivalsBannerComesInThePlayersLanguageOrElseInEnglish) {
  // Two pixels of gold.
  const std::string picture(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02"
      "\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\x7f\xc8\x18\x88\x00\x0f\x4b"
      "\x03\xe9\xf7\xa4\x7d\x28\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      69);
  // Looked up on each call, as the sprite changes when the download ends. It can be null until
  // then, so test it before asking for its name.
  const auto banner = [&] { return Get("Topmost/Banner").Require<Image>().Sprite; };
  // An English player, whose own language and the last resort are one address.
  Machine.Info.Language = "English";
  AddStarfall("starfall.png");
  Web.Serve(BannerAddress(LanguageCode::English), picture);
  StartOnline();
  OpenShop();
  StepUntil([&] { return banner() && banner()->Name() == "Festival banner"; });
  // The shop's own wares stand only on its own picture.
  EXPECT_FALSE(Sees("Topmost/Wares"));

  // Missing in every language: tried in the player's and then in English, and that failure alone is logged.
  ExpectError("EventProduct Banner Url is Invalid");
  LogCapture log;
  // From here on the address that was served before has no answer. The list of requests is kept,
  // and the count below includes the first start.
  Web.Answers.clear();
  Exit();
  Launch();
  WaitForScene("MainScene");
  OpenShop();
  StepUntil([&] { return log.Count("EventProduct Banner Url is Invalid") == 1; });
  const auto asked = std::ranges::count_if(
      Web.Requests, [&](const HttpRequest& request) { return request.Url == BannerAddress(LanguageCode::English); });
  // The first start asked once and got the picture. The second asked twice, for the player's
  // language and for the last resort, which are both English here: 1 + 2 = 3.
  EXPECT_EQ(asked, 3);
  // After the failure the shop shows its own picture, and with it its wares.
  EXPECT_EQ(banner()->Name(), AssetName(ResourceCategoryType::IllustShopSlot, "ShopTopBanner"));
  EXPECT_TRUE(Sees("Topmost/Wares"));
}

// A daily package grants nothing when it is bought, so only the packages that grant at once ask for their goods to fly.
TEST_F(ShopPageTest, OnlyAPackageThatGrantsAtOnceHasItsGoodsFlyWhenBought) {
  // Keeps what the shop asks for and buys nothing. It reports the end of the purchase at once, so
  // the shop is free for the second one.
  struct RecordingStore : CashStore {
    std::vector<CashPurchase> Purchases;
    void Purchase(CashPurchase purchase) override {
      Purchases.push_back(purchase);
      if (purchase.OnExit) purchase.OnExit();
    }
  } store;
  StartOnline();
  // Kept in a named variable so that it lasts until the test ends. The store is declared before it
  // and therefore outlives it.
  const Installed<CashStore> installed{store};
  Account().Uc.ArenaProducts.Set(kSilverLeaguePack, Clock::ServiceNow().AddHours(5).Ticks);
  Account().PushChanges();
  StepUntil([&] { return G::Uc().ArenaProducts.ContainsKey(kSilverLeaguePack); });
  OpenShop();
  TapInShop(ProductSlot(kWeekOfGems, "BuyButton"));
  TapInShop(ProductSlot(kSilverLeaguePack, "BuyButton"));
  // Must stop the test if it fails, since both entries are read by index below.
  ASSERT_THAT(store.Purchases, SizeIs(2));
  EXPECT_EQ(store.Purchases[0].ProductId, kWeekOfGems);
  EXPECT_FALSE(store.Purchases[0].ShowGoodsAnimation);
  // The shop still wants to be told when the daily package has been paid for, although no goods
  // fly.
  EXPECT_TRUE(store.Purchases[0].OnPurchased);
  EXPECT_EQ(store.Purchases[1].ProductId, kSilverLeaguePack);
  EXPECT_TRUE(store.Purchases[1].ShowGoodsAnimation);
}

TEST_F(ShopPageTest, PackagesSayThatADesktopHasNoStore) {
  StartOnline();
  OpenShop();
  TapInShop(ProductSlot(kWeekOfGems, "BuyButton"));
  AnswerBox(Nls::Str("결제를 계속 하시겠습니까?"), QuestionResult::Yes);
  AnswerBox(Nls::Str("앱을 다시 실행해주세요."));
  // Without a store the purchase ends before the server is asked to prepare it.
  EXPECT_THAT(Server.ReceivedOf<PqBuyCashProductPrepare>(), IsEmpty());
  // The slot must take a tap again after the failed attempt, and the box that it opens is answered
  // so that none is left behind.
  TapInShop(ProductSlot(kWeekOfGems, "BuyButton"));
  AnswerBox(Nls::Str("결제를 계속 하시겠습니까?"), QuestionResult::No);
}

TEST_F(ShopPageTest, TheFreeGemsCoolDownForTheWholeSpan) {
  Options.Clients.Ads = Phone.Clients().Ads;
  StartOnline();
  const int gems = G::Uc().User->GetGem();
  OpenShop();
  EXPECT_EQ(TextOf("ShopAdSlot/WatchAd/Text"), Nls::Str("Watch an ad"));
  WaitAndTap("ShopAdSlot/SlotButton");
  StepUntil([&] { return G::Uc().User->GetGem() == gems + GameRule::Data().ShopAdReward; });
  WaitFor("ShopAdSlot/Cooldown");
  ExpectGoodsBarSettles();
  Picture("shop-ad-cooldown");

  // A whole day left is not over, and the last part of a second is.
  const auto leaveToCoolDown = [&](TimeSpan left) {
    // Puts the last watching at a moment from which the cool time ends exactly the given span from
    // now, whatever length the rule sets.
    const DateTime watched = Clock::ServiceNow() + left - TimeSpan::FromHours(GameRule::Data().ShopAdCoolTime);
    Account().Uc.User.Set(&UserData::LastShopAdWatchTime, watched);
    Account().PushChanges();
  };
  leaveToCoolDown(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(3));
  // Of a day and three seconds, 2.5 s pass, so just over a day is left. The text must begin with
  // the 1 of that day; a display that dropped the days would read almost zero.
  Wait(2.5f);
  EXPECT_TRUE(Sees("ShopAdSlot/Cooldown"));
  EXPECT_THAT(TextOf("ShopAdSlot/Cooldown"), testing::StartsWith("1"));
  leaveToCoolDown(TimeSpan::FromSeconds(2.8));
  // Now 2.8 s are set and 3.5 s pass, so the offer has to be back.
  Wait(3.5f);
  EXPECT_TRUE(Sees("ShopAdSlot/WatchAd"));
}

TEST_F(ShopPageTest, ARefusedRefreshIsNotAskedAgainAtOnce) {
  StartOnline();
  // Two days without a refresh make one due as soon as the shop is open.
  Account().Uc.User.Set(&UserData::LastShopRefreshTime, Clock::ServiceNow().AddDays(-2));
  Account().PushChanges();
  Server.RefuseNext<PqRefreshShop>(ResultCode::Fail);
  OpenShop();
  Wait(3);
  // One request after three seconds shows that the refusal was not answered with a stream of new
  // ones. After seven seconds the second has gone out and succeeded, and after ten there is still
  // no third.
  EXPECT_THAT(Server.ReceivedOf<PqRefreshShop>(), SizeIs(1));
  Wait(4);
  EXPECT_THAT(Server.ReceivedOf<PqRefreshShop>(), SizeIs(2));
  Wait(3);
  EXPECT_THAT(Server.ReceivedOf<PqRefreshShop>(), SizeIs(2));
  EXPECT_FALSE(UserExtensions::IsAlreadyPastShopRefreshTime(G::Uc()));
}

TEST_F(ShopPageTest, ARefreshThatFallsDueDuringAPurchaseWaitsForItsEnd) {
  WithStore();
  StartOnline();
  OpenShop();
  TapInShop(ProductSlot(kWeekOfGems, "BuyButton"));
  // The box is left open on purpose, since a purchase counts as going on while it waits for its
  // answer.
  WaitFor(ByTextContaining(Nls::Str("결제를 계속 하시겠습니까?")));
  Account().Uc.User.Set(&UserData::LastShopRefreshTime, Clock::ServiceNow().AddDays(-2));
  Account().PushChanges();
  // Long enough for the shop to notice that a refresh is due, so the absence of a request means
  // that it is being held back.
  Wait(2.5f);
  EXPECT_THAT(Server.ReceivedOf<PqRefreshShop>(), IsEmpty());
  AnswerBox(Nls::Str("결제를 계속 하시겠습니까?"), QuestionResult::No);
  // Answering No ends the purchase, and the refresh that was held back has to follow without
  // another tap.
  StepUntil([&] { return !Server.ReceivedOf<PqRefreshShop>().empty(); });
}

}  // namespace
}  // namespace velmor
