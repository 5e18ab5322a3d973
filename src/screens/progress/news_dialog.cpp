/*
 * Builds the list of news rows and fetches their banner pictures. Preparing the dialog reads and
 * clears the unread count, then keeps the existing rows or has BuildNews replace them. Each row
 * picks its texts, grows to fit them and hands back an async group, so the dialog waits for the
 * banners as well. A failed banner download is logged and ends its task normally, so one bad
 * picture does not stop the rest of the list.
 */
#include "screens/progress/news_dialog.h"

#include <algorithm>

#include "core/io/untrusted.h"
#include "core/log.h"
#include "core/text/format.h"
#include "core/time/active_timer.h"
#include "data/festivals/festival_manager.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/templates/template_library.h"
#include "engine/system/device.h"
#include "engine/system/http.h"
#include "model/player_state.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "resources/settings/application_config.h"
#include "ui/badges/badge_context.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr float kRowPadding = 15, kTextPadding = 5;

struct PickedMessages {
  const std::string* Title = nullptr;
  const std::string* Content = nullptr;
};

// The player's language wins over English, and a later entry over an earlier one of the same language.
PickedMessages PickMessages(const FestivalNews& news, LanguageCode language) {
  // For a Korean player and titles in the order English, Korean, English, index 0 is taken first,
  // then replaced by 1, and the last entry changes nothing because something is already picked.
  std::optional<size_t> picked;
  for (size_t i = 0; i < news.NewsTitleList.size(); ++i) {
    const LanguageCode code = news.NewsTitleList[i].LanguageCode;
    if (code == language || (code == LanguageCode::English && !picked)) picked = i;
  }
  // The contents are meant to line up with the titles, but the server's lists may not.
  if (!picked || *picked >= news.NewsContentList.size()) return {};
  // These point into `news` and are not copies, so they must not outlive it. Either both are set
  // or neither is.
  return {&news.NewsTitleList[*picked].Message, &news.NewsContentList[*picked].Message};
}

// Without an end point the base is empty and a banner's address is used as it stands. The two
// parts are joined with no separator between them.
std::string ResourceBaseUrl() {
  const auto& endPoint = G::Session().ServerEndPoint;
  return endPoint ? endPoint->ResourceUrl : "";
}

}  // namespace

// Counts line breaks only, so a line that the label wraps by itself adds nothing. "a\nb" gives 2,
// and so does "a\n".
int NewsSlot::CalcMessageLineCount(const std::string& message) {
  if (message.empty()) return 0;
  return static_cast<int>(std::ranges::count(message, '\n')) + 1;
}

// Meant for a freshly instantiated row: the heights are added to the node's current size, so a
// second call on the same row would make it grow again.
AsyncGroupHandle NewsSlot::SetAsync(const FestivalNews& news) {
  AsyncGroupHandle group;
  const PickedMessages messages = PickMessages(news, G::Config().LanguageCode);
  _hasContent = messages.Title && messages.Content;
  GetNode().SetActive(_hasContent);
  if (!_hasContent) return group;

  NewsId = news.Id;
  _newsUrl = news.NewsUrl;
  _hasBanner = news.NewsTypes != FestivalNews::NewsType::None;
  Accessor.Title->Text = *messages.Title;
  Accessor.Description->Text = *messages.Content;
  Accessor.TimeText->Text = Format("{0:yy-MM-dd}", news.RegisterTime.Date());
  Accessor.Banner->SetActive(_hasBanner);

  // Only a web page is offered; anything else counts as no address.
  const bool hasLink = IsWebLink(_newsUrl);
  group.Add(Accessor.DetailButton->SetLook(hasLink ? PlateLook::Done : PlateLook::Disabled));
  // The button and the banner lead to the same address, so both follow the same flag.
  Accessor.DetailButton->Interactable = hasLink;
  Accessor.Banner_Button->Interactable = hasLink;
  if (_hasBanner) group.Add(LoadEventBannerImageAsync(news.BannerUrl.value_or("")));

  if (const int lines = CalcMessageLineCount(*messages.Content); lines > 0)
    SetBallongSize(*Accessor.Description, lines);
  // Room for the banner is added whether or not its download succeeds, so the row does not change
  // height later.
  if (_hasBanner) GetNode().SetSize(GetNode().Size() + Vec2(0, kBannerHeight));
  return group;
}

// For 3 lines the text takes 3 * 25 = 75, so the row grows by 15 + 75 = 90 and the label becomes
// 75 + 5 = 80 high.
void NewsSlot::SetBallongSize(Label& text, int lineCount) {
  const float lines = kLineHeight * static_cast<float>(lineCount);
  GetNode().SetSize(GetNode().Size() + Vec2(0, kRowPadding + lines));
  text.GetNode().SetSize({text.GetNode().Size().x, lines + kTextPadding});
}

void NewsSlot::OnDetailButtonClick() {
  if (!_newsUrl.empty()) G::Device().OpenLink(_newsUrl);
}

AsyncHandle NewsSlot::LoadEventBannerImageAsync(const std::string& bannerUrl) {
  // An already completed handle keeps the group from waiting for a download that never starts.
  if (bannerUrl.empty()) return AsyncHandle().Complete();
  // Hosted by the application, since the row is still inactive while the dialog prepares; it ends with the row.
  const Task download = ProcessBannerDownloading(ResourceBaseUrl() + bannerUrl);
  G::AppTasks().Start(download);
  return download;
}

// Takes the address by value because the coroutine goes on after the caller's temporary string is
// gone.
Task NewsSlot::ProcessBannerDownloading(std::string url) {
  Image& banner = *Accessor.Banner;
  // Transparent until a picture has passed every check, so a failure leaves a blank space.
  banner.Color = Color::White().WithAlpha(0);
  std::string error;
  {
    const auto transfer =
        G::Http().Send({.Url = url, .TimeoutSeconds = kBannerTimeoutSeconds, .MaxResponseBytes = kBannerMaxBytes});
    ActiveTimer timeout(TimerUpdateType::IndependentUpdate);
    timeout.Start(kBannerTimeoutSeconds);
    co_await WaitWhile{[&] { return !transfer->IsDone() && timeout.Active(); }};
    // The transfer is asked before the timer counts, so one that finishes just as the time runs
    // out is still used.
    if (!transfer->IsDone()) {
      error = "Timed out";
    } else if (!transfer->Response().Succeeded()) {
      error = transfer->Response().Error();
    } else if (transfer->Response().Body.size() > kBannerMaxBytes) {
      error = "Too large";
    } else {
      try {
        // Moves the bytes out of the response, so the size check has to come before this. The
        // pixel size is known only once the sprite exists.
        auto sprite = std::make_shared<const Sprite>("News banner", std::move(transfer->Response().Body));
        if (sprite->PixelSize().x > kBannerMaxWidth || sprite->PixelSize().y > kBannerMaxHeight) {
          error = "Too many pixels";
        } else {
          banner.Sprite = std::move(sprite);
          banner.Color = Color::White();
        }
      } catch (const std::exception& damaged) {
        // Bytes that cannot be made into a sprite end up in the log like the other failures.
        error = damaged.what();
      }
    }
  }
  if (!error.empty()) {
    kLog.GameErrorFormat("ProcessBannerDownloading", "News Banner Url is Invalid", "Url={0}, Error={1}", url, error);
  }
}

Task NewsDialog::ProcessPrepareShow(std::any) {
  BadgeContext& badges = G::BadgeContext();
  // Read before the reset below, which would otherwise hide that there is something new.
  const int unread = badges.NewNewsCount();
  badges.ResetNewNewsCount();
  // The rows from an earlier opening are kept when nothing unread has come in since.
  if (_filteredNewsAry && unread <= 0) co_return;
  co_await BuildNews();
}

AsyncGroupHandle NewsDialog::BuildNews() {
  AsyncGroupHandle group;
  DestroyChildAll(*NewsSlots);
  _filteredNewsAry = G::FestivalManager().NewsContext()->GetFilteredNewsAry(G::Uc().User->RegisterCountry.value_or(""));
  bool anyShown = false;
  for (const auto& news : *_filteredNewsAry) {
    auto& slot = G::Templates().Instantiate<NewsSlot>("UiTemplateMainScene/NewsSlot", NewsSlots.Get());
    group.Add(slot.SetAsync(*news));
    // A row without content stays in the list but hidden, so the empty notice depends on this and
    // not on the length of the list.
    anyShown |= slot.HasContent();
  }
  Empty->SetActive(!anyShown);
  ScrollRect->SetVerticalNormalizedPosition(1);
  return group;
}

}  // namespace velmor
