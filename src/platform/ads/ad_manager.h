// Advertisements that a player may watch for a reward. The game ships with a provider that has none, so every offer
// says so; a build that has an advertising network passes its own provider in.
#pragma once

#include <functional>
#include <memory>

#include "core/records/enum_table.h"
#include "core/service.h"

namespace velmor {
namespace AdService {

VELMOR_ENUM(Placement, int, MainChest, ShopTodayAd);

using Callback = std::function<void()>;

class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual bool Init() = 0;
  virtual bool IsAvailable(Placement placement) const = 0;
  // Calls exactly one of the two when the advertisement is over.
  virtual void Show(Placement placement, Callback onSucceeded, Callback onFailed) = 0;
};

class DefaultAdProvider : public IAdProvider {
 public:
  bool Init() override { return false; }
  bool IsAvailable(Placement) const override { return false; }
  void Show(Placement, Callback, Callback onFailed) override { onFailed(); }
};

}  // namespace AdService

class AdManager {
 public:
  explicit AdManager(std::shared_ptr<AdService::IAdProvider> provider) : _provider(std::move(provider)) {}

  void Init();
  bool HasAvailableAd(AdService::Placement placement) const;
  // Either callback may be empty.
  void ShowAd(AdService::Placement placement, AdService::Callback onSucceeded, AdService::Callback onFailed);

 private:
  std::shared_ptr<AdService::IAdProvider> _provider;
  bool _initialized = false;
};

namespace G {
inline velmor::AdManager& AdManager() { return Installed<velmor::AdManager>::Get(); }
}  // namespace G

}  // namespace velmor
