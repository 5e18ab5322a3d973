// The connection to the device's game service, with its achievements, leaderboards and rating prompt, on top of the
// notification switches. A player who was connected in the last run is connected again without being asked. Whatever
// needs the session does nothing without one, and does not call back.
#pragma once

#include <functional>
#include <string>

#include "core/records/enum_table.h"
#include "core/service.h"
#include "platform/clients/play_games_client.h"
#include "platform/clients/system_clients.h"
#include "platform/game_service/notification_switches.h"

namespace velmor {

struct PlatformClients;

class GameServiceManager : public NotificationSwitches {
 public:
  VELMOR_NESTED_ENUM(STATE, int, NONE, LOGGED_IN, LOGGED_OUT, CLICK_LOGIN, FIRST_DISCONNECT, CLICK_LOGOUT,
                     LOGIN_TRIED_DISCONNECT);
  using Callback = std::function<void()>;
  using AchievementCallback = std::function<void(bool succeeded, const std::string& id)>;

  explicit GameServiceManager(const PlatformClients& clients);

  Signal<> OnUpdateServiceUIs;
  // The session has reported back for the first time since the game was paused.
  Signal<> OnBecomesNotPaused;

  bool IsLoggedIn() const { return _isLoggedIn; }
  STATE GameServiceState() const { return _state; }

  // To the device's own service. The outcome raises `OnUpdateServiceUIs`.
  void LoginGameService();
  // To Google Play Games.
  void LoginGameService(Callback onSuccess, Callback onFailed);
  // Its client authenticates only once in a run; after that this just looks whether there is a player.
  void LoginGameCenter(std::function<void(bool authenticated)> onResult = {});
  // With `resetDefaultAccount` the next login asks which account to use.
  void LogoutGameService(Callback onLoggedOut = {}, bool resetDefaultAccount = true);

  void ShowAchievementsUI();
  void ShowLeaderBoardsUI();
  void SubmitScoreOnLeaderboard(int index, int score);
  void LoadAchievements(std::function<void(bool succeeded)> callback);
  void IncrementAchievement(const std::string& id, float score, AchievementCallback callback);
  void ReportAchievement(const std::string& id, AchievementCallback callback);
  void RevealAchievement(const std::string& id);
  void ResetAchievement(const std::string& id);
  void ResetAllAchievement();

  bool HasThisRated() const;
  // Shows nothing once the player has rated, which is only noted with `checkRated`.
  void ShowRateThisPopupUI(const SystemDialogs::RatePrompt& prompt, bool checkRated);

 private:
  void SetLoggedIn(bool loggedIn);
  void OnUserConnect();
  void OnUserDisconnect();
  void EndPause();
  void OnAchievement(const PlayGamesClient::AchievementResult& result);

  const PlatformClients& _clients;
  PlayGamesClient& _playGames;
  STATE _state = STATE::NONE;
  bool _isLoggedIn = false;
  bool _isPauseState = false;
  Callback _onLoginSuccess;
  Callback _onLoginFailed;
  Callback _onLoggedOut;
  AchievementCallback _onAchievementResult;
  std::function<void(bool)> _onAchievementsLoaded;
};

namespace G {
inline velmor::GameServiceManager& GameServiceManager() { return Installed<velmor::GameServiceManager>::Get(); }
}  // namespace G

}  // namespace velmor
