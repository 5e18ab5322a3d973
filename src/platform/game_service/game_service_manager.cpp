/*
 * Keeps one game service session, through Google Play Games or, on iOS, Game Center, and remembers
 * in the preferences whether the player was connected. A login or logout first stores its callback
 * and a state. The outcome arrives at OnUserConnect or OnUserDisconnect, where the previous state
 * decides which callback is raised. Achievement requests also store a callback for a later client
 * signal, so a newer request of the same kind replaces the older one's callback.
 */
#include "platform/game_service/game_service_manager.h"

#include "core/logging/debug.h"
#include "engine/scene/engine.h"
#include "engine/system/preferences.h"
#include "platform/platform_clients.h"
#include "platform/platform_settings.h"

namespace velmor {
namespace {

// Both keys hold 1 for yes. Renaming one makes existing installs forget the value stored under it.
constexpr char kLoggedInKey[] = "GameService";
constexpr char kRatedKey[] = "GameServiceRateThis";

// Takes a copy, since a callback may start the operation that replaces it.
template <class Callback, class... Args>
void Raise(Callback callback, const Args&... args) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) callback(args...);
}

bool UsesGameCenter() { return G::PlatformSettings().Os == OsType::IOS; }

}  // namespace

GameServiceManager::GameServiceManager(const PlatformClients& clients)
    : NotificationSwitches(*clients.Notifications, *clients.RemotePush),
      _clients(clients),
      _playGames(*clients.PlayGames),
      _isLoggedIn(G::Preferences().GetInt(kLoggedInKey) == 1) {
  _playGames.PlayerConnected.Add(this, [this] {
    _playGames.LoadAchievements();
    OnUserConnect();
  });
  _playGames.PlayerDisconnected.Add(this, &GameServiceManager::OnUserDisconnect);
  _playGames.ConnectionResultReceived.Add(this, &GameServiceManager::EndPause);
  _playGames.AchievementUpdated.Add(this, &GameServiceManager::OnAchievement);
  _playGames.AchievementsLoaded.Add(this, [this](bool succeeded) { Raise(_onAchievementsLoaded, succeeded); });
  G::Engine().Noticed.Add(this, [this](WindowNotice notice) { _isPauseState |= notice == WindowNotice::Paused; });
  // Comes after the subscriptions, because a client may answer inside the call: the base
  // PlayGamesClient raises PlayerDisconnected straight from Connect.
  if (_isLoggedIn) LoginGameService();
}

void GameServiceManager::LoginGameService() {
  const auto updateScreens = [this] { OnUpdateServiceUIs(); };
  if (UsesGameCenter()) return LoginGameCenter(WeakCallback(this, updateScreens));
  LoginGameService(updateScreens, updateScreens);
}

void GameServiceManager::LoginGameService(Callback onSuccess, Callback onFailed) {
  // State and callbacks must be in place before Connect, which may report back before it returns.
  _state = STATE::CLICK_LOGIN;
  _onLoginSuccess = std::move(onSuccess);
  _onLoginFailed = std::move(onFailed);
  _playGames.Connect();
}

void GameServiceManager::LoginGameCenter(std::function<void(bool)> onResult) {
  _state = STATE::CLICK_LOGIN;
  // Copies onResult, since the next line moves it away; swapping the two would leave the failure
  // callback empty.
  _onLoginFailed = [onResult] { Raise(onResult, false); };
  _onLoginSuccess = [onResult = std::move(onResult)] { Raise(onResult, true); };
  const WeakCallback finish(this, [this](bool authenticated) { authenticated ? OnUserConnect() : OnUserDisconnect(); });

  GameCenterClient& gameCenter = *_clients.GameCenter;
  // Both paths end in finish, so an earlier initialisation that left no local player counts as a
  // failed login.
  if (gameCenter.IsInitialized()) return finish(gameCenter.LocalPlayer() != nullptr);
  gameCenter.AppleId.clear();
  gameCenter.Initialize(finish);
}

void GameServiceManager::LogoutGameService(Callback onLoggedOut, bool resetDefaultAccount) {
  if (!_isLoggedIn) return;
  _state = STATE::CLICK_LOGOUT;
  _onLoggedOut = std::move(onLoggedOut);
  // Only the system's settings can sign a player out of Game Center.
  if (UsesGameCenter()) return OnUserDisconnect();
  resetDefaultAccount ? _playGames.ClearDefaultAccount() : _playGames.Disconnect();
}

void GameServiceManager::SetLoggedIn(bool loggedIn) {
  _isLoggedIn = loggedIn;
  G::Preferences().SetInt(kLoggedInKey, loggedIn);
}

void GameServiceManager::OnUserConnect() {
  SetLoggedIn(true);
  // The new state is set before the callback runs, so the callback sees LOGGED_IN and may start a
  // logout. A connection in another state than CLICK_LOGIN raises nothing.
  if (std::exchange(_state, STATE::LOGGED_IN) == STATE::CLICK_LOGIN) Raise(_onLoginSuccess);
}

void GameServiceManager::OnUserDisconnect() {
  SetLoggedIn(false);
  // LOGGED_OUT is set first and some cases then correct it. A failed login turns CLICK_LOGIN into
  // LOGIN_TRIED_DISCONNECT, and a second disconnect keeps that state without raising the callback
  // again. The state is written before a callback runs, as the callback may start a new login
  // whose state must survive.
  switch (const STATE previous = std::exchange(_state, STATE::LOGGED_OUT)) {
    case STATE::CLICK_LOGIN:
      _state = STATE::LOGIN_TRIED_DISCONNECT;
      Raise(_onLoginFailed);
      break;
    case STATE::FIRST_DISCONNECT:
    case STATE::LOGIN_TRIED_DISCONNECT:
      _state = previous;
      break;
    case STATE::LOGGED_IN:
      OnUpdateServiceUIs();
      break;
    case STATE::CLICK_LOGOUT:
      Raise(_onLoggedOut);
      break;
    default:
      break;
  }
  EndPause();
}

void GameServiceManager::EndPause() {
  // Clears the flag before raising, so several reports after one pause raise the signal once.
  if (std::exchange(_isPauseState, false)) OnBecomesNotPaused();
}

void GameServiceManager::ShowAchievementsUI() {
  if (_isLoggedIn) _playGames.ShowAchievements();
}

void GameServiceManager::ShowLeaderBoardsUI() {
  if (_isLoggedIn) _playGames.ShowLeaderboards();
}

void GameServiceManager::SubmitScoreOnLeaderboard(int index, int score) {
  const auto& leaderboards = G::PlatformSettings().AndroidLeaderboard;
  if (_isLoggedIn && leaderboards.contains(index)) _playGames.SubmitScore(leaderboards.at(index), score, "");
}

void GameServiceManager::LoadAchievements(std::function<void(bool)> callback) {
  if (!_isLoggedIn) return;
  _onAchievementsLoaded = std::move(callback);
  _playGames.LoadAchievements();
}

void GameServiceManager::IncrementAchievement(const std::string& id, float score, AchievementCallback callback) {
  if (!_isLoggedIn) return;
  _onAchievementResult = std::move(callback);
  _playGames.IncrementAchievement(id, score);
}

void GameServiceManager::ReportAchievement(const std::string& id, AchievementCallback callback) {
  if (!_isLoggedIn) return;
  _onAchievementResult = std::move(callback);
  _playGames.UnlockAchievement(id);
}

void GameServiceManager::RevealAchievement(const std::string& id) {
  if (_isLoggedIn) _playGames.RevealAchievement(id);
}

void GameServiceManager::ResetAchievement(const std::string& id) {
  if (_isLoggedIn) _playGames.ResetAchievement(id);
}

void GameServiceManager::ResetAllAchievement() {
  if (_isLoggedIn) _playGames.ResetAllAchievements();
}

void GameServiceManager::OnAchievement(const PlayGamesClient::AchievementResult& result) {
  if (!result.Succeeded)
    Debug::LogErrorFormat("Achievement Failed with ID: {} with message: {}", result.Id, result.Message);
  // Success alone is not enough: an increment that succeeds with Ok (0) yields false, and only
  // AchievementUnlocked (3003) yields true.
  const bool unlocked = result.Succeeded && result.Response == PlayGamesClient::Status::AchievementUnlocked;
  Raise(_onAchievementResult, unlocked, result.Id);
}

bool GameServiceManager::HasThisRated() const { return G::Preferences().GetInt(kRatedKey) == 1; }

void GameServiceManager::ShowRateThisPopupUI(const SystemDialogs::RatePrompt& prompt, bool checkRated) {
  if (HasThisRated()) return;
  using enum SystemDialogs::RateResult;
  _clients.Dialogs->ShowRateDialog(prompt, WeakCallback(this, [checkRated](SystemDialogs::RateResult result) {
                                     const bool isDecision = result == Rated || result == Remind || result == Declined;
                                     // Rated stores 1, which keeps the prompt away from then on;
                                     // Remind and Declined store 0, and Yes, No and Closed store
                                     // nothing.
                                     if (checkRated && isDecision) G::Preferences().SetInt(kRatedKey, result == Rated);
                                   }));
}

}  // namespace velmor
