// Moves between the main menu's pages like a browser: by name, with a history to go back through. A lock pins it to one
// page, which is how the tutorial keeps the player on track. Each move plays a transition and a sound or the page's
// music.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/signal.h"
#include "core/service.h"
#include "engine/animation/tween.h"
#include "ui/navigation/page_item.h"

namespace velmor {

class PageNavigator : public Component {
 public:
  Signal<const std::string&, PageItem&> PageChanged;

  // Registers and deactivates each child of `root`, under the prefix and its own name.
  void AddPages(const Node& root, const std::string& prefix = {});

  // False when the lock or the page refuses. An unknown name throws.
  bool GoTo(const std::string& pageName, std::any parameter = {});
  bool GoBack();
  // Like `GoTo`, and going back will skip the page that is left.
  bool ReplaceTo(const std::string& pageName, std::any parameter = {});
  void LockPage(std::optional<std::string> pageName) { _lockedPageName = std::move(pageName); }

  // Builds a history without showing its pages, and then shows the last.
  void AddPageHistory(const std::string& pageName, std::any parameter = {});
  void AddPageHistoryDone();

  // Null or empty when there is no such page.
  PageItem* CurrentPageItem() const { return FromTheEnd(0).Item.Get(); }
  std::string CurrentPageName() const { return FromTheEnd(0).Name; }
  PageItem* PreviousPageItem() const { return FromTheEnd(1).Item.Get(); }
  std::string PreviousPageName() const { return FromTheEnd(1).Name; }
  int CurrentDepth() const { return static_cast<int>(_history.size()); }
  std::vector<PageItem*> Pages() const;
  const std::string& LastPageChangedNotifiedPageName() const { return _lastNotifiedPageName; }
  bool IsTransitionPlaying() const;

  // Moves the sorting orders 1 to 4 and 5 to 8 below a node to start at `baseDepth`.
  static void ResetPageDepth(Node& node, int baseDepth);

 private:
  struct PageEntity {
    std::string Name;
    Ref<PageItem> Item;
    bool Inited = false;
  };
  struct HistoryEntity {
    PageEntity* Page;
    std::any Parameter;
  };
  enum class Direction { Forward, Backward };

  void OnCreate() override;
  void OnDestroy() override;

  PageEntity FromTheEnd(size_t steps) const;
  bool IsLockedAgainst(std::string_view move, const std::string& pageName) const;
  void SetPage(PageItem* from, HistoryEntity to, Direction direction);
  void FlyIn(const PageItem& page);
  void NotifyPageChanged(const PageEntity& page, Direction direction);
  bool ChangeMusic(const std::string& music);

  std::map<std::string, PageEntity> _pageMap;
  std::vector<HistoryEntity> _history;
  std::optional<std::string> _lockedPageName;
  std::vector<Tween> _transitionTweeners;
  std::string _lastNotifiedPageName;
  bool _isAudioControllerLoaded = false;
};

// The newest navigator is the active one.
struct ActiveNavigator {
  Ref<PageNavigator> Navigator;
};

namespace G {
// Null outside the main menu.
inline PageNavigator* ActivePageNavigator() { return Installed<ActiveNavigator>::Get().Navigator.Get(); }
}  // namespace G

}  // namespace velmor
