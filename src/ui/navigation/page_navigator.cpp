/*
 * Keeps a map of registered pages and a history of pointers into it, whose last entry is the
 * current page. A move changes the history first and then calls `SetPage`, which finishes running
 * tweens, loads the page if it is new, hides the old one, shows the new one and announces it.
 * Pages therefore have to be added before they are named in a move, and a page's handlers already
 * see the new history.
 */
#include "ui/navigation/page_navigator.h"

#include <algorithm>

#include "core/log.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr float kSlideSeconds = 0.15f;
constexpr float kFlyInSeconds = 0.2f;
constexpr int kOrdersPerPage = 4;

void ResetForShowing(Node& page) {
  page.SetLocalPosition(Vec3(0));
  page.SetLocalScale(1);
  if (auto* group = page.GetComponent<CanvasGroup>()) group->Alpha = 1;
}

void Leave(PageItem& page) {
  page.OnPageHide(false);
  page.SetActive(false);
}

// Its place mirrored in the edge that it is anchored to.
Vec2 BeyondItsEdge(const Node& part) {
  // The horizontal axis is tried first and only one axis is flipped, so a part in a corner comes
  // in from the side. A part anchored to the left edge at x = 40 starts at x = -40; one whose
  // anchors reach or straddle the middle on both axes does not move.
  Vec2 position = part.AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (part.AnchorMax()[axis] < 0.5f || part.AnchorMin()[axis] > 0.5f) {
      position[axis] = -position[axis];
      break;
    }
  }
  return position;
}

}  // namespace

void PageNavigator::OnCreate() { Installed<ActiveNavigator>::Get().Navigator = this; }

void PageNavigator::OnDestroy() {
  // True marks the hide as a teardown, for which `PageItem` reports no visit time.
  if (PageItem* page = CurrentPageItem()) page->OnPageHide(true);
}

void PageNavigator::AddPages(const Node& root, const std::string& prefix) {
  for (Node& child : root.Children()) {
    auto& item = child.Require<PageItem>();
    const std::string name = prefix + child.Name;
    if (!_pageMap.emplace(name, PageEntity{name, &item}).second) throw std::logic_error("Two pages are named " + name);
    item.Controller = this;
    child.SetActive(false);
  }
}

bool PageNavigator::GoTo(const std::string& pageName, std::any parameter) {
  if (IsLockedAgainst("GoTo", pageName)) return false;
  // Read before the history grows, since afterwards the current page is the one being opened.
  PageItem* from = CurrentPageItem();
  AddPageHistory(pageName, std::move(parameter));
  SetPage(from, _history.back(), Direction::Forward);
  return true;
}

bool PageNavigator::GoBack() {
  PageItem* from = CurrentPageItem();
  // The first page of the history has nothing behind it, so it is never asked.
  if (_history.size() < 2 || !from || !from->OnBackRequested()) return false;
  if (IsLockedAgainst("GoBack", PreviousPageName())) return false;
  _history.pop_back();
  SetPage(from, _history.back(), Direction::Backward);
  return true;
}

bool PageNavigator::ReplaceTo(const std::string& pageName, std::any parameter) {
  if (!GoTo(pageName, std::move(parameter))) return false;
  // The page left is now second to last: from A, B a replacement by C makes A, B, C and then A, C.
  // It is still in the history while C's `OnPageShow` runs.
  if (_history.size() >= 2) _history.erase(_history.end() - 2);
  return true;
}

void PageNavigator::AddPageHistory(const std::string& pageName, std::any parameter) {
  const auto found = _pageMap.find(pageName);
  if (found == _pageMap.end()) throw std::logic_error("There is no page named " + pageName);
  // The pointer stays valid as more pages are added, because a `std::map` does not move its
  // elements.
  _history.push_back({&found->second, std::move(parameter)});
}

void PageNavigator::AddPageHistoryDone() {
  if (!CurrentPageItem()) {
    return kLog.GameErrorFormat("AddPageHistoryDone", "Last Page Item does not exist.", "LastPageName={0}",
                                CurrentPageName());
  }
  // `SetPage` is given no page to leave below, so whichever earlier page is still showing has to
  // be hidden here. The last entry is left out, as it is about to be shown.
  for (size_t i = 0; i + 1 < _history.size(); ++i) {
    PageItem* page = _history[i].Page->Item.Get();
    if (page && page->GetNode().ActiveSelf()) Leave(*page);
  }
  SetPage(nullptr, _history.back(), Direction::Backward);
}

std::vector<PageItem*> PageNavigator::Pages() const {
  std::vector<PageItem*> pages;
  for (const auto& [name, page] : _pageMap) {
    if (page.Item) pages.push_back(page.Item.Get());
  }
  return pages;
}

bool PageNavigator::IsTransitionPlaying() const { return std::ranges::any_of(_transitionTweeners, &Tween::IsPlaying); }

void PageNavigator::ResetPageDepth(Node& node, int baseDepth) {
  for (SortingOverride* branch : node.GetComponentsInChildren<SortingOverride>(Inactive::Include)) {
    int& order = branch->SortingOrder;
    // Both bands of four fold onto one: with a `baseDepth` of 5, orders 2 and 6 both become 6,
    // while 0 and 9 are left alone. Bases 1 and 5 keep the results within 1 to 8, so that a later
    // call can move them again.
    if (order >= 1 && order <= 2 * kOrdersPerPage) order = baseDepth + (order - 1) % kOrdersPerPage;
  }
}

PageNavigator::PageEntity PageNavigator::FromTheEnd(size_t steps) const {
  // Zero steps is the current page and one the page before it; beyond the start of the history
  // comes an empty entity, hence the null items and empty names.
  return steps < _history.size() ? *_history[_history.size() - 1 - steps].Page : PageEntity{};
}

bool PageNavigator::IsLockedAgainst(std::string_view move, const std::string& pageName) const {
  // A lock still lets through a move to the locked page itself.
  if (!_lockedPageName || *_lockedPageName == pageName) return false;
  kLog.Info("{}({}) is canceled by PageLock({})", move, pageName, *_lockedPageName);
  return true;
}

// By value: callers pass the back of the history, which the pages' handlers may change.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PageNavigator::SetPage(PageItem* from, HistoryEntity to, Direction direction) {
  PageItem* page = to.Page->Item.Get();
  if (!page) return kLog.GameErrorFormat("SetPage", "Page Item does not exist.", "PageName={0}", to.Page->Name);
  // Finished before anything else moves, or `FlyIn` could take a part's place in mid-flight for
  // its home.
  for (const Tween& tween : std::exchange(_transitionTweeners, {})) tween.Complete();
  // The flag is set before the call, so a move made from inside `OnPageLoad` does not load the
  // page again.
  if (!std::exchange(to.Page->Inited, true)) page->OnPageLoad();

  // Without a page to leave there is no transition, which is also why the slide below can use
  // `from` unchecked.
  const PageTransitionType transition = from ? page->TransitionType : PageTransitionType::None;
  Node& node = page->GetNode();
  ResetForShowing(node);
  // Has to come before the activation: when a page is opened from itself, the reverse order would
  // leave it inactive.
  if (from) Leave(*from);
  node.SetActive(true);
  if (transition == PageTransitionType::HorizontalSlide) {
    node.SetLocalPositionX(from->GetNode().Size().x);
    _transitionTweeners.push_back(Tweens::LocalMove(node, Vec3(0), kSlideSeconds));
  }
  page->OnPageShow(to.Parameter);
  // After `OnPageShow`, so that the places which the page gives its parts there are the ones they
  // fly to.
  if (transition == PageTransitionType::Anchor) FlyIn(*page);
  NotifyPageChanged(*to.Page, direction);
}

void PageNavigator::FlyIn(const PageItem& page) {
  for (const Ref<Node>& part : page.TransitionTfs) {
    const Vec2 home = part->AnchoredPosition();
    part->SetAnchoredPosition(BeyondItsEdge(*part));
    _transitionTweeners.push_back(Tweens::AnchoredMove(*part, home, kFlyInSeconds));
  }
}

void PageNavigator::NotifyPageChanged(const PageEntity& page, Direction direction) {
  _lastNotifiedPageName = page.Name;
  PageChanged(page.Name, *page.Item);
  if (ChangeMusic(page.Item->Bgm())) return;
  G::Audio().Play(direction == Direction::Forward ? Constant::Sound::SceneChangeIn : Constant::Sound::SceneChangeOut);
}

// True when other music has started just now, which takes the place of the page-turning sound.
bool PageNavigator::ChangeMusic(const std::string& music) {
  // Pages that share their music let it play on, and the page-turning sound is heard instead.
  if (music.empty() || music == G::Audio().CurrentMusicId()) return false;
  if (_isAudioControllerLoaded) {
    G::Audio().PlayMusic(music);
    return true;
  }
  // The first music has to wait for its controller to load, so this returns false and the
  // page-turning sound plays meanwhile.
  G::ResourceManager().LoadAudioControllerAsync("MainScene_BGM", true, WeakCallback(this, [this, music] {
                                                  G::Config().ApplyAudio();
                                                  G::Audio().PlayMusic(music);
                                                  _isAudioControllerLoaded = true;
                                                }));
  return false;
}

}  // namespace velmor
