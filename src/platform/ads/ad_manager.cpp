/*
 * Passes advertisement requests on to the provider once Init has succeeded; until then no
 * advertisement is available and ShowAd reports failure at once.
 */
#include "platform/ads/ad_manager.h"

#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");

// Lets callbacks be called without a test, since calling an empty std::function throws.
AdService::Callback OrNothing(AdService::Callback callback) {
  return callback ? std::move(callback) : [] {};
}

}  // namespace

void AdManager::Init() {
  _initialized = _provider->Init();
  if (!_initialized) kLog.Debug("AdManager failed to initialize ad provider");
}

bool AdManager::HasAvailableAd(AdService::Placement placement) const {
  return _initialized && _provider->IsAvailable(placement);
}

void AdManager::ShowAd(AdService::Placement placement, AdService::Callback onSucceeded, AdService::Callback onFailed) {
  if (!_initialized) return OrNothing(std::move(onFailed))();
  _provider->Show(placement, OrNothing(std::move(onSucceeded)), OrNothing(std::move(onFailed)));
}

}  // namespace velmor
