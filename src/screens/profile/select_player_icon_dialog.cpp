#include "screens/profile/select_player_icon_dialog.h"

#include <algorithm>
#include <cmath>

#include "data/rows/player_icon.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/hierarchy.h"
#include "model/player_state.h"
#include "model/rules/ownership.h"
#include "platform/accounts/social_platform_manager.h"
#include "ui/badges/badge_context.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr float kScrollSeconds = 0.1f;
constexpr float kRelocationSeconds = 0.01f;
constexpr float kScrollTolerance = 0.001f;

// Owned icons first, then those that can still be had; each part by the table's own order.
std::vector<const PlayerIcon*> IconsInOrder() {
  const TrackableUserContext& uc = G::Uc();
  std::vector<const PlayerIcon*> owned;
  std::vector<const PlayerIcon*> others;
  for (const PlayerIcon& row : PlayerIcon::Table()) {
    if (UserExtensions::HasPlayerIcon(uc, row.Id)) {
      owned.push_back(&row);
    } else if (row.IsEnable && row.Id != uc.User->PlayerIconId) {
      others.push_back(&row);
    }
  }
  for (auto* part : {&owned, &others}) std::ranges::stable_sort(*part, {}, &PlayerIcon::SortOrder);
  owned.insert(owned.end(), others.begin(), others.end());
  return owned;
}

// The social icon is the platform's picture, which only a player signed in with Facebook has.
bool CanChoose(int playerIconId) {
  if (!UserExtensions::HasPlayerIcon(G::Uc(), playerIconId)) return false;
  const auto social = std::ranges::find(PlayerIcon::Table(), PlayerIconType::Social, &PlayerIcon::IconType);
  return social == PlayerIcon::Table().end() || social->Id != playerIconId ||
         G::SocialPlatformManager().IsIconTiedToFacebook();
}

}  // namespace

void SelectPlayerIconDialog::InitDialog() { ScrollRect->OnValueChanged.Add(this, &SelectPlayerIconDialog::OnScroll); }

Task SelectPlayerIconDialog::ProcessPrepareShow(std::any) {
  DestroyChildAll(*IconSlots);
  const TrackableUserContext& uc = G::Uc();
  AsyncGroupHandle pictures;
  for (const PlayerIcon* icon : IconsInOrder()) {
    Node& cell = IconSlotTemplate->Clone(IconSlots.Get());
    cell.Name = std::to_string(icon->Id);
    cell.SetActive(true);
    Image& image = cell.At("PlayerIcon").Require<Image>();
    pictures.Add(LoadPlayerIconAsync(image, icon->Id, true));
    cell.Require<CustomButton>().BindOnClick(this, &SelectPlayerIconDialog::OnPlayerIconClick, icon->Id);
    const bool isOwned = UserExtensions::HasPlayerIcon(uc, icon->Id);
    cell.At("NewTag").SetActive(isOwned && G::BadgeContext().IsNewPlayerIcon(icon->Id));
    SetGrayscale(image.GetNode(), !isOwned);
    cell.At("PlayerIconSelected").SetActive(icon->Id == uc.User->PlayerIconId);
  }
  co_await pictures;
  G::BadgeContext().RemoveAllNewPlayerIconId();
}

void SelectPlayerIconDialog::OnShow(const std::any&) {
  if (std::exchange(_isShownOnce, true)) return;
  ScrollRect->SetVerticalNormalizedPosition(1);
}

void SelectPlayerIconDialog::OnHide() {
  _scrolling.Kill();
  InfoDialogAccessor.Content->SetActive(false);
}

void SelectPlayerIconDialog::OnPlayerIconClick(int playerIconId) {
  if (CanChoose(playerIconId)) return Hide(playerIconId);
  const PlayerIcon* row = PlayerIcon::Table().TryGet(playerIconId);
  InfoDialogAccessor.Text->Text = row ? row->Description : std::string();
  if (const Node* cell = IconSlots->Find(std::to_string(playerIconId))) ShowInfo(*cell);
}

// Brings the cell's row to the edge of the view first when its middle lies outside it, and puts the bubble on the side
// with more room.
void SelectPlayerIconDialog::ShowInfo(const Node& cell) {
  RebuildLayout(*IconSlots);
  const float height = cell.Size().y;
  const float pitch = height + kRowGap;
  const int columns = std::max(IconSlots->Require<Grid>().Columns, 1);
  const int row = cell.SiblingIndex() / columns;
  const float top = IconSlots->Require<Grid>().Padding.Top + row * pitch;
  const float middle = top + height / 2;
  const float visible = ScrollRect->GetNode().Size().y;
  const float scrolled = IconSlots->AnchoredPosition().y;

  std::optional<float> target;
  bool below = cell.Position().y >= 0;
  if (scrolled > middle) {
    target = row * pitch;
    below = true;
  } else if (middle > scrolled + visible) {
    // Counted from the cell's own lower edge rather than in whole rows of the view, which would leave the cell cut
    // off whenever the view is not a whole number of rows high.
    target = top + height - visible;
    below = false;
  }
  if (!target) return PlaceInfo(cell, below);
  _scrolling.Kill();
  ScrollRect->StopMovement();
  _isInAutoRelocation = true;
  // A move cut short, by the dialog's closing or by a whole screen left at once, places no bubble but must still hand
  // the list back to the player's scrolling.
  _scrolling = Tweens::AnchoredMoveY(*IconSlots, *target, kScrollSeconds)
                   .OnKill(this, [this, cell = Ref<const Node>(&cell), below](bool completed) {
                     if (completed && cell) return PlaceInfo(*cell, below);
                     _isInAutoRelocation = false;
                   });
}

void SelectPlayerIconDialog::PlaceInfo(const Node& cell, bool below) {
  const float offset = cell.Size().y;
  Node& bubble = *InfoDialogAccessor.Content;
  bubble.SetPosition(cell.Position() + Vec3(0, below ? -offset : offset, 0));
  bubble.SetActive(true);
  _isInAutoRelocation = true;
  CallBackTimer->StartTimer(kRelocationSeconds, this, [this] { _isInAutoRelocation = false; });
}

void SelectPlayerIconDialog::OnScroll(Vec2 value) {
  if (_isInAutoRelocation) return;
  if (_preScrollRelativePos.y != 0) {
    if (glm::length(value - _preScrollRelativePos) <= kScrollTolerance) return;
    InfoDialogAccessor.Content->SetActive(false);
  }
  _preScrollRelativePos = value;
}

void SelectPlayerIconDialog::OnInfoDialogClick() {
  InfoDialogAccessor.Content->SetActive(false);
  InfoDialogAccessor.Text->Text.clear();
}

}  // namespace velmor
