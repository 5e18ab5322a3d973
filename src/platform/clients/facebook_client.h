// What the game asks of Facebook: a login, the user's profile and friends, posts, and the logging of application
// events. The class itself is the answer of a device that has no such client.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/signal.h"
#include "platform/accounts/managers/sp_manager.h"
#include "platform/analytics/analytics_event.h"

namespace velmor {

// A real client keeps the completion it is given, so these take it by value even where the stand-in only calls it.
// NOLINTBEGIN(performance-unnecessary-value-param)

class FacebookClient {
 public:
  struct Result {
    // Empty on success.
    std::string Error;
    bool IsCancelled = false;
    std::string RawData;
  };
  using Completion = std::function<void(const Result&)>;

  struct Token {
    std::string Text;
    std::string UserId;
    std::vector<std::string> Permissions;
  };

  struct User {
    std::string Id;
    std::string UserName;
    std::string FirstName;
    std::string LastName;
    std::string Email;
    DateTime Birthday;
    ServicePlatform::Gender Gender{};
    std::string Location;
    std::string Locale;
    std::string PictureUrl;
    // The square one, once it has been loaded.
    SpritePtr Picture;
  };

  enum class FriendList { Playing, Invitable };

  // False while one of the client's own screens covers the game.
  Signal<bool> FocusChanged;

  virtual ~FacebookClient() = default;

  virtual bool IsAvailable() const { return false; }
  virtual bool IsInitialized() const { return false; }
  // Picks one of the applications that the client is configured for.
  virtual void SelectApplication(int /*index*/) {}
  // Ends whether or not it worked.
  virtual void Initialize(std::function<void()> done) { done(); }

  // Null while nobody is logged in.
  virtual const Token* CurrentToken() const { return nullptr; }
  virtual void Login(const std::vector<std::string>& /*permissions*/, Completion done) { Refuse(done); }
  virtual void Logout() {}

  virtual void LoadUserData(Completion done) { Refuse(done); }
  virtual User UserInfo() const { return {}; }
  virtual void LoadFriends(FriendList, int /*limit*/, Completion done) { Refuse(done); }
  virtual std::vector<User> Friends(FriendList) const { return {}; }
  virtual void LoadPicture(const std::string& /*userId*/, std::function<void(SpritePtr)> done) { done(nullptr); }
  // Without an image it is a plain text.
  virtual void Post(const std::string& /*text*/, SpritePtr /*image*/, Completion done) { Refuse(done); }

  virtual void LogActivation() {}
  virtual void LogEvent(const std::string& /*name*/, const AnalyticsParameters&) {}
  virtual void LogPurchase(float /*amount*/, const std::string& /*currency*/, const AnalyticsParameters&) {}

 private:
  static void Refuse(const Completion& done) { done({.Error = "unavailable"}); }
};

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace velmor
