/*
 * Plays the linking of a guest account to Google and Facebook, from the button in the settings to
 * the server's answer and the message box. PressButton() takes the player's route and notes each
 * reported state, while Link() sets up a linked account directly. ReplyTo() lines up the server's
 * answers beforehand, and Answer() then closes the boxes in the order they appear. The tests cover
 * linking, unlinking, switching to another account, verification at login and the friend list.
 */
#include <gmock/gmock.h>

#include "platform/accounts/authentication_info.h"
#include "platform/accounts/platform_helper.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/game_service/game_service_manager.h"
#include "protocol/messages/account.h"
#include "support/platform/platform_test.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Kind = ServicePlatformKind;
using enum ConnectionState;

class LinkingTest : public OnlinePlatformTest {
 protected:
  Service<ScreenTransitionManager> Transitions;
  std::vector<ConnectionState> States;

  static SocialPlatformManager& Accounts() { return G::SocialPlatformManager(); }
  // One button does both jobs: it links an account that is not linked and unlinks one that is.
  void PressButton(AuthType type) {
    PlatformHelper::HelpToLoginServicePlatform(type, [this](Kind, ConnectionState state) { States.push_back(state); });
  }
  // Signs in and records the link without asking the server to register it, so no message box has
  // to be answered.
  void Link(Kind kind) {
    Finish(Accounts().ProcessAuthenticate(ToAuthType(kind), false, true));
    Accounts().AddConnectedAuthType(kind);
    Wait(0.2f);
  }
  // The server says that the Facebook account already belongs to a player whose guest token is
  // "other". That leads to the offer to switch.
  void OfferOtherAccount() {
    ReplyTo<PqRegisterAuth>(ResultCode::AuthAlreadyBind, PrRegisterAuth{.LinkedGuestAuthToken = "other"});
    PressButton(AuthType::Facebook);
  }
  void AnswerConversion(std::string_view first, std::string_view second = {}) {
    Answer(Nls::Str("이전에 플레이하던 진행 상황을 불러오시겠습니까?"), first);
    // After NO to the first question there is no second one, so callers leave that answer out.
    if (second.empty()) return;
    Answer(Nls::Str("이 기기의 현재 진행 내용과 구매 내역(현금 구매 포함)을 잃게 됩니다. 계속 하시겠습니까?"), second);
  }
};

TEST_F(LinkingTest, LinksAnAccount) {
  ReplyTo<PqRegisterAuth>(ResultCode::Ok, PrRegisterAuth{});
  PressButton(AuthType::Google);
  Answer(Nls::Format("{0} 계정과 연결을 성공 하였습니다.", "GooglePlay"));

  // Linking Google asks for the permission first.
  EXPECT_EQ(Phone.Permissions.Prompts, 1);
  EXPECT_EQ(Sent<PqRegisterAuth>().at(0).AuthToken, "google-token");
  EXPECT_THAT(States, ElementsAre(Connected));
  EXPECT_EQ(PlatformHelper::GetPlatformConnectionState(Kind::GooglePlay), Connected);
  EXPECT_EQ(PlatformHelper::GetPlatformConnectionState(Kind::GameCenter), NotSupported);
  EXPECT_THAT(Phone.Analytics.Take(), ElementsAre("StartLoginGoogle IsGuest=true", "EndLoginGoogle Succeeded=true Msg=",
                                                  StartsWith("EndRegister Result=Ok Level=")));
  ExpectIdleScreen();
}

TEST_F(LinkingTest, LinksOfflineWithoutASession) {
  // With neither a connection nor a server reply, offline mode alone must be enough to link.
  G::SetComm(nullptr);
  G::Session().OfflineMode = true;
  PressButton(AuthType::Facebook);
  Answer(Nls::Format("{0} 계정과 연결을 성공 하였습니다.", "Facebook"));
}

TEST_F(LinkingTest, EveryFailureSaysSoAndLinksNothing) {
  // Denied and with no rationale to show, the phone will not ask again, so the player is sent to
  // the system settings. The attempt ends there and reports no state.
  Phone.Permissions.Answer = PermissionRequester::State::DENIED;
  Phone.Permissions.Rationale = false;
  PressButton(AuthType::Google);
  Answer(Nls::Str("Android의 앱 설정 화면에서 권한을 부여할 수 있습니다."));
  EXPECT_THAT(States, IsEmpty());

  // An answer without its body is no success, and no offer to convert either.
  for (const ResultCode code : {ResultCode::Fail, ResultCode::Ok, ResultCode::AuthAlreadyBind}) {
    ReplyTo<PqRegisterAuth>(code);
    PressButton(AuthType::Facebook);
    Answer(Nls::Format("{0} 연결 실패. {1}", "Facebook", Nls::Str(ResultCode::Fail)));
    // Facebook itself had signed in, so the session has to be closed again when the server refuses
    // the link.
    EXPECT_FALSE(Phone.Facebook.Session);
  }
  Phone.Facebook.LoginResult.IsCancelled = true;
  PressButton(AuthType::Facebook);
  Answer(Nls::Str(ResultCode::AuthenticationFail));

  // Three refused answers and one cancelled login make four; the denied permission adds none.
  EXPECT_THAT(States, testing::AllOf(testing::SizeIs(4), testing::Each(Disconnected)));
  EXPECT_FALSE(Accounts().HasConnectedAuthType());
  ExpectIdleScreen();
}

TEST_F(LinkingTest, UnlinksAndWarnsBeforeTheLastLinkGoes) {
  Link(Kind::GooglePlay);
  Link(Kind::Facebook);
  // When the server refuses to unlink, the link must stay, which is why the first state noted is
  // Connected.
  ReplyTo<PqUnregisterAuth>(ResultCode::Fail);
  PressButton(AuthType::Facebook);
  Answer(Nls::Format("{0} 연결끊기 실패. {1}", "Facebook", Nls::Str(ResultCode::Fail)));

  ReplyTo<PqUnregisterAuth>(ResultCode::Ok);
  PressButton(AuthType::Facebook);
  Answer(Nls::Format("{0} 계정과 연결을 끊었습니다.", "Facebook"));
  EXPECT_TRUE(G::GameServiceManager().IsLoggedIn());

  ReplyTo<PqUnregisterAuth>(ResultCode::Ok);
  PressButton(AuthType::Google);
  // Waits to show that the request is held back: the count stays at 2, from the failed and the
  // successful attempt on Facebook, until the warning about the last link is answered.
  Wait(1);
  EXPECT_EQ(Sent<PqUnregisterAuth>().size(), 2u);
  Answer(Nls::Str("추후 설정 메뉴에서 언제든지 연결이 가능합니다."));
  Answer(Nls::Format("{0} 계정과 연결을 끊었습니다.", "GooglePlay"));
  EXPECT_THAT(States, ElementsAre(Connected, Disconnected, Disconnected));
  EXPECT_FALSE(G::GameServiceManager().IsLoggedIn() || Accounts().HasConnectedAuthType());
}

TEST_F(LinkingTest, AConversionTakesTwoYeses) {
  Link(Kind::GooglePlay);
  Accounts().SetActiveGuestAuthToken("mine");
  OfferOtherAccount();
  AnswerConversion("NO");
  OfferOtherAccount();
  AnswerConversion("YES", "NO");
  // A NO at either question must leave everything as it was: the old guest token, the signed-out
  // Facebook and the current screen.
  EXPECT_EQ(LoadAuthenticationInfo().ActiveGuestAuthToken, "mine");
  EXPECT_THAT(States, ElementsAre(Disconnected, Disconnected));
  EXPECT_THAT(Phone.Analytics.Take(), Contains("StartConvert Converting=false").Times(2));
  EXPECT_FALSE(Phone.Facebook.Session || Transitions->InTransition());

  OfferOtherAccount();
  AnswerConversion("YES", "YES");
  // The other account's token replaces "mine", and Facebook becomes the only link. The Google link
  // belonged to the account given up, so it goes too, and a screen transition starts.
  EXPECT_EQ(LoadAuthenticationInfo(), (AuthenticationInfo{"other", AuthType::Facebook, {{AuthType::Facebook}}}));
  EXPECT_FALSE(Phone.PlayGames.Connected);
  EXPECT_TRUE(Transitions->InTransition());
}

TEST_F(LinkingTest, VerificationUnlinksOnlyWhatIsRefused) {
  Link(Kind::GooglePlay);
  Link(Kind::Facebook);
  // The answers are used in order: the first refuses Google, the second accepts Facebook.
  ReplyTo<PqVerifyAuth>(ResultCode::AuthenticationFail);
  ReplyTo<PqVerifyAuth>(ResultCode::Ok);
  Finish(Accounts().VerifyConnectedAuthTypeList());
  EXPECT_THAT(Accounts().ConnectedAuthTypes(), ElementsAre(AuthType::Facebook));
  EXPECT_FALSE(Accounts().GetSpManagerByAuthType(AuthType::Google)->IsLoggedIn);

  // With no connection nothing has been refused, so the link and the session stay.
  G::SetComm(nullptr);
  Finish(Accounts().VerifyConnectedAuthTypeList());
  EXPECT_TRUE(Accounts().HasConnectedAuthType() && Phone.Facebook.Session);

  // Signed out, Facebook has to log in again for the check. The player cancels that, and the link
  // is dropped.
  Accounts().GetSpManagerByAuthType(AuthType::Facebook)->Logout();
  Phone.Facebook.LoginResult.IsCancelled = true;
  Finish(Accounts().VerifyConnectedAuthTypeList());
  EXPECT_FALSE(Accounts().HasConnectedAuthType());
}

TEST_F(LinkingTest, FindsTheFriendsWhoPlayOnce) {
  Link(Kind::Facebook);
  Phone.Facebook.FriendUsers = {{.Id = "a", .UserName = "Al"}, {.Id = "b", .UserName = "Bo", .PictureUrl = "bo.png"}};
  // Only "b" is known to the server, as player 12, so "a" must not appear in the map.
  ReplyTo<PqGetUidsByAuthIds>(ResultCode::Ok, PrGetUidsByAuthIds{{{"b", 12}}});
  Finish(Accounts().ProcessLoadFacebookAuthFriendList(false));
  // The second call finds the list loaded and sends no request, which is why one is expected
  // below.
  Finish(Accounts().ProcessLoadFacebookAuthFriendList(false));
  EXPECT_THAT(Sent<PqGetUidsByAuthIds>(), ElementsAre(PqGetUidsByAuthIds{AuthType::Facebook, {"a", "b"}}));

  // True asks the server again. The answer has no body, and the friends already found must survive
  // it.
  ReplyTo<PqGetUidsByAuthIds>(ResultCode::Ok);
  Finish(Accounts().ProcessLoadFacebookAuthFriendList(true));
  ASSERT_EQ(G::AuthFriendMap().size(), 1u);
  EXPECT_THAT(G::AuthFriendMap().at("b"), testing::FieldsAre("Bo", "bo.png", 12));
}

}  // namespace
}  // namespace velmor
