/*
 * Checks the badges and the notice banner of the home page against the player's state. The fixture
 * registers the components, prepares the player and the badge context, and only then shows the
 * page. The badge tests change the player or the BadgeContext and turn what a badge displays into
 * a short string through Look, which the expected values are written in. The banner test feeds
 * notices to the FestivalManager and calls Refresh for each language.
 */
#include "core/records/json.h"
#include "core/text/format.h"
#include "data/festivals/festival_manager.h"
#include "data/rows/spell_card.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/scene/component_registry.h"
#include "model/player_state.h"
#include "model/rules/decks.h"
#include "model/rules/progress.h"
#include "resources/settings/application_config.h"
#include "screens/home/home_menu.h"
#include "screens/home/home_panels.h"
#include "screens/main/main_components.h"
#include "support/data/starter_cards.h"
#include "support/ui/ui_test.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"

namespace velmor {
namespace {

constexpr int kCommonSpell = 120008;

// What a badge shows: "hidden", a "dot", or its colour and text, with "+" when it carries its additional text.
std::string Look(const BadgeUiAccessor& badge) {
  // The order matters: a hidden badge is reported as such whatever its parts say, and a dot is
  // reported before any colour or text is read. A red badge with the text 1 and its additional
  // text gives "red 1+".
  if (!badge.GetNode().ActiveSelf()) return "hidden";
  if (badge.SmallBg->GetNode().ActiveSelf()) return "dot";
  const std::string look = (badge.RedBg->GetNode().ActiveSelf() ? "red " : "green ") + badge.Text->Text;
  return badge.AdditionalText->GetNode().ActiveSelf() ? look + "+" : look;
}

// A spell that belongs to a summoner other than `summonerCardId`.
int AnotherSummonersSpell(int summonerCardId) {
  for (const SpellCard& spell : SpellCard::Table()) {
    // An id below 1 marks a spell as common to all summoners, so those are passed over along with
    // disabled ones.
    if (spell.IsEnable && spell.SummonerCardId >= 1 && spell.SummonerCardId != summonerCardId) return spell.Id;
  }
  throw std::logic_error("every spell is the main summoner's or common");
}

// Gives Maple for Orrin and Orrin for everyone else, so the result differs from the argument.
int AnotherSummoner(int summonerCardId) { return summonerCardId == kOrrin ? kMaple : kOrrin; }

// One that the player owns already, so that getting more is nothing new.
int DeckChampion() { return UserExtensions::GetMainTeam(G::Uc()).GetChampionCard(0); }

template <class Card>
void GiveCopies(TrackableDictionary<int, Card>& cards, int cardId) {
  // Works on a copy and writes it back with Set, whether or not the player had the card. A level
  // above 1 is kept, a new card is raised to level 1, and the count is replaced by 10000, not
  // added to.
  Card card = cards.ContainsKey(cardId) ? cards[cardId] : Card{};
  card.Level = std::max<uint8_t>(card.Level, 1);
  card.Count = 10000;
  cards.Set(cardId, card);
}

class HomePageTest : public UiTest {
 protected:
  HomePageTest() {
    RegisterMainSceneComponents(G::Components());
    // The country has to match the "KR" in the notices of the banner test.
    Player().Change([](TrackableUserContext& uc) { uc.User.Set(&UserData::RegisterCountry, std::string("KR")); });
    G::BadgeContext().UpdateInfoOnLogin();
    _page = &Show(R"(<Include template="UiTemplatePage/Home"/>)");
  }

  // The first stage alone, or every one.
  void WinTraining(bool everyStage) {
    Player().Change([everyStage](TrackableUserContext& uc) {
      for (const UserTutorial stage : TutorialSequenceManager::InGameTutorialSequenceAry) {
        UserExtensions::MarkTutorialCompleted(uc, stage);
        // Leaves the whole edit after the first stage, so the rest of the training stays open.
        if (!everyStage) return;
      }
    });
  }

  const BadgeUiAccessor& Badge(const std::string& path) const { return _page->At(path).Require<BadgeUiAccessor>(); }

  // Set at the end of the constructor, once Show has built the page; the tests and Badge rely on
  // it.
  Node* _page = nullptr;
};

// One situation and the badges it leads to. Edit changes the player, Mark changes the badge
// context, and either may be empty. The expected strings are in the form that Look returns.
struct BadgeCase {
  const char* Situation;
  bool HasWonTheTraining;
  // Both are given the main summoner.
  std::function<void(TrackableUserContext&, int)> Edit;
  std::function<void(BadgeContext&, int)> Mark;
  const char *Deck, *Collection, *Social, *Shop;
  // With the number of stages that wait to be played.
  bool ShowsCampaign;
};

// GoogleTest finds this overload by the argument's type and prints the situation's name in place
// of raw bytes.
void PrintTo(const BadgeCase& test, std::ostream* out) { *out << test.Situation; }

class HomeMenuBadgesTest : public HomePageTest, public testing::WithParamInterface<BadgeCase> {};

// The deck counts only what its own summoner can use, and of the summoners only its own; Shop and Campaign say nothing
// until every training battle has been won.
const BadgeCase kBadgeCases[] = {
    {"nothing to tell", true, {}, {}, "hidden", "hidden", "hidden", "hidden", true},
    {"in training", false, {}, {}, "hidden", "hidden", "hidden", "hidden", false},
    {"a new champion and rune, in training",
     false,
     {},
     [](BadgeContext& badges, int) {
       // One champion and one rune add up to 2, and both badges show them although the training is
       // not over.
       badges.AddNewCardId(CardType::Champion, kLumi);
       badges.AddNewCardId(CardType::Rune, Rune::Table().begin()->Id);
     },
     "red 2",
     "red 2",
     "hidden",
     "hidden",
     false},
    {"a new common spell",
     true,
     {},
     [](BadgeContext& badges, int) { badges.AddNewCardId(CardType::Spell, kCommonSpell); },
     "red 1",
     "red 1",
     "hidden",
     "hidden",
     true},
    {"another summoner's new spell",
     true,
     {},
     [](BadgeContext& badges, int mainSummoner) {
       // The collection counts the spell, while the deck leaves it out because its summoner cannot
       // use it.
       badges.AddNewCardId(CardType::Spell, AnotherSummonersSpell(mainSummoner));
     },
     "hidden",
     "red 1",
     "hidden",
     "hidden",
     true},
    {"an upgradable champion",
     true,
     [](TrackableUserContext& uc, int) { GiveCopies(uc.ChampionCards, DeckChampion()); },
     {},
     "green 1",
     "green 1",
     "hidden",
     "hidden",
     true},
    {"something new and something upgradable", true,
     [](TrackableUserContext& uc, int) { GiveCopies(uc.ChampionCards, DeckChampion()); },
     [](BadgeContext& badges, int) { badges.AddNewCardId(CardType::Champion, kNyx); }, "red 1", "red 1", "hidden",
     "hidden", true},
    {"the main summoner upgradable",
     true,
     [](TrackableUserContext& uc, int mainSummoner) { GiveCopies(uc.SummonerCards, mainSummoner); },
     {},
     "green 1",
     "green 1",
     "hidden",
     "hidden",
     true},
    {"another summoner upgradable", true,
     [](TrackableUserContext& uc, int mainSummoner) { GiveCopies(uc.SummonerCards, AnotherSummoner(mainSummoner)); },
     // Seen already.
     [](BadgeContext& badges, int mainSummoner) {
       // Red for something new wins over green for something upgradable, so a mark as new would
       // hide the green count this case is after.
       badges.RemoveNewCardId(CardType::Summoner, AnotherSummoner(mainSummoner));
     },
     "hidden", "green 1", "hidden", "hidden", true},
    {"in a guild that can be asked for a card",
     true,
     [](TrackableUserContext& uc, int) { uc.User.Set(&UserData::GuildId, 3); },
     {},
     "hidden",
     "hidden",
     "green 1",
     "hidden",
     true},
    {"news of a guild",
     true,
     {},
     [](BadgeContext& badges, int) { badges.SetNewBadgeOnGuildMenu(true); },
     "hidden",
     "hidden",
     "red N",
     "hidden",
     true},
    {"news in the shop, in training",
     false,
     {},
     [](BadgeContext& badges, int) { badges.SetNewBadgeOnShopMenu(true); },
     "hidden",
     "hidden",
     "hidden",
     "hidden",
     false},
    {"news in the shop",
     true,
     {},
     [](BadgeContext& badges, int) { badges.SetNewBadgeOnShopMenu(true); },
     "hidden",
     "hidden",
     "hidden",
     "red N",
     true},
    {"a new package in the shop", true, [](TrackableUserContext& uc, int) { uc.ArenaProducts.Set(78, 0); },
     [](BadgeContext& badges, int) {
       badges.SetNewBadgeOnShopMenu(true);
       // Counts the package that Edit put among the player's products. With it the badge shows the
       // number 1 and its additional text in place of the plain N.
       badges.UpdateNewSpecialProductCount();
     },
     "hidden", "hidden", "hidden", "red 1+", true},
};

// The order of steps counts: training first, then the shop mark cleared, then the player edited,
// and Mark only after that, since a case may count things the edit has added. The menu is
// refreshed last, when everything it reads is in place.
TEST_P(HomeMenuBadgesTest, FollowProgressAndCounts) {
  const BadgeCase& test = GetParam();
  WinTraining(test.HasWonTheTraining);
  BadgeContext& badges = G::BadgeContext();
  // The last training battle won points at the shop: start from a shop that has been seen since.
  badges.SetNewBadgeOnShopMenu(false);
  // Read here and handed to the cases, because their table is built before there is a player to
  // ask.
  const int mainSummoner = G::Uc().User->MainSummonerId;
  // A case written with {} holds an empty function, which tests as false; calling it would throw.
  if (test.Edit) Player().Change([&](TrackableUserContext& uc) { test.Edit(uc, mainSummoner); });
  badges.UpdateUnlockedCampaignCount();
  if (test.Mark) test.Mark(badges, mainSummoner);
  _page->At("Menu").Require<HomeMenu>().RefreshBadge();

  EXPECT_EQ(Look(Badge("Menu/DeckButton/Badge")), test.Deck);
  EXPECT_EQ(Look(Badge("Menu/CollectionButton/Badge")), test.Collection);
  EXPECT_EQ(Look(Badge("Menu/SocialButton/Badge")), test.Social);
  EXPECT_EQ(Look(Badge("Menu/ShopButton/Badge")), test.Shop);
  // Keeps the campaign check meaningful: with a count of 0 there would be nothing to hide in
  // training. With 2 stages waiting, the expected look is "green 2".
  ASSERT_GT(badges.GetAllUnlockedCampaignCount(), 0);
  EXPECT_EQ(Look(Badge("Menu/CampaignButton/Badge")),
            test.ShowsCampaign ? Format("green {0}", badges.GetAllUnlockedCampaignCount()) : "hidden");
}

INSTANTIATE_TEST_SUITE_P(Situations, HomeMenuBadgesTest, testing::ValuesIn(kBadgeCases));

TEST_F(HomePageTest, ThePlayerIconIsMarkedWhileANewIconWaits) {
  // No refresh is called in this test, so the badge has to follow the context by itself when an id
  // is added or removed.
  WinTraining(true);
  _page->At("Side/Battle").SetActive(true);
  const BadgeUiAccessor& badge = Badge("Side/Battle/Profile/Badge");
  EXPECT_EQ(Look(badge), "hidden");
  G::BadgeContext().AddNewPlayerIconId(140004);
  EXPECT_EQ(Look(badge), "dot");
  G::BadgeContext().RemoveAllNewPlayerIconId();
  EXPECT_EQ(Look(badge), "hidden");
}

// The newest notice, in the player's language wherever it stands among its messages, else in English, else none.
TEST_F(HomePageTest, TheNoticeIsInThePlayersLanguageOrElseEnglish) {
  const auto notice = [](int id, std::string_view messages) {
    // Doubled braces come out of Format as single ones; only {0} and {1} are filled in. The wide
    // span of dates keeps the notice current while the test runs.
    return Json::Parse(Format(R"({{"Id": {0}, "Name": "n", "Type": "Notification", "Countries": ["KR"],
                                  "StartTime": "2000-01-01T00:00:00Z", "EndTime": "2100-01-01T00:00:00Z",
                                  "NotificationMessages": [{1}]}})",
                              id, messages));
  };
  const std::string korean = R"({"LanguageCode": "Korean", "Substance": "ko"})";
  const std::string english = R"({"LanguageCode": "English", "Substance": "en"})";
  const std::string german = R"({"LanguageCode": "German", "Substance": "de"})";
  struct Case {
    LanguageCode Language;
    std::string Messages;
    // Empty for no banner.
    std::string Shown;
  };
  // Korean before and after English gives "ko" both times, so the order of messages does not
  // decide. In the last case only German is there and nothing is shown, although the older notice
  // does have a Korean message.
  const Case cases[] = {
      {LanguageCode::Korean, korean + "," + english, "ko"},  {LanguageCode::Korean, english + "," + korean, "ko"},
      {LanguageCode::Korean, german + "," + english, "en"},  {LanguageCode::Korean, english + "," + german, "en"},
      {LanguageCode::English, korean + "," + english, "en"}, {LanguageCode::Korean, german, ""},
  };
  NotificationBanner& banner = _page->At("Notification").Require<NotificationBanner>();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Messages);
    // Language and notices are both set before Refresh, which chooses the message from them.
    G::Config().LanguageCode = test.Language;
    // An older notice with every language says nothing while a newer one stands.
    G::FestivalManager().SetData(Json::Array{notice(2, test.Messages), notice(1, korean + "," + english)});
    banner.Refresh();
    EXPECT_EQ(banner.GetNode().ActiveSelf(), !test.Shown.empty());
    if (!test.Shown.empty()) EXPECT_EQ(banner.Message->Text, test.Shown);
  }
  // An empty list of notices must leave the banner hidden as well.
  G::FestivalManager().SetData(Json::Array{});
  banner.Refresh();
  EXPECT_FALSE(banner.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace velmor
