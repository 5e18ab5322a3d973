// The best players by tier rating and the best guilds by guild rating, one tab each. The server sends only the ids,
// best first; the rows are numbered here, equal ratings sharing a place, and appear one by one as their pictures load.
#pragma once

#include <optional>
#include <vector>

#include "net/requests/operation.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

class Label;
class TabController;

// One ranking. It is fetched the first time its tab is shown, and again only if that failed; the fetch goes on while
// another tab is chosen.
class RankingTab : public TabPage {
 public:
  VELMOR_COMPONENT(RankingTab, TabPage, Slots, Empty)

  Ref<Node> Slots;
  // Says why there are no rows.
  Ref<Label> Empty;

  void OnPageShow(const std::any& parameter) override;

 protected:
  struct Row {
    Ref<Node> Node;
    AsyncGroupHandle Pictures;
  };

  virtual Operation<std::vector<int>> FetchRanking() const = 0;
  // Fetches whatever the rows will show.
  virtual Task ProcessEnsureDigests(std::vector<int> ids) = 0;
  // What the ids are ranked by; nothing for one whose digest could not be had.
  virtual std::optional<int> RatingOf(int id) const = 0;
  // Puts the filled row under `Slots`.
  virtual Row AddRow(int id, int rank) = 0;

 private:
  Task ProcessShow();
  Task ProcessBuildSlots(std::vector<int> ids);

  std::optional<std::vector<int>> _rankedIds;
  bool _isFetching = false;
};

class RankingDialog_User : public RankingTab {
 public:
  VELMOR_COMPONENT(RankingDialog_User, RankingTab)

 private:
  Operation<std::vector<int>> FetchRanking() const override;
  Task ProcessEnsureDigests(std::vector<int> ids) override;
  std::optional<int> RatingOf(int id) const override;
  Row AddRow(int id, int rank) override;
};

class RankingDialog_Guild : public RankingTab {
 public:
  VELMOR_COMPONENT(RankingDialog_Guild, RankingTab)

 private:
  Operation<std::vector<int>> FetchRanking() const override;
  Task ProcessEnsureDigests(std::vector<int> ids) override;
  std::optional<int> RatingOf(int id) const override;
  Row AddRow(int id, int rank) override;
};

class RankingDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(RankingDialog, UiDialog, Tabs)

  Ref<TabController> Tabs;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnShow(const std::any& param) override;
};

}  // namespace velmor
