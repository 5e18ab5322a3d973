// The real client, offline or against the test server, with the moves that the tests of chests and of the shop share.
#pragma once

#include "model/player_state.h"
#include "support/launcher/online_game_test.h"
#include "support/platform/scripted_phone.h"

namespace velmor {

inline void SetGems(TrackableUserContext& uc, int gems) {
  uc.User.Set(&UserData::GemCash, 0);
  uc.User.Set(&UserData::GemEvent, gems);
}

class ShopTest : public OnlineGameTest {
 protected:
  static constexpr Vec2 kEmptySpot{60, 300};

  // A test lends the game those of its clients that it needs.
  ScriptedPhone Phone;

  void StartOffline(const SavedPlayer& player = {}) {
    Options.ServerUrl.clear();
    GameTest::StartOffline(player);
  }

  // Far enough apart for the button to take both.
  void DoubleTap(const Selector& target) {
    const Vec2 point = PointOf(target);
    Server.ReplyDelaySeconds = 1;
    TapAt(point);
    Wait(0.25f);
    TapAt(point);
  }

  void WaitForToast(const std::string& text) {
    WaitFor(ByText(text));
    WaitUntilGone(ByText(text));
  }

  // Taps through the opening and closes it.
  void RevealChest() {
    constexpr int kMostTaps = 60;
    WaitFor("CurrentSlot/GoodsSlot");
    for (int i = 0; i < kMostTaps && !Sees("OpenChestDialog/CloseButton"); ++i) TapAt(kEmptySpot);
    Wait(1.5f);
    Screenshot("chest-summary");
    WaitAndTap("OpenChestDialog/CloseButton");
    WaitUntilGone("OpenChestDialog");
  }

  void ExpectGoodsBarSettles() {
    const auto shows = [&](const char* counter, int amount) { return TextOf(counter) == Format("{0:N0}", amount); };
    const UserData& user = *G::Uc().User;
    StepUntil(
        [&] {
          return shows("StatBar/Gold/Text", user.Gold) && shows("StatBar/Gem/Text", user.GetGem()) &&
                 shows("StatBar/Dust/Text", user.Dust);
        },
        kPatience, "the goods bar to show what the player has");
  }
};

}  // namespace velmor
