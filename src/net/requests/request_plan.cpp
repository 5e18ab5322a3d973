#include "net/requests/request_plan.h"

#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/math/numeric.h"
#include "engine/scene/engine.h"
#include "net/offline/offline_helper.h"
#include "net/requests/request_channel.h"
#include "net/requests/request_view.h"
#include "net/session/session.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr float kToastSeconds = 1;

// Also lets go when its task is stopped, which at shutdown may be after the event bus has gone.
class GoodsBarHold {
 public:
  explicit GoodsBarHold(bool isWanted) : _isHeld(isWanted) { Tell(false); }
  GoodsBarHold(const GoodsBarHold&) = delete;
  GoodsBarHold& operator=(const GoodsBarHold&) = delete;
  ~GoodsBarHold() { Tell(true); }

 private:
  void Tell(bool changeFlag) const {
    if (!_isHeld || !Installed<EventSystem>::Find()) return;
    RunGuarded("The goods bar", [&] { G::EventSystem().Trigger(SetUserDataChangeFlagEvent{changeFlag}); });
  }

  bool _isHeld;
};

ResultCode RunOffline(const RequestSteps& steps) {
  using enum RequestSteps::WhenOffline;
  if (steps.Offline == Refuse) ShowToast(Nls::Str("오프라인 모드에서는 이용할 수 없습니다."));
  if (steps.Offline != Apply) return ResultCode::Fail;

  const GoodsBarHold hold(steps.HoldsGoodsBar);
  if (OfflineHelper::ChangeUser(steps.Message.Name(), steps.ApplyLocally)) return ResultCode::Ok;
  ShowToast(Nls::Str(ResultCode::Fail));
  return ResultCode::Fail;
}

ResultCode HandleReply(const RequestSteps& steps, const Reply& reply) {
  const bool isAccepted = reply.Code == ResultCode::Ok;
  if (isAccepted && (!steps.ReadBody || steps.ReadBody(reply.Message))) {
    if (steps.Accepted) RunGuarded(steps.Message.Name(), steps.Accepted);
    return ResultCode::Ok;
  }

  if (steps.RefreshesGoodsOnFailure) G::EventSystem().Trigger(RefreshCurrentGoodsEvent{});
  if (!isAccepted) {
    if (!steps.IsQuiet && reply.Code != steps.QuietCode) ShowToast(Nls::Str(reply.Code));
    return reply.Code;
  }
  if (!steps.MissingBodyMessage.empty()) kLog.GameError(steps.MissingBodyFunction, steps.MissingBodyMessage);
  if (steps.ToastsMissingBody) ShowToast(Nls::Str(ResultCode::Fail));
  return ResultCode::Fail;
}

// A task's waiters resume in the order in which they began to wait, as soon as it ends; so one that begins to wait just
// before the operation ends runs after the lines that follow the caller's await.
Task RunAfterWaiters(Task operation, std::function<void()> action, std::string name) {
  co_await operation;
  RunGuarded(name, action);
}

// `self` is this task, for what has to wait for it.
Task ProcessRequestSteps(RequestSteps steps, std::shared_ptr<Task> self) {
  if (G::OfflineMode() && steps.Offline != RequestSteps::WhenOffline::Send) co_return steps.Finish(RunOffline(steps));

  for (int step = RoundToInt(steps.Delay / kFixedStep); step > 0; --step) co_await WaitForFixedStep{};
  CallPtr call;
  {
    const GoodsBarHold hold(steps.HoldsGoodsBar);
    call = G::ChannelSend(steps.Message);
    co_await call;
  }
  const ResultCode code = HandleReply(steps, call->Reply);
  if (code == ResultCode::Ok && steps.AcceptedAfterCompletion) {
    G::AppTasks().Start(
        RunAfterWaiters(std::exchange(*self, {}), steps.AcceptedAfterCompletion, std::string(steps.Message.Name())));
  }
  steps.Finish(code);
}

}  // namespace

Task StartRequestSteps(RequestSteps steps) {
  const auto self = std::make_shared<Task>();
  *self = StartOperation(ProcessRequestSteps(std::move(steps), self));
  return *self;
}

Task StartOperation(const Task& task) { return G::AppTasks().Start(task); }

void ShowToast(const std::string& text) {
  Installed<RequestView>::GetOrDefault().ShowSimpleMessageBox(text, kToastSeconds);
}

void ReportMissing(std::string_view function, std::string_view what, int id) {
  kLog.GameErrorFormat(function, "Not found.", "{}={}", what, id);
  ShowToast(Nls::Str(ResultCode::Fail));
}

}  // namespace velmor
