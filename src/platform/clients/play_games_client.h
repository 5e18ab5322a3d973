// What the game asks of Google Play Games: a session, the player and their friends, achievements and leaderboards. As
// with every client in this folder, the class itself is the answer of a device that has no such service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/events/signal.h"
#include "engine/canvas/drawing/sprite.h"

namespace velmor {

// A real client keeps the completion it is given, so these take it by value even where the stand-in only calls it.
// NOLINTBEGIN(performance-unnecessary-value-param)

class PlayGamesClient {
 public:
  // The service has many more; the game tells only these apart.
  enum class Status {
    Ok = 0,
    InternalError = 1,
    NetworkErrorStaleData = 3,
    NetworkErrorNoData = 4,
    NetworkErrorOperationDeferred = 5,
    NetworkErrorOperationFailed = 6,
    Interrupted = 14,
    Timeout = 15,
    AchievementUnlocked = 3003,
  };

  struct Player {
    std::string Id;
    std::string Name;
    SpritePtr Picture;
  };

  struct AchievementResult {
    bool Succeeded = false;
    Status Response = Status::InternalError;
    std::string Id;
    std::string Message;
  };

  Signal<> PlayerConnected;
  // Also how a failed attempt to connect ends.
  Signal<> PlayerDisconnected;
  Signal<> ConnectionResultReceived;
  Signal<bool> AchievementsLoaded;
  Signal<const AchievementResult&> AchievementUpdated;

  virtual ~PlayGamesClient() = default;

  virtual bool IsAvailable() const { return false; }
  virtual void Connect() { PlayerDisconnected(); }
  virtual void Disconnect() { PlayerDisconnected(); }
  // Disconnects too, and lets the player choose an account the next time.
  virtual void ClearDefaultAccount() { PlayerDisconnected(); }

  virtual std::string CurrentAccount() const { return {}; }
  virtual std::string LoadedToken() const { return {}; }
  virtual void LoadToken(std::function<void(const std::string& token)> done) { done({}); }

  virtual const Player* LocalPlayer() const { return nullptr; }
  virtual void LoadFriends(std::function<void(Status)> done) { done(Status::InternalError); }
  virtual std::vector<Player> Friends() const { return {}; }
  // Null when there is none to be had.
  virtual void LoadPicture(const std::string& /*playerId*/, std::function<void(SpritePtr)> done) { done(nullptr); }

  virtual void ShowAchievements() {}
  virtual void ShowLeaderboards() {}
  virtual void SubmitScore(const std::string& /*leaderboardId*/, int64_t /*score*/, const std::string& /*tag*/) {}
  virtual void LoadAchievements() { AchievementsLoaded(false); }
  virtual void IncrementAchievement(const std::string& id, float /*steps*/) { AchievementUpdated({.Id = id}); }
  virtual void UnlockAchievement(const std::string& id) { AchievementUpdated({.Id = id}); }
  virtual void RevealAchievement(const std::string& /*id*/) {}
  virtual void ResetAchievement(const std::string& /*id*/) {}
  virtual void ResetAllAchievements() {}
};

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace velmor
