// What the game asks of Game Center: the local player, a signature that proves who they are, and their friends. The
// class itself is the answer of a device that has no such service.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/io/bytes.h"
#include "engine/canvas/drawing/sprite.h"

namespace velmor {

// A real client keeps the completion it is given, so these take it by value even where the stand-in only calls it.
// NOLINTBEGIN(performance-unnecessary-value-param)

class GameCenterClient {
 public:
  struct Player {
    std::string Id;
    std::string Alias;
    std::string DisplayName;
    SpritePtr Photo;
  };

  struct IdentitySignature {
    std::string PublicKeyUrl;
    Bytes Signature;
    Bytes Salt;
    int64_t TimeStamp = 0;
  };

  static constexpr int kUnknownError = 1;

  std::string AppleId;

  virtual ~GameCenterClient() = default;

  virtual bool IsAvailable() const { return false; }
  virtual bool IsInitialized() const { return false; }
  virtual void Initialize(std::function<void(bool authenticated)> done) { done(false); }

  virtual const Player* LocalPlayer() const { return nullptr; }
  virtual void RetrieveSignature(std::function<void(std::optional<IdentitySignature>)> done) { done(std::nullopt); }

  // The code is 0 on success.
  virtual void RetrieveFriends(std::function<void(int errorCode)> done) { done(kUnknownError); }
  virtual std::vector<std::string> FriendIds() const { return {}; }
  // Null until that player's record has been loaded.
  virtual const Player* FindPlayer(const std::string& /*id*/) const { return nullptr; }
  virtual void LoadPlayer(const std::string& /*id*/, std::function<void(const Player*)> done) { done(nullptr); }
  // In the normal size. Null when there is none to be had.
  virtual void LoadPhoto(const std::string& /*playerId*/, std::function<void(SpritePtr)> done) { done(nullptr); }
};

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace velmor
