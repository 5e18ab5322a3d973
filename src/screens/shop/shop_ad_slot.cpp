#include "screens/shop/shop_ad_slot.h"

#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "net/requests/families/shop_task_processor.h"
#include "screens/chests/advertisement.h"
#include "ui/display/time_texts.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

TimeSpan RemainTime() {
  const DateTime next = G::Uc().User->LastShopAdWatchTime.AddHours(GameRule::Data().ShopAdCoolTime);
  return next - Clock::ServiceNow();
}

// The whole span counts, days too; the last part of a second is not worth a countdown.
bool IsCooledDown(TimeSpan remaining) { return remaining < TimeSpan::FromSeconds(1); }

}  // namespace

// On the application's host, so that the gems are granted even when the shop is left meanwhile.
Task ProcessGetAdReward(Ref<ShopAdSlot> slot) {
  if (!co_await ShopTaskProcessor::ProcessGetAdReward() || !slot) co_return;
  if (StatBar* bar = G::StatBar()) {
    bar->ShowGoodsAnimation(GoodsType::Gem, GameRule::Data().ShopAdReward, slot->GetNode().Position(), 0, true);
  }
  slot->Recompute();
}

void ShopAdSlot::Set() {
  Caption->Text = Nls::Str("무료 보석 받기");
  Reward_Text->Text = std::to_string(GameRule::Data().ShopAdReward);
  _canWatchAd = IsCooledDown(RemainTime());
  ShowLook(_canWatchAd);
}

void ShopAdSlot::ShowLook(bool watchable) {
  WatchAd->SetActive(watchable);
  Cooldown->SetActive(!watchable);
  SlotButton->Enable(watchable);
  if (watchable) {
    WatchAd_Text->Text = WatchAdText();
    _refreshTimer.reset();
  } else {
    // Already run out, so that the countdown shows on the next frame.
    _refreshTimer.emplace(TimerUpdateType::IndependentUpdate);
  }
}

void ShopAdSlot::OnFrame() {
  if (_refreshTimer && !_refreshTimer->Active()) Recompute();
}

void ShopAdSlot::Recompute() {
  const TimeSpan remaining = RemainTime();
  if (IsCooledDown(remaining)) {
    _canWatchAd = true;
    return ShowLook(true);
  }
  if (!_refreshTimer) ShowLook(false);
  Cooldown_Text->Text = TimeExtension::MakeTimeRemainingFormatText(remaining);
  if (_refreshTimer) _refreshTimer->Start(1);
}

void ShopAdSlot::OnSlotButtonClicked() {
  if (!_canWatchAd || !CheckAdvertisementAvailable()) return;
  _canWatchAd = false;
  ShowAdvertisement(WeakCallback(this, &ShopAdSlot::OnAdFinished));
}

void ShopAdSlot::OnAdFinished(bool isSucceeded) {
  if (!isSucceeded) {
    _canWatchAd = true;
    return;
  }
  G::AppTasks().Start(ProcessGetAdReward(this));
}

}  // namespace velmor
