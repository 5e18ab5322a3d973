/*
 * Records what the game sends to analytics and scripts the replies of the permission prompt and
 * the ads. Analytics answers within the call, while the prompt and the ads call back a frame later
 * through `Later`.
 */
#include "support/platform/scripted_system.h"

#include <fmt/format.h>

#include "support/platform/later.h"

namespace velmor {

std::string SentEvent::ToString() const {
  std::string text = Name;
  for (const AnalyticsParameter& parameter : Parameters) {
    // The value is a variant, so the visitor formats whichever type it holds; parameters keep the
    // order in which they were sent.
    std::visit([&](const auto& value) { text += fmt::format(" {}={}", parameter.Name, value); }, parameter.Value);
  }
  return text;
}

std::vector<std::string> ScriptedAnalytics::Take() {
  std::vector<std::string> texts;
  // The exchange empties `Events` before the loop, so the next call gives only newer events.
  for (const SentEvent& event : std::exchange(Events, {})) texts.push_back(event.ToString());
  return texts;
}

EngineAnalyticsClient::Result ScriptedAnalytics::SendEvent(const std::string& name,
                                                           const AnalyticsParameters& parameters) {
  // Noted even when `Answer` is a failure, so a test can count attempts.
  Events.push_back({name, parameters});
  return Answer;
}

EngineAnalyticsClient::Result ScriptedAnalytics::SendTransaction(const Transaction& transaction) {
  Transactions.push_back(transaction);
  return Answer;
}

EngineAnalyticsClient::Result ScriptedAnalytics::SetUserGender(Gender gender) {
  UserGender = gender;
  return Answer;
}

EngineAnalyticsClient::Result ScriptedAnalytics::SetUserBirthYear(int year) {
  BirthYear = year;
  return Answer;
}

EngineAnalyticsClient::Result ScriptedAnalytics::SetUserId(const std::string& id) {
  UserId = id;
  return Answer;
}

void ScriptedPermissions::Request(AndroidPermission permission, std::function<void(const Result&)> done) {
  ++Prompts;
  if (!Answer) return;
  // `IsGranted` changes immediately, before the callback. An answer other than `GRANTED` also
  // takes away an earlier grant.
  Granted = Answer == State::GRANTED;
  // The result is built now, so changing `Answer` afterwards does not alter this reply.
  Later([done, result = Result{{permission, *Answer}}] { done(result); });
}

void ScriptedAds::Show(AdService::Placement, AdService::Callback onSucceeded, AdService::Callback onFailed) {
  // The outcome is chosen when the ad is shown, and exactly one of the callbacks runs.
  Later(IsWatchedToTheEnd ? onSucceeded : onFailed);
}

}  // namespace velmor
