// The small services of a phone's system: its own dialogs, its permission prompt and its store of crash reports. The
// classes themselves are the answers of a device that has none of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas/drawing/sprite.h"

namespace velmor {

// A real client keeps the completion it is given, so these take it by value even where the stand-in only calls it.
// NOLINTBEGIN(performance-unnecessary-value-param)

class SystemDialogs {
 public:
  struct Share {
    std::string Caption;
    std::string Message;
    SpritePtr Image;
    // Offers only this application.
    std::string Package;
  };

  struct RatePrompt {
    std::string Title;
    std::string Message;
    std::string StoreUrl;
    // The system has words of its own for those left empty.
    std::string Yes;
    std::string No;
    std::string Later;
  };
  enum class RateResult { Yes, No, Rated, Remind, Declined, Closed };

  virtual ~SystemDialogs() = default;

  virtual void ShowShareSheet(const Share&) {}
  virtual void ShowRateDialog(const RatePrompt&, std::function<void(RateResult)> done) { done(RateResult::Closed); }
};

enum class AndroidPermission { GET_ACCOUNTS };

class PermissionRequester {
 public:
  enum class State { GRANTED = 0, DENIED = -1 };
  using Result = std::map<AndroidPermission, State>;

  virtual ~PermissionRequester() = default;

  virtual bool IsGranted(AndroidPermission) const { return false; }
  // False once the player has told the system not to ask again.
  virtual bool ShouldShowRationale(AndroidPermission) const { return false; }
  // The prompt pauses the game. Some devices never answer.
  virtual void Request(AndroidPermission permission, std::function<void(const Result&)> done) {
    done({{permission, State::DENIED}});
  }
};

class CrashReportStore {
 public:
  virtual ~CrashReportStore() = default;

  // Hands over the texts of earlier runs' crashes, and forgets them.
  virtual std::vector<std::string> TakeReports() { return {}; }
};

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace velmor
