// The news: the server's notes on maintenance, updates and balance, newest first, in the player's language or else in
// English. A note may have a banner from the resource server and a page to read more. Opening the news clears the
// count of unread ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/festivals/countries.h"
#include "data/festivals/festival_kinds.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CustomButton;
class Image;
class Label;
class PlateButton;
class ScrollView;

struct NewsSlotAccessor {
  Ref<Label> Title, Description, TimeText, DetailButton_Text;
  Ref<Image> Banner;
  Ref<CustomButton> Banner_Button;
  Ref<PlateButton> DetailButton;
  VELMOR_ACCESSOR(NewsSlotAccessor, Title, Description, TimeText, DetailButton_Text, Banner, Banner_Button,
                  DetailButton)
};

class NewsSlot : public Component {
 public:
  VELMOR_COMPONENT(NewsSlot, Component, Accessor, OnDetailButtonClick)

  static constexpr float kLineHeight = 25;
  static constexpr float kBannerHeight = 198;
  // A banner that takes longer, or is larger, counts as broken.
  static constexpr float kBannerTimeoutSeconds = 10;
  static constexpr size_t kBannerMaxBytes = size_t{2} << 20;
  static constexpr int kBannerMaxWidth = 2048, kBannerMaxHeight = 1024;

  NewsSlotAccessor Accessor;
  int NewsId = 0;

  // A note without a title and a content in the player's language or in English leaves the row hidden.
  AsyncGroupHandle SetAsync(const FestivalNews& news);
  // 0 for no text, else the number of its lines.
  static int CalcMessageLineCount(const std::string& message);
  bool HasContent() const { return _hasContent; }

 private:
  void OnDetailButtonClick();
  void SetBallongSize(Label& text, int lineCount);
  AsyncHandle LoadEventBannerImageAsync(const std::string& bannerUrl);
  Task ProcessBannerDownloading(std::string url);

  bool _hasBanner = false;
  bool _hasContent = false;
  std::string _newsUrl;
};

class NewsDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(NewsDialog, UiDialog, ScrollRect, NewsSlots, Empty)

  Ref<ScrollView> ScrollRect;
  Ref<Node> NewsSlots, Empty;

 private:
  Task ProcessPrepareShow(std::any param) override;
  AsyncGroupHandle BuildNews();

  std::optional<Festivals<FestivalNews>> _filteredNewsAry;
};

}  // namespace velmor
