/*
 * Runs a permission request as a coroutine: show the dialog, wait until it has appeared, ask the
 * system, wait for the result, hide the dialog. The result comes either from the system's callback
 * or from a timer that starts when the game is resumed. The general request for accounts also
 * clears a preference, so that it is not offered again.
 */
#include "platform/permissions/android_permission_granter.h"

#include "core/guard.h"
#include "core/locale/nls.h"
#include "engine/scene/engine.h"
#include "engine/system/preferences.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr char kShowDialogKey[] = "ShowPermissionDialog";
constexpr float kPatienceSeconds = 2;

// One question to the system. What answers after it has gone is not heard.
class PendingRequest : public Referable {
 public:
  PendingRequest() { G::Engine().Noticed.Add(this, &PendingRequest::ForceCompleteIfHang); }

  std::optional<PermissionRequester::Result> Result;

 private:
  // One stand-by for each question, counting from the first return to the game.
  void ForceCompleteIfHang(WindowNotice notice) {
    // A further return to the game neither restarts the wait nor starts a second one.
    if (notice != WindowNotice::Resumed || Result || _isForceCompleteStarted) return;
    _isForceCompleteStarted = true;
    G::AppTasks().Start(ForceComplete());
  }

  Task ForceComplete() {
    co_await WaitForSeconds{kPatienceSeconds};
    // An empty result holds no state for the permission, so the caller reads it as not granted.
    if (!Result) Result.emplace();
  }

  bool _isForceCompleteStarted = false;
};

}  // namespace

bool AndroidPermissionGranter::HaveToProcessGrantPermission() const {
  return G::Preferences().GetInt(kShowDialogKey, 1) == 1;
}

ValueTask<int> AndroidPermissionGranter::ProcessGrantPermission() {
  // Cleared before the question is put, so a run that ends in the middle does not ask again at the
  // next start.
  G::Preferences().SetInt(kShowDialogKey, 0);
  if (Requester.IsGranted(AndroidPermission::GET_ACCOUNTS)) co_return 0;
  co_await ProcessGrantPermissionInternal(
      AndroidPermission::GET_ACCOUNTS,
      {.Comment = Nls::Str("고객님의 주소록에는 영향을 주지 않으니 안심하세요."),
       .Reason = Nls::Str("Google 계정을 통해 게임 데이터를 연동하기 위해 필요한 권한입니다."),
       .Alternative = Nls::Str("거부하시면 Google 계정에 연결하지 않고 게임을 진행하게 됩니다.")});
  co_return 1;
}

ValueTask<bool> AndroidPermissionGranter::ProcessGrantSpecificPermission(AndroidPermission permission) {
  return ProcessGrantPermissionInternal(permission, {});
}

ValueTask<bool> AndroidPermissionGranter::ProcessGrantPermissionInternal(
    AndroidPermission permission, AndroidPermissionGrantDialogArgument explanation) {
  const UiDialogHandle dialog = G::UiManager().ShowPermissionGrantDialog(explanation);
  // Hides the dialog on every way out of the coroutine, unless it has already gone.
  const ScopeExit hide([dialog] {
    if (dialog.Visible() && dialog.Dialog()) dialog.Dialog()->Hide();
  });
  co_await WaitUntil{[&] { return !dialog.Visible() || dialog.Dialog()->IsShowAnimationFinished(); }};

  // Lives in the coroutine's frame, and the callback is tied to it because the lambda writes into
  // it by reference.
  PendingRequest request;
  Requester.Request(
      permission, WeakCallback(&request, [&](const PermissionRequester::Result& result) { request.Result = result; }));
  co_await WaitUntil{[&] { return request.Result.has_value(); }};
  if (!request.Result) co_return false;
  const auto state = request.Result->find(permission);
  co_return state != request.Result->end() && state->second == PermissionRequester::State::GRANTED;
}

}  // namespace velmor
