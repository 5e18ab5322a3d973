/*
 * Puts a single advertisement placement behind three calls that check for an advertisement, word
 * the offer and play it, with the outcome reported through one callback.
 */
#include "screens/chests/advertisement.h"

#include "core/locale/nls.h"
#include "platform/ads/ad_manager.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr auto kPlacement = AdService::Placement::ShopTodayAd;

}  // namespace

bool CheckAdvertisementAvailable() {
  if (G::AdManager().HasAvailableAd(kPlacement)) return true;
  G::UiManager().ShowSimpleMessageBox(Nls::Str("시청할 수 있는 광고가 없습니다."));
  return false;
}

std::string WatchAdText() {
  return G::AdManager().HasAvailableAd(kPlacement) ? Nls::Str("Watch an ad") : Nls::Str("No ads available");
}

void ShowAdvertisement(std::function<void(bool isSucceeded)> onFinished) {
  // Copies the callback, and so has to come before the std::move below, which empties onFinished.
  auto onSkipped = [onFinished] {
    G::UiManager().ShowSimpleMessageBox(Nls::Str("광고가 스킵되었습니다."));
    onFinished(false);
  };
  G::AdManager().ShowAd(kPlacement, [onFinished = std::move(onFinished)] { onFinished(true); }, std::move(onSkipped));
}

}  // namespace velmor
