/*
 * Brings the session onto a game server in two stages. ProcessConnect asks the end point for the
 * server's address and ends with a box if the answer fails or announces maintenance.
 * ProcessConnectGameServer then resolves the address, makes a new communicator the current one and
 * waits for it to connect or stop.
 */
#include "app/login/login_task_processor.h"
#include "core/locale/nls.h"
#include "engine/system/device.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor::LoginTaskProcessor {
namespace {

ValueTask<LoginTaskResult> ExplainStop(Communicator::StopReasonType reason) {
  using enum Communicator::StopReasonType;
  if (reason == InvalidVersion) {
    co_await UiDialogHelper::ShowInvalidVersionDialogBox();
    co_return LoginTaskResult{.Code = ResultCode::InvalidClientVersion};
  }
  if (reason == ConnectClosed || reason == ConnectTimeout || reason == Expired || reason == Mismatched) {
    co_await G::UiManager().ShowMessageBox(MessageCaption::ConnectionError, Nls::Str(reason), QuestionType::Ok);
    co_return LoginTaskResult{};
  }
  // Replaced by a newer connection, or kicked. The request that follows finds out which.
  co_return LoginTaskResult::Success();
}

}  // namespace

ValueTask<LoginTaskResult> ProcessConnect() {
  // This copy keeps the end point alive across the wait, even if the session is given another
  // meanwhile.
  const std::shared_ptr<ServerEndPointData> server = G::Session().ServerEndPoint;
  const auto answer =
      (co_await server->ProcessLoadGameServerAddr(G::Config().LanguageCode)).value_or(ServerConfigResult{});
  if (!answer.Success || answer.OnMaintenance) {
    co_await ShowMaintenanceBox(answer);
    co_return LoginTaskResult{.Code = answer.Code.value_or(ResultCode{})};
  }
  co_return LoginTaskResult::Of(co_await ProcessConnectGameServer());
}

ValueTask<LoginTaskResult> ProcessConnectIfNot() {
  // A communicator in a state other than None is kept and not replaced.
  if (G::Comm() && G::Comm()->State() != Communicator::StateType::None) co_return LoginTaskResult::Success();
  co_return LoginTaskResult::Of(co_await ProcessConnect());
}

ValueTask<LoginTaskResult> ProcessConnectGameServer() {
  const std::optional<IPEndPoint> endPoint = G::Session().ServerEndPoint->ResolveGameService();
  if (!endPoint) {
    if (G::Comm()) G::Comm()->Stop(Communicator::StopReasonType::Explicit);
    co_await ShowLoginFailedBox(ResultCode::LoginFail);
    co_return LoginTaskResult{};
  }
  const auto comm = std::make_shared<Communicator>(*endPoint);
  // Set before Start, so that no push can get in ahead of the hold.
  comm->HoldPushes();
  G::SetComm(comm);
  comm->Start();
  // Waiting for the connection alone would hang when it is refused. The wait watches this
  // communicator through the local pointer, even if another becomes the current one.
  co_await WaitUntil{[&] { return comm->IsConnected() || comm->IsStopped(); }};
  if (comm->IsConnected()) co_return LoginTaskResult::Success();
  co_return LoginTaskResult::Of(co_await ExplainStop(comm->StopReason()));
}

Task ShowMaintenanceBox(ServerConfigResult answer) {
  if (answer.Message.empty()) answer.Message = Nls::Str("시스템 점검 중입니다.\n이용에 불편을 드려 대단히 죄송합니다.");
  // The second button is there only when there is a link, so the result More comes with something
  // to open.
  const QuestionType buttons = answer.LinkUrl.empty() ? QuestionType::Ok : QuestionType::OkMore;
  const UiDialogHandle box = G::UiManager().ShowMessageBox(MessageCaption::LoginFailed, answer.Message, buttons);
  if (co_await box.WaitForResult<QuestionResult>() == QuestionResult::More) G::Device().OpenLink(answer.LinkUrl);
}

// Returns the handle without waiting. ProcessConnectGameServer awaits it to hold the login until
// the box is closed, while ProcessRelogin lets it stand and goes on.
UiDialogHandle ShowLoginFailedBox(ResultCode code) {
  // A newer server may answer with a code that has no text here.
  const std::string text = IsDefined(code)
                               ? Nls::Str(code)
                               : fmt::format("{} ({})", Nls::Str(ResultCode::LoginFailed), static_cast<int>(code));
  return G::UiManager().ShowMessageBox(MessageCaption::LoginFailed, text, QuestionType::Ok);
}

}  // namespace velmor::LoginTaskProcessor
