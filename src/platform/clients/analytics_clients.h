// The back ends of general analytics and of install attribution. The classes themselves are the answers of a device
// that has neither: they send nothing anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/analytics/analytics_event.h"

namespace velmor {

class EngineAnalyticsClient {
 public:
  enum class Result {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
  };
  enum class Gender { Male, Female, Unknown };

  struct Transaction {
    std::string ProductId;
    double Amount = 0;
    std::string Currency;
    std::string Receipt;
    std::string Signature;
    // The back end has a purchase service of its own, which the game does not use.
    bool UsingIapService = false;
  };

  virtual ~EngineAnalyticsClient() = default;

  virtual bool IsAvailable() const { return false; }
  virtual Result SendEvent(const std::string& /*name*/, const AnalyticsParameters&) { return kUnavailable; }
  virtual Result SendTransaction(const Transaction&) { return kUnavailable; }
  virtual Result SetUserGender(Gender) { return kUnavailable; }
  virtual Result SetUserBirthYear(int) { return kUnavailable; }
  virtual Result SetUserId(const std::string&) { return kUnavailable; }
  virtual Result FlushEvents() { return kUnavailable; }

 private:
  static constexpr Result kUnavailable = Result::UnsupportedPlatform;
};

class AttributionClient {
 public:
  struct Item {
    std::string Name;
    double UnitPrice = 0;
  };

  struct Event {
    std::string Name;
    double Revenue = 0;
    std::string CurrencyCode;
    std::string AdvertiserRefId;
    std::string Receipt;
    std::string ReceiptSignature;
    std::vector<Item> Items;
  };

  virtual ~AttributionClient() = default;

  virtual void Start(const std::string& /*advertiserId*/, const std::string& /*conversionKey*/) {}
  virtual void SetPackageName(const std::string&) {}
  virtual void MeasureSession() {}
  virtual void MeasureEvent(const Event&) {}

  virtual std::string InstallReferrer() const { return {}; }
  virtual std::string AdvertisingId() const { return {}; }
  virtual int64_t InstallDate() const { return 0; }
};

}  // namespace velmor
