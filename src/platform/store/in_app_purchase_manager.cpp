/*
 * Takes a cash purchase from the player's consent to the delivered goods, and offers to complete
 * those that an earlier attempt left open. A new purchase loads the store, passes the checks, gets
 * a transaction id from the game server, takes the payment, has it processed by
 * ProcessBuyCashProduct and only then consumes it. This order matters: a paid purchase that is not
 * consumed can be found again as an unfinished one. The purchasing flag and the resume task keep
 * the two flows from running at the same time.
 */
#include "platform/store/in_app_purchase_manager.h"

#include "core/guard.h"
#include "core/locale/nls.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/engine.h"
#include "net/config/build_setting.h"
#include "net/requests/request_channel.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/calling_indicator.h"
#include "platform/store/adapters/iap_store_base.h"
#include "platform/store/purchase_verification.h"
#include "protocol/messages/shop.h"
#include "resources/constants.h"
#include "ui/dialogs/boxes/message_box_dialog.h"

namespace velmor {
namespace {

std::string TwoLines(std::string_view firstKey, std::string_view secondKey) {
  return Nls::Str(firstKey) + "\n" + Nls::Str(secondKey);
}

// The indicator lives in this coroutine's frame, so it lasts as long as the work does.
Task WithIndicator(Task work) {
  const CallingIndicator indicator;
  co_await work;
}

ValueTask<bool> ConfirmGuestPurchase() {
  const std::string warning = Nls::Str("게스트 모드에서 결제한 상품은 로그아웃시 모두 초기화 됩니다.") + "\n\n" +
                              Nls::Str("결제를 계속 하시겠습니까?");
  const UiDialogHandle box = ShowPaymentBox(warning, QuestionType::YesNo);
  // Only a plain Yes goes on; any other way of ending the box counts as a refusal.
  co_return co_await box.WaitForResult<QuestionResult>() == QuestionResult::Yes;
}

// Nothing, and a box that says why, when the server does not open one.
ValueTask<std::optional<int64_t>> OpenTransaction(int productId) {
  const CallPtr call = G::ChannelSend(PqBuyCashProductPrepare{productId, CommonConst::MarketType});
  co_await call;
  if (const auto* reply = call->As<PrBuyCashProductPrepare>(); reply && call->Succeeded()) co_return reply->Tid;
  // A call can succeed and still bring a reply of another type. Its own code would then report
  // success, so Fail is shown instead.
  ShowPaymentBox(Nls::Str(call->Succeeded() ? ResultCode::Fail : call->Reply.Code));
  co_return std::nullopt;
}

void ReportUnpaid(const IapResponse& response) {
  // A cancelled payment gets no store message, as the player chose it; a failed one shows the
  // message on a second line.
  ShowPaymentBox(response.Code == IapResponseCode::UserCanceled
                     ? Nls::Str("결제를 취소하셨습니다.")
                     : Nls::Str("결제에 실패하였습니다.") + "\n" + response.Message);
}

void RunCallback(const std::function<void()>& callback) {
  if (callback) RunGuarded("A purchase's callback", callback);
}

}  // namespace

InAppPurchaseManager::InAppPurchaseManager(std::unique_ptr<IapStoreBase> store) : _iapStore(std::move(store)) {}

InAppPurchaseManager::~InAppPurchaseManager() = default;

void InAppPurchaseManager::Purchase(CashPurchase purchase) {
  G::AppTasks().Start(ProcessPurchase(std::move(purchase)));
}

void InAppPurchaseManager::TryToInit() {
  // Runs in the background. A purchase made meanwhile joins this load instead of starting another.
  if (_iapStore) G::AppTasks().Start(_iapStore->ProcessLoadStore());
}

bool InAppPurchaseManager::TryResumeUnfinishedPurchases() {
  if (!_iapStore || !_iapStore->IsReadyToProcessUnfinishedPurchases()) return false;
  if (!_iapStore->HasProducts() || !_iapStore->HasUnfinishedPurchases()) return false;
  // A purchase that is being verified is still in the store too, and must not be sent a second time.
  if (_isPurchasing || _resume.IsRunning()) return false;
  _resume = G::AppTasks().Start(ProcessResumePurchases());
  return true;
}

bool InAppPurchaseManager::IsOnSale(int productId) const { return _iapStore && _iapStore->IsOnSale(productId); }

std::string InAppPurchaseManager::GetStoreProductPrice(int productId) const {
  return _iapStore ? _iapStore->GetStoreProductPrice(productId) : "";
}

Task InAppPurchaseManager::ProcessPurchase(CashPurchase purchase) {
  // Counts from before the guest's question, whereas `_isPurchasing` is raised only after the
  // checks have passed. The scope exit lowers it on the early return too.
  ++_purchasesUnderWay;
  const ScopeExit done(WeakCallback(this, [this] { --_purchasesUnderWay; }));
  if (!G::SocialPlatformManager().HasConnectedAuthType() && co_await ConfirmGuestPurchase() != true) {
    co_return RunCallback(purchase.OnExit);
  }
  const UiDialogHandle payingBox = ShowPaymentBox(Nls::Str("결제 중입니다..."), QuestionType::None);
  // Only the end of the payment takes it away.
  if (auto* box = payingBox.Dialog<MessageBoxDialog>()) box->DisallowClosing();

  // OnPurchased runs only for a completed purchase and comes before OnExit, which also runs after
  // a refusal or a failure.
  if (co_await ProcessPurchaseInternal(purchase, payingBox) == true) RunCallback(purchase.OnPurchased);
  RunCallback(purchase.OnExit);
  if (payingBox.Visible()) G::UiManager().HideModal(*payingBox.Dialog());
}

ValueTask<bool> InAppPurchaseManager::ProcessPurchaseInternal(CashPurchase purchase, UiDialogHandle payingBox) {
  if (_iapStore) co_await WithIndicator(_iapStore->ProcessLoadStore());
  // Nothing is awaited between this check and the flag below. If two purchases wait for the same
  // load, the first to go on raises the flag and the second is turned away.
  if (!CanPurchase(purchase.ProductId)) co_return false;
  _isPurchasing = true;
  // Set up only after the check, so a purchase that was turned away cannot clear the state of the
  // one under way. The store pointer needs no test from here on, as CanPurchase has refused a
  // missing store.
  const ScopeExit release(WeakCallback(this, [this] {
    _isPurchasing = false;
    _iapStore->CancelPurchase();
  }));

  // The id must exist before the payment, because it is handed to the store along with the
  // product.
  const auto tid = Passed(co_await OpenTransaction(purchase.ProductId));
  if (!tid) co_return false;
  const IapBillingResult payment = Passed(co_await _iapStore->ProcessPurchase(purchase.ProductId, *tid));
  if (!payment.Response.IsSucceeded()) {
    ReportUnpaid(payment.Response);
    co_return false;
  }
  // Leaving here skips the consume, so the payment is not closed in the store before its goods are
  // granted.
  if (co_await ProcessBuyCashProduct(payment.Purchase, purchase.ShowGoodsAnimation, payingBox) != true) co_return false;

  G::Audio().Play(Constant::Sound::Purchase);
  co_await WithIndicator(_iapStore->ProcessConsume(payment.Purchase));
  co_return true;
}

bool InAppPurchaseManager::CanPurchase(int productId) {
  // The order of the tests counts: the later ones use the store pointer, and a running purchase
  // must be ruled out before its own entry in the store is taken for an unfinished one.
  if (!_iapStore || !_iapStore->IsConnected()) {
    ShowPaymentBox(TwoLines("결제 서버 접속에 실패했습니다.", "앱을 다시 실행해주세요."));
  } else if (!_iapStore->HasProducts()) {
    ShowPaymentBox(Nls::Str("스토어에 등록된 상품이 없습니다."));
  } else if (_isPurchasing || _resume.IsRunning()) {
    ShowPaymentBox(TwoLines("다른 결제를 진행 중입니다.", "잠시 후 다시 시도해주세요."));
  } else if (_iapStore->HasUnfinishedPurchases()) {
    // The new purchase is given up in favour of the old one. The tests above cover what
    // TryResumeUnfinishedPurchases asks for, so the resume starts, and the player has to buy again
    // afterwards.
    TryResumeUnfinishedPurchases();
  } else if (!_iapStore->IsOnSale(productId)) {
    ShowPaymentBox(Nls::Str("구매할 수 없는 상품입니다."));
  } else {
    return true;
  }
  return false;
}

Task InAppPurchaseManager::ProcessResumePurchases() {
  const UiDialogHandle question =
      ShowPaymentBox(TwoLines("완료되지 않은 기존 결제 정보가 존재합니다.", "완료하시겠습니까?"), QuestionType::YesNo);
  // The player has paid already, so only a plain No holds their goods back.
  if (co_await question.WaitForResult<QuestionResult>() == QuestionResult::No) co_return;

  Debug::LogFormat("[IAP] ProcessResumePurchases: start");
  std::vector<InAppPurchaseTemplate> cancelled;
  bool metUnresumable = false;
  // The list is a copy returned by value, so consuming a purchase cannot disturb the loop even if
  // the store's own list shrinks.
  for (const InAppPurchaseTemplate& purchase : _iapStore->UnfinishedPurchases()) {
    metUnresumable |= !purchase.IsResumable;
    // A purchase that is not resumable is consumed without being sent to the server. With one
    // accepted, one not resumable and one refused, the first two are consumed, the third goes to
    // `cancelled`, and the error box appears because of the second.
    if (!purchase.IsResumable || co_await ProcessBuyCashProduct(purchase, {}, {}) == true) {
      co_await _iapStore->ProcessConsume(purchase);
    } else {
      cancelled.push_back(purchase);
    }
  }
  // Called even with an empty list. Unless the adapter overrides it, nothing happens, and the
  // refused purchases stay as the store has them.
  _iapStore->CancelResumePurchases(cancelled);
  if (metUnresumable) ShowPaymentBox(Nls::Str("기존 결제 처리 중 오류가 발생했습니다."));
  Debug::LogFormat("[IAP] ProcessResumePurchases: finished");
}

}  // namespace velmor
