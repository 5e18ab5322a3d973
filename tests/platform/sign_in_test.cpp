/*
 * Runs the account manager's sign-in flow against a scripted web and phone, and checks the token
 * or error that comes out and what is left in the preferences. A test sets the answers on Web or
 * Phone first, then starts an attempt and reads its result. The steps of a test share this state
 * and the global services, so a later check builds on what earlier ones stored.
 */
#include <gmock/gmock.h>

#include "core/time/frame_time.h"
#include "engine/system/preferences.h"
#include "net/config/server_end_point_data.h"
#include "platform/accounts/authentication_info.h"
#include "platform/accounts/managers/facebook_sp_manager.h"
#include "platform/accounts/managers/sp_manager_factory.h"
#include "platform/accounts/social_platform_manager.h"
#include "support/core/log_capture.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using Kind = ServicePlatformKind;

class SignInTest : public PlatformTest {
 protected:
  const std::string SignUpUrl = std::string(kGuestAuthUrl) + "/signup";

  static SocialPlatformManager& Accounts() { return G::SocialPlatformManager(); }
  // The last flag keeps a failure quiet, so the attempt ends without a box to answer;
  // ALoudFailureWaitsForItsBox passes false to see the other case.
  AuthenticationResult SignIn(AuthType type) { return Finish(Accounts().ProcessAuthenticate(type, true, true)); }
  static std::string Stored() { return G::Preferences().GetString("AuthenticationInfo:Public"); }
};

TEST_F(SignInTest, AGuestSignsUpOnceForEachServer) {
  LogCapture log;
  Web.Serve(SignUpUrl, R"({"token": "secret", "name": "Guest7"})");
  EXPECT_EQ(Accounts().SelectInitialAuthType(), AuthType::Google);
  EXPECT_EQ(SignIn(AuthType::Guest).AuthToken, "secret");
  EXPECT_EQ(Web.Requests.at(0).Body, "Version=18.23");
  EXPECT_GT(Web.Requests[0].TimeoutSeconds, 0);
  EXPECT_EQ(Stored(), R"({"ActiveGuestAuthToken":"secret","AuthTypeForIcon":0,"ConnectedAuthTypeList":[]})");
  EXPECT_EQ(Accounts().SelectInitialAuthType(), AuthType::Guest);

  // The record is now broken JSON, with the token's text inside it. The sign-in must still find
  // the token in the copy kept apart from this record, send no second request, and keep the broken
  // text out of the log.
  G::Preferences().SetString("AuthenticationInfo:Public", R"({"ActiveGuestAuthToken": secret)");
  EXPECT_EQ(SignIn(AuthType::Guest).AuthToken, "secret");
  EXPECT_EQ(Web.Requests.size(), 1u);
  EXPECT_FALSE(log.Contains("secret"));

  // Tokens are kept by server name: nothing is stored for Qa, so the guest signs up again and the
  // count goes from 1 to 2.
  G::Session().ServerEndPoint->Name = "Qa";
  SignIn(AuthType::Guest);
  EXPECT_EQ(Web.Requests.size(), 2u);
}

TEST_F(SignInTest, AFailedSignUpStoresNothing) {
  // One answer for each way to fail: no connection, a bad status, a body that is not JSON, no
  // token, and an empty token, which must not pass for a real one.
  for (const HttpResponse& response : std::vector<HttpResponse>{{.TransportError = "Timeout"},
                                                                {500, "{}"},
                                                                {200, "<html>"},
                                                                {200, R"({"name":"x"})"},
                                                                {200, R"({"token":""})"}}) {
    Web.Answers[SignUpUrl] = response;
    EXPECT_THAT(SignIn(AuthType::Guest).Error, testing::StartsWith("Error: "));
  }
  EXPECT_EQ(Stored() + G::Preferences().GetString("GuestAuthToken:Public"), "");
  G::Session().ServerEndPoint = nullptr;
  EXPECT_EQ(SignIn(AuthType::Guest).Error, "No Server");
  EXPECT_EQ(GetAuthenticationInfoKey(), "AuthenticationInfo:_");
}

TEST_F(SignInTest, OneAttemptRunsAtATimeAndAStoppedOneMakesRoom) {
  // The stalled web keeps the guest attempt open, so the Facebook one is turned away although
  // nothing is wrong with it. Stopping the first must free the place, or no later sign-in could
  // run.
  Web.Stalled = true;
  const Task first = G::AppTasks().Start(Accounts().ProcessAuthenticate(AuthType::Guest, false, true));
  EXPECT_FALSE(SignIn(AuthType::Facebook).IsSucceeded);
  first.Stop();
  EXPECT_TRUE(SignIn(AuthType::Facebook).IsSucceeded);
}

TEST_F(SignInTest, ALoudFailureWaitsForItsBox) {
  const auto attempt = G::AppTasks().Start(Accounts().ProcessAuthenticate(AuthType::Bot, false, false));
  EXPECT_TRUE(attempt.IsRunning());
  Answer(Nls::Str(ResultCode::AuthenticationFail));
  Step();
  EXPECT_EQ(attempt.TakeResult().value().Error, "AuthType: Bot not supported");
}

TEST_F(SignInTest, KeepsTheLinkedKindsAndTheIconKind) {
  G::Preferences().SetString("AuthenticationInfo:Public", R"({"ActiveGuestAuthToken":"new"})");
  // The record under the doubled key wins over the plain one: loading moves it, token and list,
  // and removes the doubled key. Its 5 stands for Google, which is why no other kind is found
  // below.
  G::Preferences().SetString("AuthenticationInfo:AuthenticationInfo:Public",
                             R"({"ActiveGuestAuthToken":"old","ConnectedAuthTypeList":[5]})");
  Accounts().LoadConnectedAuthTypeList();
  EXPECT_FALSE(G::Preferences().HasKey("AuthenticationInfo:AuthenticationInfo:Public"));
  EXPECT_FALSE(Accounts().HasOtherConnectedAuthType(AuthType::Google));

  // Facebook adds 7 and becomes the icon kind. GooglePlay is in the list already, as 5, so adding
  // it makes no second entry and leaves the icon at 7.
  Accounts().AddConnectedAuthType(Kind::Facebook);
  Accounts().AddConnectedAuthType(Kind::GooglePlay);
  EXPECT_EQ(Stored(), R"({"ActiveGuestAuthToken":"old","AuthTypeForIcon":7,"ConnectedAuthTypeList":[5,7]})");
  // Taking away the icon's kind passes the icon to a kind still linked, and to None when the list
  // is empty.
  Accounts().RemoveConnectedAuthType(Kind::Facebook);
  EXPECT_EQ(Accounts().LoadIconAuthType(), AuthType::Google);
  Accounts().RemoveConnectedAuthType(Kind::GooglePlay);
  EXPECT_EQ(Accounts().LoadIconAuthType(), AuthType::None);
}

TEST_F(SignInTest, EachPlatformGivesItsToken) {
  EXPECT_EQ(SignIn(AuthType::Google).AuthToken, "google-token");
  EXPECT_EQ(SignIn(AuthType::Facebook).AuthToken, "facebook-token");
  EXPECT_EQ(Phone.Analytics.UserGender, EngineAnalyticsClient::Gender::Female);
  EXPECT_EQ(Phone.Analytics.BirthYear, 1990);
  EXPECT_EQ(SignIn(AuthType::GameCenter).AuthToken, "https://keys/1\tG:1\tann\tcom.velmor.client\t1700\tBAU=\tAQID");
  EXPECT_TRUE(Accounts().CreateSpriteFromProfileImage(AuthType::GameCenter));

  EXPECT_FALSE(G::SocialPlayerIcon());
  Accounts().AddConnectedAuthType(Kind::Facebook);
  EXPECT_TRUE(G::SocialPlayerIcon());
}

TEST_F(SignInTest, EachPlatformSaysWhyItFailed) {
  Phone.PlayGames.Connects = false;
  EXPECT_EQ(SignIn(AuthType::Google).Error, "GSManagerStatus: LOGIN_TRIED_DISCONNECT");
  Phone.GameCenter.Authenticates = false;
  EXPECT_EQ(SignIn(AuthType::GameCenter).Error, "GSManagerStatus: LOGIN_TRIED_DISCONNECT");
  Phone.PlayGames.Connects = true;
  Phone.PlayGames.TokenToGive.clear();
  EXPECT_EQ(SignIn(AuthType::Google).Error, "GPLoginError: UNKNOWN");
  Phone.GameCenter.Authenticates = true;
  Phone.GameCenter.SignatureToGive.reset();
  EXPECT_EQ(SignIn(AuthType::GameCenter).Error, "GCLoginError: UNKNOWN");

  Phone.Facebook.Initializes = false;
  EXPECT_EQ(SignIn(AuthType::Facebook).Error, "FBInitError: SERVICE_ERROR");
  Phone.Facebook.Initializes = true;
  Restart();
  // A cancel can come as a flag or as an error text, and both must read the same; a text that
  // matches nothing known becomes UNKNOWN.
  const std::pair<FacebookClient::Result, std::string> kCases[] = {{{.IsCancelled = true}, "USER_CANCELED"},
                                                                   {{.Error = "Not Authed"}, "USER_CANCELED"},
                                                                   {{.Error = "NULL reference"}, "SYSTEM_ERROR"},
                                                                   {{.Error = "oops"}, "UNKNOWN"}};
  for (const auto& [result, error] : kCases) {
    Phone.Facebook.LoginResult = result;
    EXPECT_EQ(SignIn(AuthType::Facebook).Error, "FBLoginError: " + error);
  }
}

TEST_F(SignInTest, FacebookResumesALoginAndAsksAgainOnlyForANewPermission) {
  Phone.Facebook.Session = FacebookClient::Token{"kept", "f1", {"public_profile"}};
  SPManager& facebook = *Accounts().GetSpManagerByAuthType(AuthType::Facebook);
  Step(5);
  EXPECT_EQ(facebook.AccessToken, "kept");
  EXPECT_TRUE(facebook.ProfileImage);
  // The resumed session holds public_profile, so this asks for nothing new and shows no login;
  // adding email does.
  facebook.Login({"public_profile"}, {});
  EXPECT_EQ(Phone.Facebook.Logins, 0);
  facebook.Login({"public_profile", "email"}, {});
  EXPECT_EQ(Phone.Facebook.Logins, 1);

  G::Time().TimeScale = 0.5f;
  Phone.Facebook.FocusChanged(false);
  // Losing focus twice must not save the scale again: the second time it is already 0, and the
  // game would stay frozen after focus returns.
  Phone.Facebook.FocusChanged(false);
  EXPECT_EQ(G::Time().TimeScale, 0);
  Phone.Facebook.FocusChanged(true);
  EXPECT_EQ(G::Time().TimeScale, 0.5f);
}

TEST_F(SignInTest, OnlyTheThreeAccountPlatformsHaveAManagerAndEachHasOne) {
  LogCapture log;
  SPManagerFactory& factory = G::SPManagerFactory();
  for (const Kind kind : {Kind::NONE, Kind::Twitter, Kind::Instagram, Kind::MockServicePlatform, Kind::INVALID}) {
    EXPECT_EQ(factory.GetSPManager(kind), nullptr) << EnumName(kind);
  }
  EXPECT_TRUE(log.Contains("TODO: Twitter ServicePlatform manager is not yet ready"));
  EXPECT_TRUE(log.Contains("TODO: Instagram ServicePlatform manager is not yet ready"));
  SPManager* facebook = factory.GetSPManager(Kind::Facebook);
  EXPECT_EQ(factory.GetSPManager(Kind::Facebook), facebook);

  Phone.Facebook.Session = FacebookClient::Token{"kept", "f1", {}};
  Step(3);
  // With the picture cleared, the callback must come with the name already loaded and not wait for
  // the picture, which arrives in a later step.
  facebook->ProfileImage = nullptr;
  bool loaded = false;
  facebook->LoadUserData([&](bool succeeded) { loaded = succeeded; });
  StepUntil([&] { return loaded; });
  EXPECT_EQ(facebook->FirstName, "Ann");
  EXPECT_FALSE(facebook->ProfileImage);
  StepUntil([&] { return facebook->ProfileImage != nullptr; });
}

TEST_F(SignInTest, GooglesStatusesBecomeErrors) {
  using enum ServicePlatform::Error;
  SignIn(AuthType::Google);
  SPManager& google = *Accounts().GetSpManagerByAuthType(AuthType::Google);
  // Success comes last, so it must also clear the error that status 15 left behind.
  for (const auto& [status, error] : {std::pair{5, NETWORK_ERROR}, {7, UNKNOWN}, {15, TIMEOUT}, {0, SUCCESS}}) {
    Phone.PlayGames.FriendsStatus = static_cast<PlayGamesClient::Status>(status);
    google.LoadFriendData(1, {});
    EXPECT_EQ(google.Error, error) << status;
  }
}

TEST_F(SignInTest, APictureAddressTakesOnlyAnId) {
  EXPECT_EQ(Accounts().GetFacebookPictureUrl("42"), "https://graph.test/42/picture");
  // Text that is not a plain id gives an empty address, so it cannot change the path or add a
  // query.
  EXPECT_EQ(Accounts().GetFacebookPictureUrl("") + Accounts().GetFacebookPictureUrl("../me?x="), "");
}

}  // namespace
}  // namespace velmor
