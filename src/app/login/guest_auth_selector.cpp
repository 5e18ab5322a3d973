/*
 * Carries the choice between a platform account and the requested kind of login through one
 * attempt. ProcessAuthenticate comes first and stores the token that the two later steps send:
 * ProcessTryToConvert asks whose account it is, and ProcessRegisterLinkedAuth links it. The public
 * flags record how the attempt went, and CreateGuestAuth derives from them whether linking is
 * still due.
 */
#include "app/login/guest_auth_selector.h"

#include "core/locale/nls.h"
#include "platform/accounts/account_analytics.h"
#include "platform/accounts/account_requests.h"
#include "platform/accounts/platform_helper.h"
#include "platform/accounts/social_platform_manager.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

GuestAuthSelector::GuestAuthSelector(Logger logger, AuthType requestedType)
    : _log(logger), _requestedType(requestedType), _selectedType(G::SocialPlatformManager().SelectInitialAuthType()) {
  if (!G::SocialPlatformManager().IsAvailable(_selectedType)) _selectedType = _requestedType;
  // When both kinds are the same, there is no separate platform account to ask about or to link.
  RequestLinkedGuestToken = _selectedType != _requestedType;
}

ValueTask<AuthenticationResult> GuestAuthSelector::ProcessAuthenticate() {
  const auto result = co_await ProcessAuthenticateInternal(_selectedType);
  if (result && result->IsSucceeded) co_return *result;
  co_return (co_await ProcessAuthenticateInternal(_requestedType)).value_or(AuthenticationResult{});
}

ValueTask<AuthenticationResult> GuestAuthSelector::ProcessAuthenticateInternal(AuthType type) {
  SocialPlatformManager& accounts = G::SocialPlatformManager();
  // The platform account is optional: if it fails, ProcessAuthenticate goes on to the requested
  // kind.
  const bool isOptional = type != _requestedType;

  AccountAnalytics::StartLogin(type);
  if (type != AuthType::Guest)
    accounts.LogForEglBadNativeWindow("GuestAuthSelector.ProcessAuthenticate", _selectedType);
  const auto result = (co_await accounts.ProcessAuthenticate(type, true, isOptional)).value_or(AuthenticationResult{});
  AccountAnalytics::EndLogin(type, result);

  if (result.IsSucceeded) {
    _selectedToken = result.AuthToken;
  } else if (isOptional) {
    co_await ShowNotLinkedWarningMessageBox();
    // With the flag cleared, CreateGuestAuth is false, so no linking is due for the guest who
    // enters instead.
    RequestLinkedGuestToken = false;
  }
  co_return result;
}

Task GuestAuthSelector::ProcessTryToConvert() {
  _log.Write(LogLevel::Trace, "GuestAuthSelector.ProcessTryToConvert");
  const auto link = co_await LoginTaskProcessor::ProcessGetLinkedGuestAuthToken(_selectedType, _selectedToken);
  // AuthAlreadyBind is the answer hoped for here, as it means that the platform account already
  // has a game account. Any other answer, or none, leaves ProcessConversion false, and linking
  // stays due.
  if (!link || link->Code != ResultCode::AuthAlreadyBind) co_return;
  ProcessConversion = true;

  const PlatformHelper::Conversion conversion{.Kind = ToServicePlatformKind(_selectedType),
                                              .LinkedGuestAuthToken = link->LinkedGuestAuthToken,
                                              .Warning = Nls::Str("이전에 플레이하던 진행 상황을 불러오시겠습니까?")};
  // An empty result counts as a refusal. With RequestLinkedGuestToken set, accepting turns
  // CreateGuestAuth false, while declining leaves it true.
  ConversionAccepted = co_await PlatformHelper::ProcessConversion(conversion) == true;
  if (ConversionAccepted) G::SocialPlatformManager().SetActiveGuestAuthToken(link->LinkedGuestAuthToken);
  if (RequestLinkedGuestToken && !ConversionAccepted) co_await ShowNotLinkedWarningMessageBox();
}

Task GuestAuthSelector::ProcessRegisterLinkedAuth() {
  _log.Write(LogLevel::Trace, "GuestAuthSelector.ProcessRegisterLinkedAuth");
  const auto link = co_await LoginTaskProcessor::ProcessRegister(_selectedType, _selectedToken);
  // A missing reply becomes Fail, so that the analytics event has a code in either case.
  const ResultCode code = link ? link->Code : ResultCode::Fail;
  AccountAnalytics::EndRegister(code);

  SPManager* manager = G::SocialPlatformManager().GetSpManagerByAuthType(_selectedType);
  if (!manager) co_return;
  if (code == ResultCode::Ok) {
    G::SocialPlatformManager().AddConnectedAuthType(manager->Kind);
  } else if (manager->IsLoggedIn) {
    // After a failed link the platform is signed out, so that the device does not stay signed in
    // to an account that the game account is not linked to.
    manager->Logout();
  }
}

Task GuestAuthSelector::ShowNotLinkedWarningMessageBox() const {
  const std::string text =
      Format("{0}\n{1}\n{2}",
             Nls::Format("{0} 연결을 하지 않고 게임을 진행하겠습니다.", EnumName(ToServicePlatformKind(_selectedType))),
             Nls::Str("추후 설정 메뉴에서 언제든지 연결이 가능합니다."),
             Nls::Str("(주의: 연결하지 않은 상태에서 데이터가 손실될 경우 복구가 불가능합니다.)"));
  co_await G::UiManager().ShowMessageBox(MessageCaption::Notice, text, QuestionType::Ok);
}

}  // namespace velmor
