// The Social page. One tab controller holds the guild's tabs and the friends tab; which guild tabs show, and which one
// opens, follows whether the player is in a guild, also while the page is shown. Leaving the page withdraws the
// player's own open call for a friendly battle, and a battle that the server prepares meanwhile comes back here.
#pragma once

#include <array>

#include "ui/navigation/page_item.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {

class MainScene_Social : public PageItem {
 public:
  // The places of the tab buttons in the template; the friends tab comes last and always shows.
  static constexpr int GuildSearchIndex = 0;
  static constexpr int GuildCreateIndex = 1;
  static constexpr int GuildHomeIndex = 2;
  static constexpr int FriendIndex = 3;

  // Callers pass 0; the tab that opens depends on the guild alone.
  struct Argument {
    int PageIndex = 0;
  };

  VELMOR_COMPONENT(MainScene_Social, PageItem, TabController)

  Ref<velmor::TabController> TabController;

  std::string Title() const override { return "Social"; }
  void OnPageShow(const std::any& parameter) override;
  void OnPageHide(bool onDestroy) override;

  // Shows the tabs that fit the player's guild, and opens the guild's home or the search.
  void SetGuildPage();
  // Drops a friendly-battle call from our copy of the guild, ahead of the server's change set.
  static void RemoveFriendlyBattleRequest(int uid);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPrePareGameReceived();
  void OnGuildJoin() { SetGuildPage(); }
  void OnGuildLeave() { SetGuildPage(); }

  // By tab button: the place it takes, or none.
  static constexpr std::array _tapBtnOrderAtJoinGuild{1, TabController::kNoTab, 0, 2};
  static constexpr std::array _tapBtnOrderAtLeaveGuild{0, 1, TabController::kNoTab, 2};
};

}  // namespace velmor
