/*
 * Carries the player through linking and unlinking a platform account, with the message boxes on
 * the way. `HelpToLoginServicePlatform` picks the task by the current connection state. Linking
 * goes from the platform's sign-in to registration with the game server, and ends in a link, a
 * failure, or an offer to switch to the game account that the platform already belongs to. A link
 * is made of two parts, the manager's login on the device and the entry in the list of connected
 * types, and the steps here keep both in line.
 */
#include "platform/accounts/platform_helper.h"

#include "core/locale/nls.h"
#include "engine/scene/engine.h"
#include "net/session/session.h"
#include "platform/accounts/account_analytics.h"
#include "platform/accounts/account_requests.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/calling_indicator.h"
#include "platform/game_service/game_service_manager.h"
#include "platform/permissions/android_permission_granter.h"
#include "platform/platform_settings.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor::PlatformHelper {
namespace {

SocialPlatformManager& Accounts() { return G::SocialPlatformManager(); }

SPManager* ManagerOf(ServicePlatformKind kind) { return Accounts().GetSpManagerByAuthType(ToAuthType(kind)); }

UiDialogHandle ShowNotice(std::string text, QuestionType buttons = QuestionType::Ok) {
  return G::UiManager().ShowMessageBox(MessageCaption::Notice, std::move(text), buttons);
}

ValueTask<bool> Ask(std::string question) {
  const UiDialogHandle box = ShowNotice(std::move(question), QuestionType::YesNo);
  // Anything but an explicit Yes counts as a refusal.
  co_return co_await box.WaitForResult<QuestionResult>() == QuestionResult::Yes;
}

void Notify(const ConnectionStateCallback& callback, ServicePlatformKind kind, ConnectionState state) {
  if (callback) callback(kind, state);
}

// The second platform that a player may have linked on this device.
ServicePlatformKind OtherPlatform(ServicePlatformKind kind) {
  using enum ServicePlatformKind;
  // For example, Google Play gives Facebook on any system, while Facebook gives Google Play on
  // Android, Game Center on iOS and NONE elsewhere.
  if (kind == GooglePlay || kind == GameCenter) return Facebook;
  const OsType os = G::PlatformSettings().Os;
  if (kind == Facebook && os == OsType::Android) return GooglePlay;
  return kind == Facebook && os == OsType::IOS ? GameCenter : NONE;
}

void SwitchAccount(const Conversion& conversion) {
  // That link belongs to the account that is being left.
  const ServicePlatformKind other = OtherPlatform(conversion.Kind);
  // When an Android player converts through Google Play, Facebook is logged out and unlinked
  // first; then the guest token is replaced and Google Play is added as a link of the new account.
  if (ManagerOf(other)) {
    Accounts().Logout(ToAuthType(other));
    Accounts().RemoveConnectedAuthType(other);
  }
  Accounts().SetActiveGuestAuthToken(conversion.LinkedGuestAuthToken);
  Accounts().AddConnectedAuthType(conversion.Kind);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task TryToLogoutServicePlatform(SPManager& manager, ConnectionStateCallback onStateChanged) {
  const std::string name(EnumName(manager.Kind));
  const AuthType type = ToAuthType(manager.Kind);
  // Only for the last link, without which lost data cannot be recovered. The box is a notice and
  // not a question: unlinking goes on once it is closed.
  if (!Accounts().HasOtherConnectedAuthType(type)) {
    co_await ShowNotice(Format("{0} {1}\n{2}\n{3}", name, Nls::Str("연결을 하지 않고 게임을 진행하겠습니다."),
                               Nls::Str("추후 설정 메뉴에서 언제든지 연결이 가능합니다."),
                               Nls::Str("(주의: 연결하지 않은 상태에서 데이터가 손실될 경우 복구가 불가능합니다.)")));
  }
  // The server goes first. If it refuses or gives no result, nothing has changed on the device and
  // the state is reported as still connected.
  const ResultCode code = (co_await LoginTaskProcessor::ProcessUnregister(type)).value_or(ResultCode::Fail);
  if (code != ResultCode::Ok) {
    ShowNotice(Nls::Format("{0} 연결끊기 실패. {1}", name, Nls::Str(code)));
    co_return Notify(onStateChanged, manager.Kind, ConnectionState::Connected);
  }
  manager.Logout();
  // The manager's own logout leaves the session connected, and its token would make the manager
  // count as logged in again.
  if (manager.Kind == ServicePlatformKind::GooglePlay) G::GameServiceManager().LogoutGameService();
  Accounts().RemoveConnectedAuthType(manager.Kind);
  ShowNotice(Nls::Format("{0} 계정과 연결을 끊었습니다.", name));
  Notify(onStateChanged, manager.Kind, ConnectionState::Disconnected);
}

ValueTask<bool> EnsureAccountPermission() {
  constexpr auto kPermission = AndroidPermission::GET_ACCOUNTS;
  auto* granter = dynamic_cast<AndroidPermissionGranter*>(&PermissionGranter::Instance());
  // Any granter other than the Android one means that there is no such permission to ask for.
  if (!granter || granter->Requester.IsGranted(kPermission)) co_return true;
  if (co_await granter->ProcessGrantSpecificPermission(kPermission) == true) co_return true;

  std::string text = Nls::Str("Google 계정 연동을 하려면 주소록 권한이 필요합니다.");
  // After a refusal, Android gives false here when it will not ask again, so the system settings
  // are the only way left.
  if (!granter->Requester.ShouldShowRationale(kPermission)) {
    text += "\n" + Nls::Str("Android의 앱 설정 화면에서 권한을 부여할 수 있습니다.");
  }
  ShowNotice(std::move(text));
  co_return false;
}

// Nothing when the platform does not sign the player in.
ValueTask<std::optional<AccountLinkResult>> SignInAndRegister(AuthType type) {
  // Lives until this coroutine ends, and so covers the registration too. Boxes that the player
  // must touch belong in the caller, after this has returned.
  const CallingIndicator indicator;
  AccountAnalytics::StartLogin(type);
  Accounts().LogForEglBadNativeWindow("PlatformHelper.TryingToLoginServcePlatform", type);
  const auto result = Passed(co_await Accounts().ProcessAuthenticate(type, /*setSocialIcon=*/true, /*quiet=*/true));
  // Sent for failed sign-ins too, so that each started login has its end.
  AccountAnalytics::EndLogin(type, result);
  if (!result.IsSucceeded) co_return std::nullopt;

  // The platform's screen has paused the game, so the session may still be finding its way back.
  co_await WaitUntil{[] { return !G::Comm() || G::Comm()->IsConnected() || G::Comm()->IsStopped(); }};
  // A missing answer becomes a default `AccountLinkResult`, which keeps it apart from the empty
  // optional of a failed sign-in: the caller goes on to its registration handling.
  co_return (co_await LoginTaskProcessor::ProcessRegister(type, result.AuthToken)).value_or(AccountLinkResult{});
}

Task OfferConversion(ServicePlatformKind kind, std::string linkedToken, ConnectionStateCallback onStateChanged) {
  const std::string warning = Format("{0}\n{1}", Nls::Str("이전에 플레이하던 진행 상황을 불러오시겠습니까?"),
                                     Nls::Str("(주의: 현재의 진행 상황 데이터를 잃게 됩니다.)"));
  const auto accepted = co_await ProcessConversion({.Kind = kind,
                                                    .LinkedGuestAuthToken = std::move(linkedToken),
                                                    .Warning = warning,
                                                    .ShowReconfirmation = true,
                                                    .OnStateChanged = std::move(onStateChanged)});
  // The Login scene is loaded only after the switch, so that it starts with the replaced guest
  // token. A refusal has already been dealt with in `ProcessConversion`.
  if (accepted == true) G::ScreenTransitionManager().LoadSceneWithFading(SceneName::Login);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task TryingToLoginServcePlatform(SPManager& manager, ConnectionStateCallback onStateChanged) {
  const ServicePlatformKind kind = manager.Kind;
  // A refused permission ends the attempt without a state change; the player has already seen the
  // notice.
  if (kind == ServicePlatformKind::GooglePlay && co_await EnsureAccountPermission() != true) co_return;

  // Awaiting wraps the optional in another one. `value_or` flattens them, so a task without a
  // result and a failed sign-in are handled alike.
  const auto link = (co_await SignInAndRegister(ToAuthType(kind))).value_or(std::nullopt);
  if (!link) {
    // Only now that the indicator is gone, which would keep the box from being touched.
    co_await Accounts().ShowLoginFailedBox();
    co_return Notify(onStateChanged, kind, ConnectionState::Disconnected);
  }
  AccountAnalytics::EndRegister(link->Code);
  if (link->Code == ResultCode::Ok) {
    Accounts().AddConnectedAuthType(kind);
    Notify(onStateChanged, kind, ConnectionState::Connected);
    ShowNotice(Nls::Format("{0} 계정과 연결을 성공 하였습니다.", EnumName(kind)));
  } else if (link->Code == ResultCode::AuthAlreadyBind) {
    // The platform account is already bound to another game account, whose guest token comes with
    // the answer.
    co_await OfferConversion(kind, link->LinkedGuestAuthToken, onStateChanged);
  } else {
    // The platform sign-in has worked but the server has not made the link, so the login is
    // undone.
    if (manager.IsLoggedIn) manager.Logout();
    Notify(onStateChanged, kind, ConnectionState::Disconnected);
    ShowNotice(Nls::Format("{0} 연결 실패. {1}", EnumName(kind), Nls::Str(link->Code)));
  }
}

bool IsSignedInAndLinked(const SPManager& manager) {
  return manager.IsLoggedIn && Accounts().IsConnectedToAuthType(ToAuthType(manager.Kind));
}

}  // namespace

ConnectionState GetPlatformConnectionState(ServicePlatformKind kind) {
  if (!G::PlatformSettings().IsServicePlatformEnabled(kind)) return ConnectionState::NotSupported;
  const SPManager* manager = ManagerOf(kind);
  // A manager that is still waiting for its account counts as disconnected, even if the platform
  // is in the list of links.
  const bool isConnected = manager && manager->IsInited && IsSignedInAndLinked(*manager);
  return isConnected ? ConnectionState::Connected : ConnectionState::Disconnected;
}

void HelpToLoginServicePlatform(AuthType type, ConnectionStateCallback onStateChanged) {
  SPManager* manager = Accounts().GetSpManagerByAuthType(type);
  if (!manager) {
    ShowNotice(Nls::Str("추후 지원될 예정입니다."));
    return;
  }
  const ConnectionState state = GetPlatformConnectionState(manager->Kind);
  if (state == ConnectionState::Connected) {
    G::AppTasks().Start(TryToLogoutServicePlatform(*manager, std::move(onStateChanged)));
  } else if (state == ConnectionState::Disconnected) {
    if (IsSignedInAndLinked(*manager)) {
      if (!manager->ProfileImage) manager->LoadUserData({});
      Notify(onStateChanged, manager->Kind, ConnectionState::Connected);
    }
    G::AppTasks().Start(TryingToLoginServcePlatform(*manager, std::move(onStateChanged)));
  }
}

// Returns whether the player agreed. `OnStateChanged` runs only on a refusal; after a yes, the
// caller goes on from the returned value.
ValueTask<bool> ProcessConversion(Conversion conversion) {
  bool accepted = co_await Ask(conversion.Warning) == true;
  // The second question is asked only after a yes to the first, and a no to either one refuses the
  // conversion.
  if (accepted && conversion.ShowReconfirmation) {
    const std::string question =
        Nls::Str("이 기기의 현재 진행 내용과 구매 내역(현금 구매 포함)을 잃게 됩니다. 계속 하시겠습니까?");
    accepted = co_await Ask(question) == true;
  }
  // Sent for both answers, and before the accounts are switched.
  AnalyticsManager::SendCustomEvent(CustomEventName::StartConvert, {{"Converting", accepted}});
  if (accepted) {
    SwitchAccount(conversion);
  } else {
    // The player may already be signed in to the platform; without this logout, that login would
    // remain with no link to match it.
    if (SPManager* manager = ManagerOf(conversion.Kind)) manager->Logout();
    Notify(conversion.OnStateChanged, conversion.Kind, ConnectionState::Disconnected);
  }
  co_return accepted;
}

}  // namespace velmor::PlatformHelper
