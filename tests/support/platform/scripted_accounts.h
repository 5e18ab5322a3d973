// Account platforms for tests. Each signs in a player called Ann, a frame after it is asked, unless its public fields
// say otherwise.
#pragma once

#include "platform/clients/facebook_client.h"
#include "platform/clients/game_center_client.h"
#include "platform/clients/play_games_client.h"

namespace velmor {

// A picture of one pixel.
SpritePtr MakeTestPicture();

// Holds both the answers that a test sets, such as `LoginResult` and `FriendUsers`, and the traces
// that the game leaves, such as `Session`, `Logins` and `Logged`.
class ScriptedFacebook : public FacebookClient {
 public:
  // What `Initialized` becomes a frame after `Initialize`. The callback runs either way.
  bool Initializes = true;
  bool Initialized = false;
  // Passed to the login callback as it stands when the frame comes. An `Error` or `IsCancelled` in
  // it means that no session is made.
  Result LoginResult{.RawData = "{}"};
  std::optional<Token> Session;
  std::vector<User> FriendUsers;
  int Logins = 0;
  int Activations = 0;
  // The names of the events, and "purchase <product>".
  std::vector<std::string> Logged;

  bool IsAvailable() const override { return true; }
  bool IsInitialized() const override { return Initialized; }
  void Initialize(std::function<void()> done) override;
  // The pointer leads into `Session`, so it must not be kept past a logout.
  const Token* CurrentToken() const override { return Session ? &*Session : nullptr; }
  void Login(const std::vector<std::string>& permissions, Completion done) override;
  void Logout() override { Session.reset(); }
  void LoadUserData(Completion done) override;
  User UserInfo() const override;
  // Ignores the list and the number: the callback gets an empty result a frame later, and
  // `Friends` gives `FriendUsers` for whatever list is asked.
  void LoadFriends(FriendList, int, Completion done) override { LoadUserData(done); }
  std::vector<User> Friends(FriendList) const override { return FriendUsers; }
  void LoadPicture(const std::string& userId, std::function<void(SpritePtr)> done) override;
  void LogActivation() override { ++Activations; }
  void LogEvent(const std::string& name, const AnalyticsParameters&) override { Logged.push_back(name); }
  void LogPurchase(float amount, const std::string& currency, const AnalyticsParameters& parameters) override;
};

// `Connected` decides what account and player are reported. It changes a frame after `Connect`,
// but immediately in `Disconnect`.
class ScriptedPlayGames : public PlayGamesClient {
 public:
  bool Connects = true;
  bool Connected = false;
  // Empty when none is given.
  std::string TokenToGive = "google-token";
  Status FriendsStatus = Status::Ok;
  std::vector<std::pair<std::string, int64_t>> Scores;

  bool IsAvailable() const override { return true; }
  void Connect() override;
  void Disconnect() override;
  // Has the full effect of a disconnect: the token is dropped and `PlayerDisconnected` follows a
  // frame later.
  void ClearDefaultAccount() override { Disconnect(); }
  std::string CurrentAccount() const override { return Connected ? "ann@example.com" : ""; }
  // Empty until a `LoadToken` has been answered, and again after a disconnect.
  std::string LoadedToken() const override { return _token; }
  void LoadToken(std::function<void(const std::string&)> done) override;
  const Player* LocalPlayer() const override { return Connected ? &_player : nullptr; }
  // Calls back before it returns, unlike `Connect` and `LoadToken`, so the caller must be ready
  // for the answer during the call.
  void LoadFriends(std::function<void(Status)> done) override { done(FriendsStatus); }
  void SubmitScore(const std::string& id, int64_t score, const std::string&) override {
    Scores.emplace_back(id, score);
  }
  void UnlockAchievement(const std::string& id) override {
    // Raised within the call for whatever id is given; nothing is recorded, so the event is the
    // only trace.
    AchievementUpdated({true, Status::AchievementUnlocked, id});
  }

 private:
  Player _player{"g1", "Ann"};
  std::string _token;
};

// Separates being initialized from being signed in, so that a refused player can be tested.
class ScriptedGameCenter : public GameCenterClient {
 public:
  bool Authenticates = true;
  // With `nullopt`, `RetrieveSignature` still calls back, but without a signature.
  std::optional<IdentitySignature> SignatureToGive = IdentitySignature{"https://keys/1", {1, 2, 3}, {4, 5}, 1700};

  bool IsAvailable() const override { return true; }
  bool IsInitialized() const override { return _initialized; }
  void Initialize(std::function<void(bool)> done) override;
  // Needs both flags: after `Initialize` with `Authenticates` false, `IsInitialized()` is true and
  // this is null.
  const Player* LocalPlayer() const override { return _initialized && Authenticates ? &_player : nullptr; }
  void RetrieveSignature(std::function<void(std::optional<IdentitySignature>)> done) override;
  void LoadPhoto(const std::string& playerId, std::function<void(SpritePtr)> done) override;

 private:
  Player _player{"G:1", "ann", "Ann"};
  bool _initialized = false;
};

}  // namespace velmor
