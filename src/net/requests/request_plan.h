// The steps that every operation of a request family takes, and the choices between them. Left alone, a plan is refused
// offline with a toast; online it sends its message, succeeds on `Ok` and shows any other code in a toast.
//
//   return RequestPlan<ChestOpenResult>(PqOpenChest{slotId})
//       .HoldGoodsBar()
//       .Offline([=](TrackableUserContext& uc) { return LocalRules::OpenChest(uc, slotId); })
//       .Read<PrOpenChest>(&PrOpenChest::ChestOpenResult)
//       .Start();
#pragma once

#include <functional>
#include <string>

#include "model/user/user_context.h"
#include "net/requests/operation.h"
#include "protocol/any_message.h"

namespace velmor {

// A plan without the type of its value, so that the steps are compiled once.
struct RequestSteps {
  enum class WhenOffline { Refuse, Ignore, Apply, Send };

  AnyMessage Message;
  WhenOffline Offline = WhenOffline::Refuse;
  std::function<void(TrackableUserContext&)> ApplyLocally;
  float Delay = 0;
  bool HoldsGoodsBar = false;
  bool RefreshesGoodsOnFailure = false;
  bool IsQuiet = false;
  std::optional<ResultCode> QuietCode;
  // False when the body is missing.
  std::function<bool(const AnyMessage&)> ReadBody;
  std::string MissingBodyFunction;
  std::string MissingBodyMessage;
  bool ToastsMissingBody = false;
  std::function<void()> Accepted;
  std::function<void()> AcceptedAfterCompletion;
  std::function<void(ResultCode)> Finish;
};

// Both run it on the application's host.
Task StartRequestSteps(RequestSteps steps);
Task StartOperation(const Task& task);
void ShowToast(const std::string& text);
// For an operation on something that is not there, or no longer: an error in the log, and the toast of `Fail`.
void ReportMissing(std::string_view function, std::string_view what, int id);

template <class T = Done>
class RequestPlan {
 public:
  explicit RequestPlan(AnyMessage message) : _steps{.Message = std::move(message)} {}

  // Offline, `rule` changes the user and gives the value. One that throws changes nothing, and fails.
  template <class Rule>
  RequestPlan& Offline(Rule rule) {
    _steps.Offline = RequestSteps::WhenOffline::Apply;
    _steps.ApplyLocally = [rule = std::move(rule), result = _result](TrackableUserContext& uc) {
      if constexpr (std::is_same_v<T, Done>) {
        rule(uc);
      } else {
        result->Value = rule(uc);
      }
    };
    return *this;
  }
  RequestPlan& IgnoredOffline() { return With(&RequestSteps::Offline, RequestSteps::WhenOffline::Ignore); }
  RequestPlan& SentOffline() { return With(&RequestSteps::Offline, RequestSteps::WhenOffline::Send); }

  RequestPlan& After(float seconds) { return With(&RequestSteps::Delay, seconds); }
  // Until the change has been applied, the goods bar shows no gains.
  RequestPlan& HoldGoodsBar() { return With(&RequestSteps::HoldsGoodsBar, true); }
  RequestPlan& RefreshGoodsOnFailure() { return With(&RequestSteps::RefreshesGoodsOnFailure, true); }
  // No toast for any code, or for that one.
  RequestPlan& Quiet() { return With(&RequestSteps::IsQuiet, true); }
  RequestPlan& QuietOn(ResultCode code) { return With(&RequestSteps::QuietCode, code); }

  // `value` takes the reply's body and gives a `T` or an optional one. With no value the operation fails.
  template <class Body, class Projection = std::identity>
  RequestPlan& Read(Projection value = {}) {
    return With(&RequestSteps::ReadBody, [value, result = _result](const AnyMessage& message) {
      if (const Body* body = message.As<Body>()) result->Value = std::invoke(value, *body);
      return result->Value.has_value();
    });
  }
  RequestPlan& LogMissingBody(std::string function, std::string message) {
    return With(&RequestSteps::MissingBodyFunction, std::move(function))
        .With(&RequestSteps::MissingBodyMessage, std::move(message));
  }
  RequestPlan& ToastMissingBody() { return With(&RequestSteps::ToastsMissingBody, true); }

  // Runs when the server has done it, with the value if it wants it, before whoever awaits the operation goes on. Never
  // offline.
  template <class Action>
  RequestPlan& OnAccepted(Action action) {
    return With(&RequestSteps::Accepted, [action = std::move(action), result = _result] {
      if constexpr (std::is_invocable_v<Action>) {
        action();
      } else {
        action(*result->Value);
      }
    });
  }

  // Runs when the server has done it, once whoever awaits the operation has taken the value and gone on to its next
  // wait: for a report that follows the caller's own completion. Never offline.
  RequestPlan& AfterCompletion(std::function<void()> action) {
    return With(&RequestSteps::AcceptedAfterCompletion, std::move(action));
  }

  Operation<T> Start() {
    _steps.Finish = [result = _result](ResultCode code) {
      result->Code = code;
      if constexpr (std::is_same_v<T, Done>) result->Value.emplace();
      if (code != ResultCode::Ok) result->Value.reset();
    };
    return {StartRequestSteps(std::move(_steps)), _result};
  }

 private:
  template <class Member, class Value>
  RequestPlan& With(Member RequestSteps::* member, Value value) {
    _steps.*member = std::move(value);
    return *this;
  }

  RequestSteps _steps;
  OperationResultPtr<T> _result = std::make_shared<OperationResult<T>>();
};

}  // namespace velmor
