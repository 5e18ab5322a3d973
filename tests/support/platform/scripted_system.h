// A phone's smaller services for tests: they note what they are asked, and answer what their public fields say.
#pragma once

#include "platform/platform_clients.h"

namespace velmor {

struct SentEvent {
  std::string Name;
  AnalyticsParameters Parameters;

  // "GainGold Battle=5 Shop=0 ...", which is what tests compare.
  std::string ToString() const;
};

// It takes every event name, so this is where a test looks for what the game has reported.
class ScriptedAnalytics : public EngineAnalyticsClient {
 public:
  Result Answer = Result::Ok;
  std::vector<SentEvent> Events;
  std::vector<Transaction> Transactions;
  std::optional<Gender> UserGender;
  int BirthYear = 0;
  std::string UserId;

  // The events since the last call, as text.
  std::vector<std::string> Take();

  bool IsAvailable() const override { return true; }
  Result SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  Result SendTransaction(const Transaction& transaction) override;
  Result SetUserGender(Gender gender) override;
  Result SetUserBirthYear(int year) override;
  Result SetUserId(const std::string& id) override;
};

class ScriptedAttribution : public AttributionClient {
 public:
  std::string Referrer;
  int Sessions = 0;
  std::vector<Event> Events;

  void MeasureSession() override { ++Sessions; }
  void MeasureEvent(const Event& event) override { Events.push_back(event); }
  std::string InstallReferrer() const override { return Referrer; }
};

class ScriptedPermissions : public PermissionRequester {
 public:
  bool Granted = false;
  // Without one, the prompt never reports back.
  std::optional<State> Answer = State::GRANTED;
  bool Rationale = true;
  int Prompts = 0;

  bool IsGranted(AndroidPermission) const override { return Granted; }
  bool ShouldShowRationale(AndroidPermission) const override { return Rationale; }
  void Request(AndroidPermission permission, std::function<void(const Result&)> done) override;
};

class ScriptedScheduler : public NotificationScheduler {
 public:
  std::vector<LocalNotification> Scheduled;
  std::vector<int> Cancelled;

  bool IsAvailable() const override { return true; }
  void Schedule(const LocalNotification& notification) override { Scheduled.push_back(notification); }
  void Cancel(int id) override { Cancelled.push_back(id); }
};

class ScriptedRemotePush : public RemotePushClient {
 public:
  std::string PushToken = "push-token";
  bool Subscribed = false;

  void RequestIds(IdsCompletion done) override { done("player", PushToken); }
  void SetSubscription(bool subscribed) override { Subscribed = subscribed; }
};

class ScriptedDialogs : public SystemDialogs {
 public:
  RateResult RateAnswer = RateResult::Rated;
  int RatePrompts = 0;

  void ShowRateDialog(const RatePrompt&, std::function<void(RateResult)> done) override {
    ++RatePrompts;
    done(RateAnswer);
  }
};

class ScriptedCrashes : public CrashReportStore {
 public:
  std::vector<std::string> Reports;

  std::vector<std::string> TakeReports() override { return std::exchange(Reports, {}); }
};

class ScriptedAds : public AdService::IAdProvider {
 public:
  bool IsWatchedToTheEnd = true;

  bool Init() override { return true; }
  bool IsAvailable(AdService::Placement) const override { return true; }
  void Show(AdService::Placement, AdService::Callback onSucceeded, AdService::Callback onFailed) override;
};

}  // namespace velmor
