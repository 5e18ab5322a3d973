/*
 * Plays the profile dialog and the icon chooser behind it in the running game, offline. Two tests
 * go in from the home screen by taps, first to choose an icon and then to stop the icon list in
 * the middle of a scroll. The other two hand the dialog its argument directly, once with a made-up
 * bot and once with a Uid that cannot be found. Each test starts the game itself before it reads
 * the player through G::Uc(), and the fixture only adds two lookups.
 */
#include "ui/dialogs/arguments/profile.h"
#include "core/locale/nls.h"
#include "data/rows/player_icon.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/graphics/image.h"
#include "model/player_state.h"
#include "model/rules/gains.h"
#include "model/rules/ownership.h"
#include "support/data/starter_cards.h"
#include "support/launcher/game_test.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

class ProfileTest : public GameTest {
 protected:
  // An image without a sprite gives an empty name, so a comparison fails with a readable message
  // where reading the name would crash.
  static std::string SpriteOf(const Node& node) {
    const Image& image = node.Require<Image>();
    return image.Sprite ? image.Sprite->Name() : std::string();
  }
  // The first icon of the table that the player lacks.
  static int MissingIcon() {
    for (const PlayerIcon& row : PlayerIcon::Table()) {
      // Disabled rows are passed over even when the player lacks them.
      if (row.IsEnable && !UserExtensions::HasPlayerIcon(G::Uc(), row.Id)) return row.Id;
    }
    // Throwing ends the test here, so that no later step taps a cell for an id that does not
    // exist.
    throw std::logic_error("The player has every icon.");
  }
};

TEST_F(ProfileTest, ThePlayersOwnIconIsChosenHere) {
  StartOffline();
  for (const PlayerIcon& row : PlayerIcon::Table()) {
    if (row.IconType == PlayerIconType::Default) EXPECT_TRUE(UserExtensions::HasPlayerIcon(G::Uc(), row.Id)) << row.Id;
  }
  const int missing = MissingIcon();
  // It must differ from the missing icon, which has to stay locked for the bubble, and from the
  // worn one, or choosing it would change nothing. Social icons are left out because owning one is
  // not enough to wear it.
  const PlayerIcon& gained = *std::ranges::find_if(PlayerIcon::Table(), [&](const PlayerIcon& row) {
    return row.Id != missing && row.Id != G::Uc().User->PlayerIconId && row.IconType != PlayerIconType::Social;
  });
  const int social = std::ranges::find(PlayerIcon::Table(), PlayerIconType::Social, &PlayerIcon::IconType)->Id;
  ChangeUser([&](TrackableUserContext& uc) {
    UserExtensions::UnlockPlayerIcon(uc, gained.Id);
    UserExtensions::UnlockPlayerIcon(uc, social);
  });
  // The id is put among the new ones by hand. Both the badge on the account and the NewTag in the
  // chooser are checked against it below.
  G::BadgeContext().AddNewPlayerIconId(gained.Id);

  WaitAndTap("Battle/Profile");
  WaitFor("ProfileDialog");
  Wait(0.5f);
  EXPECT_EQ(TextOf("Account/Name"), G::Uc().User->Name);
  EXPECT_EQ(TextOf("Account/Level"), Format("Lv.{0}", static_cast<int>(G::Uc().User->Level)));
  EXPECT_EQ(TextOf("Guild/Name"), Nls::Str("No Guild"));
  EXPECT_TRUE(Sees("Account/Badge"));
  Screenshot("profile");
  WaitAndTap("ProfileDialog/Guild/Button");
  WaitFor(ByText(Nls::Str("길드에 소속되지 않았습니다.")));

  WaitAndTap("ProfileDialog/IconButton");
  WaitFor("SelectPlayerIconDialog");
  Wait(0.5f);
  EXPECT_TRUE(Sees(std::to_string(gained.Id) + "/NewTag"));
  // Opening the chooser already clears the badge on the profile, while the tag on the icon itself
  // stays for this one visit.
  EXPECT_FALSE(Sees("Account/Badge")) << "The chooser has shown what is new";
  Screenshot("player_icons");

  WaitAndTap("IconSlots/" + std::to_string(missing));
  WaitFor("SelectPlayerIconDialog/Content");
  // The table is indexed by the icon's id here, not by its position.
  EXPECT_EQ(TextOf("SelectPlayerIconDialog/Content"), PlayerIcon::Table()[missing].Description);
  Screenshot("player_icon_bubble");
  WaitAndTap("SelectPlayerIconDialog/Content");
  // The old bubble has to be gone before the next icon is tapped, or the next wait for the same
  // path would be met by it at once.
  WaitUntilGone("SelectPlayerIconDialog/Content");

  // The platform's picture, though owned, is worn only by a player signed in with Facebook: it explains itself.
  WaitAndTap("IconSlots/" + std::to_string(social));
  WaitFor("SelectPlayerIconDialog/Content");
  EXPECT_EQ(TextOf("SelectPlayerIconDialog/Content"), PlayerIcon::Table()[social].Description);
  EXPECT_TRUE(Sees("SelectPlayerIconDialog"));
  WaitAndTap("SelectPlayerIconDialog/Content");
  WaitUntilGone("SelectPlayerIconDialog/Content");

  WaitAndTap("IconSlots/" + std::to_string(gained.Id));
  WaitUntilGone("SelectPlayerIconDialog");
  // The chooser may be gone before the player's data has changed, so the new id is waited for
  // separately.
  StepUntil([&] { return G::Uc().User->PlayerIconId == gained.Id; });

  WaitAndTap("ProfileDialog/IconButton");
  WaitFor("SelectPlayerIconDialog");
  Wait(0.5f);
  EXPECT_FALSE(Sees(std::to_string(gained.Id) + "/NewTag"));
  EXPECT_TRUE(Sees(std::to_string(gained.Id) + "/PlayerIconSelected"));

  // gained refers to a row of the table, so the id is copied before the relaunch and not read
  // through the reference afterwards.
  const int chosen = gained.Id;
  Launch();
  WaitForFirstScene();
  EXPECT_EQ(G::Uc().User->PlayerIconId, chosen);
}

// The list that the chooser moves to bring a touched icon into view is the player's again however that move ends, also
// stopped half-way by a whole screen left at once: the player's next scroll puts the bubble away.
TEST_F(ProfileTest, AnIconListStoppedWhileItMovesIntoViewIsScrolledByThePlayerAgain) {
  StartOffline();
  WaitAndTap("Battle/Profile");
  WaitFor("ProfileDialog");
  WaitAndTap("ProfileDialog/IconButton");
  WaitFor("SelectPlayerIconDialog");
  Wait(0.5f);
  Node& view = Get("SelectPlayerIconDialog/ScrollRect");
  const auto setViewHeight = [&](float height) {
    // Takes the difference between the present and the wanted height off the size delta, which
    // works whatever the anchors are. From 400 to 220, for instance, the delta falls by 180.
    view.SetSizeDelta(view.SizeDelta() - Vec2(0, view.Size().y - height));
    Wait(0.1f);
  };
  std::vector<std::string> missing;
  for (const Node& cell : Get("IconSlots").Children()) {
    // Cells are named after their icon ids. Inactive ones are ruled out first, so their names are
    // never parsed as numbers.
    if (cell.ActiveSelf() && !UserExtensions::HasPlayerIcon(G::Uc(), std::stoi(cell.Name))) {
      missing.push_back("IconSlots/" + cell.Name);
    }
  }
  // The two references below need two entries, and the test needs a second icon that the lower
  // edge of the view can cut off.
  ASSERT_GE(missing.size(), 2u);
  const std::string& shown = missing.front();
  const std::string& cutOff = missing[1];
  // Aims 8 units under the cell's upper edge, since its middle may lie outside the view and a tap
  // there would miss it.
  const auto tapWhatShows = [&] { TapAt({PointOf(cutOff).x, RectOf(cutOff).YMax() - 8}); };

  // A cell cut off below its middle is explained where it stands.
  setViewHeight(220);
  ASSERT_LT(RectOf(cutOff).Y, RectOf("SelectPlayerIconDialog/ScrollRect").Y) << "a second row, cut off";
  tapWhatShows();
  WaitFor("SelectPlayerIconDialog/Content");
  // A position of 0 means that the list has not moved to make room for the bubble.
  EXPECT_EQ(Get("IconSlots").AnchoredPosition().y, 0);
  WaitAndTap("SelectPlayerIconDialog/Content");
  WaitUntilGone("SelectPlayerIconDialog/Content");

  // A view too low for the middle of the second row, so that the list must move to show it.
  setViewHeight(170);
  WaitAndTap(shown);
  WaitFor("SelectPlayerIconDialog/Content");
  Wait(0.1f);
  // Read after the first bubble has come to rest, so that any later difference is due to the
  // second tap.
  const float scrolled = Get("IconSlots").AnchoredPosition().y;
  tapWhatShows();
  Wait(0.05f);
  // Without this check a list that had not yet started, or never needed to move, would let the
  // rest pass without testing an interrupted move.
  ASSERT_NE(Get("IconSlots").AnchoredPosition().y, scrolled) << "the list on its way";
  // Ends every running tween at once, as leaving a whole screen does, so the list stops wherever
  // it is.
  G::Animations().KillTweens();
  Step();
  EXPECT_TRUE(Sees("SelectPlayerIconDialog/Content"));

  // A drag of 60 units downwards is the player's own scroll. The bubble goes only if the list
  // answers to the player again.
  Drag(PointOf(cutOff), PointOf(cutOff) - Vec2(0, 60));
  EXPECT_FALSE(Sees("SelectPlayerIconDialog/Content"));
}

TEST_F(ProfileTest, ABotShowsWhatItsOpenerMadeUpEvenWhenTheServerWouldNotKnowIt) {
  StartOffline();
  // Tier 40 and locale 99 are values that the client has no entry for: the tier's name is expected
  // to stay empty and the flag to fall back to None.
  const UserDigestData bot{.Uid = 0,
                           .Name = "Sir Reginald Bartholomew of the Eastern Marches",
                           .Level = 7,
                           .TierLevel = 40,
                           .TierRating = 1234,
                           .Win = 12,
                           .ChampionCount = 2,
                           .PlayerIconId = 999999,
                           .LocaleCode = static_cast<LocaleCode>(99),
                           .Tag = "#B0T"};
  // The levels leave out the empty place in the middle.
  const UserMainTeamData deck{.SummonerCardId = kOrrin,
                              .SummonerCardLevel = 2,
                              .ChampionCardIds = {kWren, 0, kBramble},
                              .ChampionCardLevels = {3, 5},
                              .SpellCardIds = {kFootmen, 0}};
  Open("ProfileDialog", ProfileDialogArgument{.BotUserDigestData = bot, .BotTeamData = deck});
  Screenshot("profile_bot");
  EXPECT_EQ(TextOf("Account/Name"), bot.Name);
  EXPECT_EQ(TextOf("Tier/Name"), "");
  EXPECT_EQ(TextOf("Tier/Score"), "1234");
  EXPECT_THAT(SpriteOf(Get("Account/Flag")), testing::EndsWith("None"));
  EXPECT_EQ(TextOf("Wins/Value"), "12");
  // Levels are shown as steps above the first, so level 2 reads +1.
  EXPECT_EQ(TextOf("Summoner/LevelText"), "+1");
  const Node& champions = Get("ProfileDialog/ChampionSlots");
  ASSERT_EQ(champions.ChildCount(), 3);
  // The third place holds the second champion that is really there, so it takes the second level:
  // 5, shown as +4. Pairing ids and levels by the same index would find no level for it.
  EXPECT_EQ(TextOf(Selector("Level").In(champions.Child(2))), "+4");

  // Neither an empty place nor somebody else's icon does anything.
  Tap(champions.Child(1));
  Tap("ProfileDialog/IconButton");
  Wait(0.5f);
  // After the wait the profile is still the topmost dialog, so neither tap has opened anything
  // over it.
  EXPECT_EQ(G::UiManager().GetLastModalHandle()->Dialog()->DialogName(), "ProfileDialog");
  WaitAndTap(champions.Child(0));
  WaitFor("ChampionCardInfoDialog");
  EXPECT_FALSE(Sees("ChampionCardInfoDialog/BottomUis"));
}

TEST_F(ProfileTest, APlayerWhomNobodyKnowsClosesItWithAWord) {
  StartOffline();
  const UiDialogHandle profile = G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = 424242});
  WaitFor(ByText(Nls::Str("플레이어 정보를 불러올 수 없습니다.")));
  // Nothing is tapped here: the dialog has to close by itself after the message.
  WaitUntilHidden(profile);
  // A curtain left behind would cover the home screen, so both the count and a button underneath
  // are checked.
  EXPECT_EQ(G::UiManager().CurtainCount(), 0);
  EXPECT_TRUE(CanReach("StartButton"));
}

}  // namespace
}  // namespace velmor
