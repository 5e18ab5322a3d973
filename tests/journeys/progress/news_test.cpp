/*
 * Drives the news dialog from published note to finished row: a note goes out as dynamic data, the
 * client takes it up, and the dialog's rows are checked for texts, height, banner and link. Most
 * online tests call Publish first, which returns only once the client holds that single note, so
 * the dialog opened next can't show older news. The first test uses the notes that the server
 * starts with. Row heights are computed from the slot's own constants, so they tell whether a
 * banner has its place.
 */
#include "core/locale/nls.h"
#include "data/festivals/festival_manager.h"
#include "engine/canvas/graphics/image.h"
#include "journeys/progress/progress_test.h"
#include "resources/settings/application_config.h"
#include "screens/progress/news_dialog.h"
#include "support/net/server/areas/dyn_data.h"
#include "support/net/server/areas/web.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Breaks plus one would give 1 for an empty text, but no text counts as no line. Otherwise the
// rule holds: two breaks make 3. Length plays no part, so wrapping isn't counted.
TEST(NewsTexts, LinesAreCountedByTheirBreaks) {
  EXPECT_EQ(NewsSlot::CalcMessageLineCount(""), 0);
  EXPECT_EQ(NewsSlot::CalcMessageLineCount("One line, however long it is."), 1);
  EXPECT_EQ(NewsSlot::CalcMessageLineCount("One\nTwo\nThree"), 3);
}

// One note, written as the server writes them.
std::string NewsJson(int id, std::string_view members) {
  // Doubled braces come out as single ones; only the two plain pairs are filled, with the id and
  // the members. The members stand last in the object, so they must be given without a trailing
  // comma. The start and end times lie far apart to keep the note current.
  return fmt::format(R"([{{"Id": {}, "Type": "News", "Name": "n", "StartTime": "2000-01-01T00:00:00Z",
    "EndTime": "9000-01-01T00:00:00Z", "RegisterTime": "2030-01-01T00:00:00Z", "Countries": ["All"], {}}}])",
                     id, members);
}

// One line of text plus a banner. The address has a leading slash, while the site's resource key
// for the same picture, "news/update.png", has none.
constexpr std::string_view kBannerNews = R"("NewsTypes": "Update", "BannerUrl": "/news/update.png", "NewsUrl": "",
    "NewsTitleList": [{"LanguageCode": "English", "Message": "An update"}],
    "NewsContentList": [{"LanguageCode": "English", "Message": "Now with more."}])";

class NewsTest : public OnlineGameTest {
 protected:
  NewsTest() {
    StartOnline();
    SettleHome(*this);
  }

  server::WebState& Site() { return Server.State<server::WebState>(); }
  // Replaces the news with this note, and waits until the client has it.
  void Publish(std::string_view members) {
    // Counts up before use, so a test's first note is 101 and its second 102. The fresh number
    // lets the wait below tell a note from an earlier one with the same text.
    const int id = ++_lastNewsId;
    server::PublishDynData(Server, DynDataId::FestivalNews, NewsJson(id, members));
    StepUntil([id] {
      const auto news =
          G::FestivalManager().NewsContext()->GetFilteredNewsAry(G::Uc().User->RegisterCountry.value_or(""));
      // The size comes first, so an empty list is never indexed. Together the three conditions
      // mean that the old notes are gone, this one has arrived, and the badge has counted it as
      // unread.
      return news.size() == 1 && news[0]->Id == id && G::BadgeContext().NewNewsCount() > 0;
    });
  }
  std::vector<Node*> Rows() const { return Selector("NewsSlot").Matches(); }

 private:
  int _lastNewsId = 100;
};

TEST_F(NewsTest, NotesShowNewestFirstWithTheirBannerAndPage) {
  // Opening the dialog is what marks the notes as read: the count is above zero before it and zero
  // right after.
  EXPECT_GT(G::BadgeContext().NewNewsCount(), 0);
  const UiDialogHandle news = Open("NewsDialog");
  EXPECT_EQ(G::BadgeContext().NewNewsCount(), 0);
  Screenshot("news");

  const auto rows = Rows();
  ASSERT_THAT(rows, SizeIs(2));
  const bool isKorean = G::Config().LanguageCode == LanguageCode::Korean;
  EXPECT_EQ(TextOf(Selector("Title").In(*rows[0])), isKorean ? "밸런스 조정" : "Balance changes");
  EXPECT_EQ(TextOf(Selector("TimeText").In(*rows[0])), "26-12-20");
  const Image& banner = Get(Selector("Banner").In(*rows[0])).Require<Image>();
  ASSERT_TRUE(banner.Sprite);
  EXPECT_EQ(banner.Sprite->PixelSize().x, 600);
  EXPECT_EQ(banner.Color.A, 1);
  // Two lines of text, and the banner.
  EXPECT_EQ(rows[0]->Size().y, 104 + 15 + 2 * NewsSlot::kLineHeight + NewsSlot::kBannerHeight);
  EXPECT_EQ(Get(Selector("Description").In(*rows[0])).Size().y, 2 * NewsSlot::kLineHeight + 5);
  // One line and no banner: the same fixed 104 + 15, one line height, and no space kept for a
  // picture.
  EXPECT_EQ(rows[1]->Size().y, 104 + 15 + NewsSlot::kLineHeight);
  EXPECT_FALSE(Sees(Selector("Banner").In(*rows[1])));

  // A row without a page keeps its button, but the button can't be pressed.
  EXPECT_FALSE(Get(Selector("DetailButton").In(*rows[1])).Require<PlateButton>().Interactable);
  WaitAndTap(Selector("DetailButton").In(*rows[0]));
  EXPECT_THAT(Machine.OpenedLinks, ElementsAre("https://velmor.example/news/3"));

  // Nothing new: the same rows.
  const Ref<Node> first = rows[0];
  Back();
  WaitUntilHidden(news);
  Open("NewsDialog");
  EXPECT_TRUE(first);
}

TEST_F(NewsTest, ThePlayersLanguageComesBeforeEnglish) {
  Publish(R"("NewsTypes": "None", "NewsUrl": "",
    "NewsTitleList": [{"LanguageCode": "English", "Message": "Hello"}, {"LanguageCode": "German", "Message": "Hallo"}],
    "NewsContentList": [{"LanguageCode": "English", "Message": "Text"}, {"LanguageCode": "German", "Message": "Text"}])");
  G::Config().LanguageCode = LanguageCode::German;
  const UiDialogHandle news = Open("NewsDialog");
  EXPECT_EQ(TextOf(Selector("Title").In(*Rows().at(0))), "Hallo");
  Back();
  WaitUntilHidden(news);

  // German was listed and gave "Hallo"; Korean is not, so English must step in. The note is
  // published again because an unchanged list keeps its rows; the new Id brings a row built in the
  // new language.
  G::Config().LanguageCode = LanguageCode::Korean;
  Publish(R"("NewsTypes": "None", "NewsUrl": "",
    "NewsTitleList": [{"LanguageCode": "English", "Message": "Hello"}, {"LanguageCode": "German", "Message": "Hallo"}],
    "NewsContentList": [{"LanguageCode": "English", "Message": "Text"}, {"LanguageCode": "German", "Message": "Text"}])");
  Open("NewsDialog");
  EXPECT_EQ(TextOf(Selector("Title").In(*Rows().at(0))), "Hello");
}

TEST_F(NewsTest, ANoteWithoutMatchingContentIsLeftOut) {
  // The contents are one short of the titles.
  Publish(R"("NewsTypes": "None", "NewsUrl": "",
    "NewsTitleList": [{"LanguageCode": "Korean", "Message": "안녕"}, {"LanguageCode": "English", "Message": "Hi"}],
    "NewsContentList": [{"LanguageCode": "Korean", "Message": "내용"}])");
  // The English title is the second of two, while the only content is Korean. A title alone makes
  // no row, so the dialog falls back on its empty state.
  G::Config().LanguageCode = LanguageCode::English;
  Open("NewsDialog");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_TRUE(Sees("NewsDialog/Empty"));
}

TEST_F(NewsTest, OnlyWebPagesAreOpened) {
  Publish(R"("NewsTypes": "None", "NewsUrl": "file:///etc/passwd",
    "NewsTitleList": [{"LanguageCode": "English", "Message": "A trap"}],
    "NewsContentList": [{"LanguageCode": "English", "Message": "Do not press."}])");
  Open("NewsDialog");
  EXPECT_FALSE(Get("DetailButton").Require<PlateButton>().Interactable);
  // Tapped although it is not interactable. The steps after it give a link time to open, otherwise
  // the empty list would prove little.
  Tap("DetailButton");
  Step(5);
  EXPECT_THAT(Machine.OpenedLinks, IsEmpty());
}

TEST_F(NewsTest, ABannerWithoutAnAddressKeepsItsPlaceAndHoldsNothingUp) {
  Publish(R"("NewsTypes": "Update", "BannerUrl": "", "NewsUrl": "",
    "NewsTitleList": [{"LanguageCode": "English", "Message": "An update"}],
    "NewsContentList": [{"LanguageCode": "English", "Message": "Now with more."}])");
  // Counted after Publish, so whatever the client asked for to get the note is left out, and only
  // a request for the banner could raise the number.
  const size_t requests = Web.Requests.size();
  Open("NewsDialog");
  EXPECT_TRUE(Sees("NewsSlot/Banner"));
  EXPECT_FALSE(Get("NewsSlot/Banner").Require<Image>().Sprite);
  // One line plus the full banner height, though there is no sprite to fill it.
  EXPECT_EQ(Get("NewsSlot").Size().y, 104 + 15 + NewsSlot::kLineHeight + NewsSlot::kBannerHeight);
  EXPECT_EQ(Web.Requests.size(), requests);
}

// Each of these leaves the row without its picture, and the news opens all the same.
TEST_F(NewsTest, ABrokenBannerIsLeftOut) {
  const auto png = [this](int width, int height) { return MakePng(DataFolder.Path(), width, height); };
  // The first case does nothing, because the loop has already erased the picture. The two size
  // cases go over their limit by exactly one, a pixel in width or a byte in length, so they also
  // pin where the limits lie.
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"missing", [] {}},
      {"not a picture", [&] { Site().Resources["news/update.png"] = "<html>Not found</html>"; }},
      {"too many pixels", [&] { Site().Resources["news/update.png"] = png(NewsSlot::kBannerMaxWidth + 1, 10); }},
      {"too many bytes",
       [&] { Site().Resources["news/update.png"] = std::string(NewsSlot::kBannerMaxBytes + 1, 'x'); }},
      {"never answered", [&] { Web.Stalled = true; }},
  };
  ExpectError("News Banner Url is Invalid");
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    // Undoes what the previous case may have left, a resource or a stalled web, so the cases don't
    // depend on their order.
    Site().Resources.erase("news/update.png");
    Web.Stalled = false;
    Publish(kBannerNews);
    // Runs after Publish has returned, so the client already has the note when the web stalls or
    // the picture turns bad.
    setUp();
    const UiDialogHandle news = G::UiManager().ShowPopup("NewsDialog");
    // The opening can be held up by the banner until its timeout, so the limit is that timeout
    // plus two seconds. The dialog is tested for null first, since the handle may not have one
    // yet.
    StepUntil([&] { return news.Dialog() && news.Dialog()->IsShowAnimationFinished(); },
              NewsSlot::kBannerTimeoutSeconds + 2);
    const Image& banner = Get("NewsSlot/Banner").Require<Image>();
    EXPECT_FALSE(banner.Sprite);
    // Fully transparent, where a loaded banner has an alpha of 1.
    EXPECT_EQ(banner.Color.A, 0);
    Back();
    WaitUntilHidden(news);
  }
}

class OfflineNewsTest : public GameTest {};

TEST_F(OfflineNewsTest, WithoutAServerThereIsNoNews) {
  StartOffline();
  Open("NewsDialog");
  EXPECT_TRUE(Sees("NewsDialog/Empty"));
  Screenshot("news_empty");
}

}  // namespace
}  // namespace velmor
