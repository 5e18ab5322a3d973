/*
 * Plays the sign-in platforms by passing their answers through `Later`, so callers see them arrive
 * in a later frame, as with a real platform. Most settings are read when that frame comes, so a
 * test can still change them after the call. The deferred actions hold a bare `this`, so the
 * account object has to live until they have run.
 */
#include "support/platform/scripted_accounts.h"

#include "support/platform/later.h"

namespace velmor {

SpritePtr MakeTestPicture() {
  const Bytes png =
      FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
  return std::make_shared<const Sprite>("Picture", std::string(AsText(png)));
}

void ScriptedFacebook::Initialize(std::function<void()> done) {
  Later([this, done] {
    Initialized = Initializes;
    done();
  });
}

void ScriptedFacebook::Login(const std::vector<std::string>& permissions, Completion done) {
  ++Logins;
  Later([this, permissions, done] {
    // A failed or cancelled login leaves an earlier session as it was.
    if (LoginResult.Error.empty() && !LoginResult.IsCancelled) Session = Token{"facebook-token", "f1", permissions};
    done(LoginResult);
  });
}

void ScriptedFacebook::LoadUserData(Completion done) {
  Later([done] { done({}); });
}

FacebookClient::User ScriptedFacebook::UserInfo() const {
  return {.Id = "f1",
          .FirstName = "Ann",
          .Birthday = DateTime::FromCalendar(1990, 5, 1),
          .Gender = ServicePlatform::Gender::FEMALE};
}

void ScriptedFacebook::LoadPicture(const std::string&, std::function<void(SpritePtr)> done) {
  Later([done] { done(MakeTestPicture()); });
}

void ScriptedFacebook::LogPurchase(float, const std::string&, const AnalyticsParameters& parameters) {
  // Expects the product as a string in the first parameter; an empty list or another type throws.
  Logged.push_back("purchase " + std::get<std::string>(parameters.at(0).Value));
}

void ScriptedPlayGames::Connect() {
  Later([this] {
    Connected = Connects;
    // The result is announced after `Connected` is set and before the player event, so listeners
    // to either see the new state.
    ConnectionResultReceived();
    Connected ? PlayerConnected() : PlayerDisconnected();
  });
}

void ScriptedPlayGames::Disconnect() {
  // The state and token go at once; only the event waits for the next frame.
  Connected = false;
  _token.clear();
  Later([this] { PlayerDisconnected(); });
}

void ScriptedPlayGames::LoadToken(std::function<void(const std::string&)> done) {
  // Stores the token and passes on the same value, so `LoadedToken()` already agrees when `done`
  // runs.
  Later([this, done] { done(_token = TokenToGive); });
}

void ScriptedGameCenter::Initialize(std::function<void(bool)> done) {
  Later([this, done] {
    // Set even when the player is refused: initialization has finished, only without a local
    // player.
    _initialized = true;
    done(Authenticates);
  });
}

void ScriptedGameCenter::RetrieveSignature(std::function<void(std::optional<IdentitySignature>)> done) {
  Later([this, done] { done(SignatureToGive); });
}

void ScriptedGameCenter::LoadPhoto(const std::string&, std::function<void(SpritePtr)> done) {
  Later([done] { done(MakeTestPicture()); });
}

}  // namespace velmor
