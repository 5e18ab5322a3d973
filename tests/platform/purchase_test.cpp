/*
 * Takes purchases through their whole course: the server prepares one and gives it a number, the
 * store takes the payment, the server verifies the receipt, the store consumes the purchase, and
 * the goods are shown. Buy() starts one and collects the screen's callbacks in Calls, whose order
 * the tests compare. Unconsumed() is the store's own list; what stays there after a failure is
 * what RestartAndResume() offers to finish at the next start. The last tests cover the App Store,
 * the editor's store and the plain billing wrapper.
 */
#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "data/game_data.h"
#include "data/rows/shop_product.h"
#include "net/config/build_setting.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/store/adapters/iap_store_editor.h"
#include "platform/store/billing_wrapper/google_play_iap_manager.h"
#include "platform/store/in_app_purchase_manager.h"
#include "protocol/messages/shop.h"
#include "support/core/log_capture.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGems = 500001;
constexpr char kGemsInStore[] = "velmor.gems80";
constexpr int kLeaguePack = 500502;
constexpr int kWithdrawnPack = 500501;

class PurchaseTest : public OnlinePlatformTest, public Referable {
 protected:
  Service<BuildSetting::State> Setting;
  // What the screen was told, in order.
  std::vector<std::string> Calls;
  // Follows the flag that a purchase switches off and on again. The destructor checks that every
  // test, however its purchase ended, leaves it on; otherwise the goods bar would stop following
  // the account.
  bool GoodsBarFollows = true;

  PurchaseTest() {
    G::SocialPlatformManager().AddConnectedAuthType(ServicePlatformKind::GooglePlay);
    G::EventSystem().RegisterListener<SetUserDataChangeFlagEvent>(
        this, [this](const SetUserDataChangeFlagEvent& event) { GoodsBarFollows = event.ChangeFlag; });
    // The number is larger than 32 bits can hold, so a narrower type on its way to the receipt
    // would change it.
    Player.Server.On<PqBuyCashProductPrepare>([](auto&, auto&) { return PrBuyCashProductPrepare{9'000'000'001}; });
    Player.Server.On<PqBuyCashProduct>([](auto&, auto&) { return PrBuyCashProduct{}; });
  }
  ~PurchaseTest() override { EXPECT_TRUE(GoodsBarFollows); }

  static InAppPurchaseManager& Shop() { return G::InAppPurchaseManager(); }
  // Returns a reference to the store's list, so tests can also fill it.
  std::vector<BillingClient::PurchaseRecord>& Unconsumed() { return Phone.Billing.Inventory.Purchases; }

  void Buy(int productId = kGems) {
    // Calls holds only what came after the latest Buy(), even if an earlier purchase is still
    // running.
    Calls.clear();
    Shop().Purchase(
        {productId,
         [this](GoodsType type, int amount) { Calls.push_back(fmt::format("{} {}", EnumName(type), amount)); },
         [this] { Calls.push_back("purchased"); }, [this] { Calls.push_back("exit"); }});
  }
  void WaitForExit() {
    StepUntil([&] { return std::ranges::count(Calls, "exit") > 0; });
  }
  // A refusal shows one box and calls the exit callback alone, with neither "purchased" nor goods.
  void ExpectRefusal(const std::string& text, int productId = kGems) {
    Buy(productId);
    Answer(text);
    EXPECT_THAT(Calls, ElementsAre("exit")) << text;
    ExpectIdleScreen();
  }
  // The next start of the game, up to the home page's question.
  void RestartAndResume(std::string_view answer) {
    // The store has to connect afresh, as it would in a new process. The linked accounts are
    // loaded before the store starts, and the steps give it time to report its unfinished
    // purchases.
    Phone.Billing.Connected = false;
    Restart();
    G::SocialPlatformManager().LoadConnectedAuthTypeList();
    Shop().TryToInit();
    Step(5);
    ASSERT_TRUE(Shop().TryResumeUnfinishedPurchases());
    // The question is asked once for each start, so the second call must decline while the first
    // is under way.
    EXPECT_FALSE(Shop().TryResumeUnfinishedPurchases());
    Answer(Nls::Str("완료하시겠습니까?"), answer);
    Wait(1);
  }
};

TEST_F(PurchaseTest, AVerifiedPurchaseIsConsumedAndThenShown) {
  // The receipt values all contain "secret", so a single search shows whether any of them got into
  // the log.
  LogCapture log;
  Shop().TryToInit();
  Buy();
  WaitForExit();

  // The goods come last, after the exit, so that the screen is free again when they fly in.
  EXPECT_THAT(Calls, ElementsAre("purchased", "exit", "Gem 80"));
  EXPECT_THAT(Sent<PqBuyCashProduct>(),
              ElementsAre(PqBuyCashProduct{
                  kGems, ReceiptInfo{9'000'000'001, MarketType::GoogleStore, 0.99f, "secret-order", "secret-signature",
                                     R"({"secret":1})", kGemsInStore, std::nullopt}}));
  EXPECT_THAT(Unconsumed(), IsEmpty());
  EXPECT_EQ(Phone.Analytics.Transactions.at(0).Signature, "secret-signature");
  EXPECT_EQ(Phone.Attribution.Events.at(0).AdvertiserRefId, "secret-order");
  EXPECT_THAT(Phone.Facebook.Logged, ElementsAre("purchase velmor.gems80"));
  EXPECT_EQ(Shop().GetStoreProductPrice(kGems), "$0.99");
  EXPECT_FALSE(log.Contains("secret"));
  ExpectIdleScreen();
}

TEST(InAppPurchaseTemplateTest, ItsLogLineWithholdsTheReceipt) {
  const InAppPurchaseTemplate purchase{.ProductId = kGems,
                                       .Tid = 7,
                                       .Price = 0.99f,
                                       .PriceCurrencyCode = "USD",
                                       .ReceiptKey = "secret-order",
                                       .ReceiptEncrypted = "secret-signature",
                                       .ReceiptJson = R"({"secret":1})",
                                       .StoreProductId = kGemsInStore};
  EXPECT_EQ(purchase.ToString(), "500001|7|0.99|USD|(withheld)|(withheld)|velmor.gems80");
  // Empty receipt fields stay empty instead of reading "(withheld)", so the line still shows
  // whether there was a receipt.
  EXPECT_EQ(InAppPurchaseTemplate{}.ToString(), "0|0|0||||");
}

// A login meanwhile loads the tables again, so what is shown comes from the product as it is once the server has
// answered.
TEST_F(PurchaseTest, TheProductIsReadAgainOnceTheServerHasAnswered) {
  // Replaces the product while the purchase waits for this very answer: 80 gems become 90. A row
  // held from before the request would show the old amount or no longer exist.
  Player.Server.On<PqBuyCashProduct>([this](auto&, auto&) {
    Tables().Table<ShopProduct>(R"([{"Id": 500001, "Type": "Gem", "PaymentType": "Cash", "Price": 99,
        "Name": "Pinch of Gems", "Goods": ["M:90"], "GoogleProductId": "velmor.gems80"}])");
    G::GameData().ReleaseReplaced();
    return PrBuyCashProduct{};
  });
  Shop().TryToInit();
  Buy();
  WaitForExit();
  EXPECT_THAT(Calls, ElementsAre("purchased", "exit", "Gem 90"));
}

TEST_F(PurchaseTest, APacksGoodsFlyInAfterItsChest) {
  // The chest dialog needs a layout to open; an empty one will do.
  Assets.Files["UiTemplateDialog/OpenChestDialog.xml"] = R"(<UiDialog/>)";
  ReplyTo<PqBuyCashProduct>(ResultCode::Ok, PrBuyCashProduct{{{GoodsType::Gem, 300}, {GoodsType::Gold, 20}}, {{}, {}}});
  Buy(kLeaguePack);
  WaitForExit();
  Wait(1);
  // The chest is still open, so no goods have been reported. They follow when it closes, in the
  // order of the server's list.
  EXPECT_THAT(Calls, ElementsAre("purchased", "exit"));
  G::UiManager().HideAllModals();
  EXPECT_THAT(Calls, ElementsAre("purchased", "exit", "Gem 300", "Gold 20"));
}

TEST_F(PurchaseTest, AGuestIsWarnedFirst) {
  G::SocialPlatformManager().RemoveConnectedAuthType(ServicePlatformKind::GooglePlay);
  Buy();
  Answer(Nls::Str("결제를 계속 하시겠습니까?"), "NO");
  EXPECT_THAT(Calls, ElementsAre("exit"));
  // NO must stop the purchase before the server is asked to prepare one.
  EXPECT_THAT(Sent<PqBuyCashProductPrepare>(), IsEmpty());
}

TEST_F(PurchaseTest, EveryObstacleBeforeThePaymentHasItsBox) {
  Phone.Billing.Connects = false;
  ExpectRefusal(Nls::Str("결제 서버 접속에 실패했습니다."));
  Phone.Billing.Connects = true;
  Phone.Billing.ListsProducts = false;
  ExpectRefusal(Nls::Str("스토어에 등록된 상품이 없습니다."));
  Phone.Billing.ListsProducts = true;
  // The product list was missing at the last connection, so this drops it and makes the next
  // purchase connect again.
  Phone.Billing.Connected = false;
  ExpectRefusal(Nls::Str("구매할 수 없는 상품입니다."), kWithdrawnPack);

  // The store has two codes for a cancelled payment, and both must read as the player's choice.
  // Other errors show their code on a second line, as with the 6 below.
  for (const int cancelled : {BillingClient::kUserCanceled, BillingClient::kFlowCanceled}) {
    Phone.Billing.PurchaseResponse = cancelled;
    ExpectRefusal(Nls::Str("결제를 취소하셨습니다."));
  }
  Phone.Billing.PurchaseResponse = BillingClient::kError;
  ExpectRefusal(Nls::Str("결제에 실패하였습니다.") + "\n6");

  Phone.Billing.PurchaseResponse = BillingClient::kOk;
  // An Ok without a body brings no purchase number, so it must count as a failure and not lead to
  // a payment.
  ReplyTo<PqBuyCashProductPrepare>(ResultCode::Ok);
  ExpectRefusal(Nls::Str(ResultCode::Fail));
  G::SetComm(nullptr);
  ExpectRefusal(Nls::Str(ResultCode::ClientSendFail));
  EXPECT_EQ(Phone.Billing.Payments, 0);
}

TEST_F(PurchaseTest, AForeignPayloadFailsInsteadOfHanging) {
  // The purchase number comes back from the store in the payload. If it cannot be read, the
  // purchase has to end with a box and the exit callback.
  Phone.Billing.Payload = "not a number";
  ExpectRefusal(Nls::Str("결제에 실패하였습니다."));
}

TEST_F(PurchaseTest, APaymentsBoxHasNoCloseButtonAndNeitherADoubleTapNorTheBackKeyDisturbsIt) {
  Buy();
  // Gives the waiting box time to appear while the payment is still running.
  Step(2);
  ASSERT_TRUE(Sees(ByText(Nls::Str("결제 중입니다..."))));
  EXPECT_FALSE(Sees("MessageBoxDialog/CloseButton"));
  G::UiManager().SendEscapeToTopDialog();
  // This second tap clears Calls, but both purchases write to the same list. One "purchased" and
  // one payment therefore show that the first went on and the second was turned away.
  Buy();
  Answer(Nls::Str("다른 결제를 진행 중입니다."));
  EXPECT_EQ(Phone.Billing.Payments, 1);
  EXPECT_THAT(Calls, testing::Contains("purchased").Times(1));
  ExpectIdleScreen();
}

TEST_F(PurchaseTest, ARefusedPurchaseWaitsInTheStoreUntilItIsResumed) {
  ReplyTo<PqBuyCashProduct>(ResultCode::PaymentNotExist);
  ExpectRefusal(Nls::Str(ResultCode::PaymentNotExist));

  // The refused purchase still lies in the store, so buying again leads to the question about
  // finishing it. NO leaves it there for the next start.
  Buy();
  Answer(Nls::Str("완료하시겠습니까?"), "NO");
  EXPECT_EQ(Unconsumed().size(), 1u);

  RestartAndResume("YES");
  ASSERT_EQ(Sent<PqBuyCashProduct>().size(), 2u);
  // The resumed request must equal the first one, with the same number and receipt, so that the
  // server can recognise the payment. No second payment is made.
  EXPECT_EQ(Sent<PqBuyCashProduct>()[0], Sent<PqBuyCashProduct>()[1]);
  EXPECT_EQ(Phone.Billing.Payments, 1);
  EXPECT_THAT(Unconsumed(), IsEmpty());
  EXPECT_FALSE(Shop().TryResumeUnfinishedPurchases());
}

TEST_F(PurchaseTest, WhatTheServerIsDoneWithIsConsumed) {
  // PaymentNotExist is consumed on this target, while in the test before it left the purchase in
  // the store. The other two codes mean that the server has already dealt with the payment.
  Setting->Target = BuildSetting::kQaTarget;
  for (const auto code : {ResultCode::PaymentAlreadyGiven, ResultCode::PaymentRefunded, ResultCode::PaymentNotExist}) {
    ReplyTo<PqBuyCashProduct>(code);
    Buy();
    Answer(Nls::Str(code));
    // The purchase counts as finished, but no goods are reported, because the server gave none
    // this time.
    EXPECT_THAT(Calls, ElementsAre("purchased", "exit"));
    EXPECT_THAT(Unconsumed(), IsEmpty());
  }
  Answer(ShopProduct::Table()[kGems].Name);
}

TEST_F(PurchaseTest, ResumingGoesOnPastPurchasesThatCannotBeVerified) {
  // The first product is not in the tables, the second loses its receipt text below, and only the
  // third can be verified. The faulty ones come first, to show that they do not hold it up.
  Unconsumed() = {ScriptedBilling::Paid("velmor.unknown", "1"), ScriptedBilling::Paid("velmor.gems450", "2"),
                  ScriptedBilling::Paid(kGemsInStore, "3")};
  Unconsumed()[1].Json.clear();
  RestartAndResume("YES");
  Answer(Nls::Str("기존 결제 처리 중 오류가 발생했습니다."));
  ASSERT_EQ(Sent<PqBuyCashProduct>().size(), 1u);
  EXPECT_EQ(Sent<PqBuyCashProduct>()[0].ReceiptInfo->Tid, 3);
  // The purchase without a receipt text is consumed unsent, while the unknown product stays in the
  // store.
  ASSERT_EQ(Unconsumed().size(), 1u);
  EXPECT_EQ(Unconsumed()[0].ProductId, "velmor.unknown");
}

TEST_F(PurchaseTest, TheAppStoreResumesSellsAndCancels) {
  Phone.Settings.Os = OsType::IOS;
  // A payment left open by an earlier run, which the next start has to find and finish.
  Phone.Payments.Open = {ScriptedPayments::Paid(kGemsInStore)};
  RestartAndResume("YES");
  Buy();
  WaitForExit();
  EXPECT_THAT(Phone.Payments.Open, IsEmpty());
  ASSERT_EQ(Sent<PqBuyCashProduct>().size(), 2u);
  // A resumed and a new payment for the same product must reach the server in the same form.
  EXPECT_EQ(Sent<PqBuyCashProduct>()[0], Sent<PqBuyCashProduct>()[1]);

  Phone.Payments.BuyError = {PaymentClient::kPaymentCancelled};
  ExpectRefusal(Nls::Str("결제를 취소하셨습니다."));
}

TEST_F(PurchaseTest, NoStartUpMakesTheStoreThatSellsWithoutAPayment) {
  Setting->Target = "Studio1";
  RestartOnDesktop();
  // Even with this build target the start-up leaves the game without a store, so the one below has
  // to be made by hand.
  EXPECT_FALSE(Shop().HasStore());
  EXPECT_FALSE(Shop().IsOnSale(kGems));

  IapStoreEditor store;
  EXPECT_EQ(store.GetStoreProductPrice(kGems), "KRW 99");
  EXPECT_TRUE(store.IsOnSale(kGems));
  EXPECT_FALSE(store.IsOnSale(1));
  // Finishes without any billing client and hands back the number it was given.
  const IapBillingResult sold = Finish(store.ProcessPurchase(kGems, 7));
  EXPECT_EQ(sold.Response.Code, IapResponseCode::Ok);
  EXPECT_EQ(sold.Purchase.Tid, 7);
  EXPECT_EQ(sold.Purchase.Price, 972837.0f);
}

TEST_F(PurchaseTest, ThePlainWrapperSellsOnceItsProductsAreLoaded) {
  ScriptedBilling billing;
  billing.Connects = false;
  billing.AddProduct("item");
  IAPManagerFactory factory(billing, "key");
  IAPManager& store = factory.GetIAPManager();
  Step(3);
  EXPECT_EQ(store.ErrorCode, IAPManager::ERRORCODE::LOGINFAILED);
  // Comes before the products are loaded and must not pay: the count at the end is 1, from the
  // later call.
  store.PurchaseItem("item", {});

  // The price is read inside the callback, so the dictionary must be filled before it is called.
  store.LoadProduct([&] { Calls.push_back(store.ProductsDictionary.at("item")); }, {});
  Step(3);
  store.PurchaseItem("item", [&](bool, const std::string& id, const auto&, const auto&) { Calls.push_back(id); });
  Step(3);
  EXPECT_THAT(Calls, ElementsAre("$0.99", "item"));
  EXPECT_EQ(billing.Payments, 1);
}

}  // namespace
}  // namespace velmor
