/*
 * Runs the campaign page as two sections under one layout controller: the cards of the groups and
 * the rows of the stages. Tapping an open card passes its group id as the parameter and then
 * changes the layout; the list fills its rows from that id, and both sections move their slots to
 * suit the new layout. Cards and rows are kept and reused. Each section completes a running
 * animation before it starts another, and rebuilds its layout before it reads the positions that
 * slots move to.
 */
#include "screens/campaign/main_scene_campaign.h"

#include "core/locale/nls.h"
#include "data/rows/campaign.h"
#include "engine/animation/tweens.h"
#include "net/session/session.h"
#include "resources/resource_manager.h"
#include "screens/campaign/campaign_slots.h"
#include "screens/main/main_scene.h"
#include "screens/main/top_bar.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

constexpr float kCardReturnSeconds = 0.3f;
constexpr float kSelectedCardReturnSeconds = 0.15f;
constexpr float kCardSelectSeconds = 0.2f;
constexpr float kStageEntranceSeconds = 0.15f;

// The cast throws if `param` holds another type or nothing, so whoever sets the parameter must
// wrap a `LayoutArgument`.
int GroupIdOf(const std::any& param) {
  return std::any_cast<MainScene_Campaign::LayoutArgument>(param).CampaignGroupId;
}

template <class Slot>
Ref<Slot> AddSlot(const std::string& name, const LayoutGroup& container) {
  return G::ResourceManager().Instantiate<Slot>(ResourceCategoryType::UiTemplateMainScene, name, &container.GetNode());
}

}  // namespace

void MainScene_Campaign::OnEnable() {
  G::TopBar().TakeBackButton(this, [this] { OnGoBackButtonClicked(); });
}

void MainScene_Campaign::OnPageShow(const std::any& parameter) {
  PageItem::OnPageShow(parameter);
  StartTask(ProcessInitLayout());
}

Task MainScene_Campaign::ProcessInitLayout() {
  // The sections measure positions when they are laid out, so that waits until the page itself has
  // stopped moving.
  co_await WaitWhile{[this] { return Controller->IsTransitionPlaying(); }};
  // After a battle the page opens on the group that was played.
  const int groupId = std::exchange(G::MainContext().CurrentCampaignGroupId, 0);
  // With 4 stored, the page opens on the stages of group 4; with 0 it opens on the strip. The
  // exchange has put the stored id back to 0, so the next visit starts on the strip.
  LayoutController->Init(groupId > 0 ? Campaign : CampaignGroup, LayoutArgument{groupId});
}

void MainScene_Campaign::OnGoBackButtonClicked() {
  // Back goes from the stages to the strip first, and leaves the page only from there.
  if (LayoutController->CurrentLayoutIndex == Campaign) {
    LayoutController->ChangeLayout(CampaignGroup);
  } else {
    Controller->GoBack();
  }
}

void MainScene_Campaign_CampaignGroup::OnLayoutInitialize(int layoutIndex, const std::any& param) {
  if (_cards.empty()) BuildCards();
  _selectedSlotIndex = -1;
  // The loop stops before the last card, which has no group. With five cards it fills 0 to 3.
  for (int i = 0; i + 1 < std::ssize(_cards); ++i) {
    CampaignGroupSlot& slot = *_cards[i].Slot;
    slot.Set(CampaignGroup::Table()[slot.CampaignGroupId]);
    if (slot.CampaignGroupId == GroupIdOf(param)) _selectedSlotIndex = i;
  }
  // The cards have just been filled, so the layout is rebuilt before their homes are read. Later
  // moves go back to these homes.
  RebuildLayout(CampaignGroupSlots->GetNode());
  for (Card& card : _cards) card.Home = card.Slot->GetNode().AnchoredPosition();
  OnLayoutChanged(layoutIndex);
}

void MainScene_Campaign_CampaignGroup::BuildCards() {
  const auto addCard = [this]() -> CampaignGroupSlot& {
    // The reference is to the slot, not to the `Card`, so it stays good when `_cards` grows.
    return *_cards.emplace_back(AddSlot<CampaignGroupSlot>("CampaignGroupSlot", *CampaignGroupSlots)).Slot;
  };
  for (const CampaignGroup& group : CampaignGroup::Table()) {
    if (!group.IsEnable) continue;
    // Taken before the card is added, so it equals the card's place in `_cards`. Disabled groups
    // are skipped, so it can differ from the place in the table.
    const int index = static_cast<int>(_cards.size());
    CampaignGroupSlot& slot = addCard();
    slot.CampaignGroupId = group.Id;
    slot.GetNode().Require<CustomButton>().BindOnClick(this, &MainScene_Campaign_CampaignGroup::OnSlotClick, index);
  }
  // It must stay last, because `OnLayoutInitialize` leaves out the last card when it looks up
  // groups.
  addCard().SetComingSoon();
  _layoutTweener.emplace(CampaignGroupSlotScrollRect, CampaignGroupSlots);
}

void MainScene_Campaign_CampaignGroup::OnLayoutChanged(int layoutIndex) {
  // Without a chosen card all the cards are still at home and nothing needs to move.
  if (_selectedSlotIndex < 0 || !_layoutTweener) return;
  _layoutTweener->EnsureComplete();
  const bool isStrip = layoutIndex == MainScene_Campaign::CampaignGroup;
  const float viewWidth = CampaignGroupSlotScrollRect->GetNode().Size().x;
  std::vector<Tween> moves;
  for (int i = 0; i < std::ssize(_cards); ++i) {
    Node& card = _cards[i].Slot->GetNode();
    const Vec2 home = _cards[i].Home;
    if (isStrip) {
      moves.push_back(
          Tweens::AnchoredMove(card, home, i == _selectedSlotIndex ? kSelectedCardReturnSeconds : kCardReturnSeconds));
    } else if (i == _selectedSlotIndex) {
      // The goal is another node's `Position`, not an anchored position in the strip as the homes
      // are.
      moves.push_back(Tweens::Move(card, SelectedGroupPos->Position(), kCardSelectSeconds));
    } else {
      // The others leave at once, by one view's width, to their side of the chosen card. With a
      // width of 1000 and card 2 chosen, card 1 goes from 300 to -700 and card 3 from 900 to 1900.
      moves.push_back(Tweens::AnchoredMoveX(card, home.x + (i < _selectedSlotIndex ? -viewWidth : viewWidth), 0));
    }
  }
  _layoutTweener->Play(moves, isStrip);
}

void MainScene_Campaign_CampaignGroup::OnDisable() {
  if (_layoutTweener) _layoutTweener->ResetLayoutGroupState();
}

void MainScene_Campaign_CampaignGroup::OnSlotClick(int index) {
  // While the stages are shown, a tap on the card leads back to the strip, whatever its index.
  if (Controller->CurrentLayoutIndex == MainScene_Campaign::Campaign) {
    return Controller->ChangeLayout(MainScene_Campaign::CampaignGroup);
  }
  const CampaignGroupSlot& slot = *_cards[index].Slot;
  if (slot.IsLocked()) return G::UiManager().ShowSimpleMessageBox(Nls::Str("티어 등급이 충분하지 않습니다."));
  // Selection and parameter come before the change of layout: the cards' moves depend on the
  // selection, and the list animates the rows that the parameter fills.
  _selectedSlotIndex = index;
  Controller->SetTabParameter(MainScene_Campaign::LayoutArgument{slot.CampaignGroupId});
  Controller->ChangeLayout(MainScene_Campaign::Campaign);
}

void MainScene_Campaign_List::OnLayoutInitialize(int layoutIndex, const std::any& param) {
  // The tweener must exist before `OnLayoutChanged`, which returns at once without it.
  if (!_layoutTweener) _layoutTweener.emplace(CampaignSlotScrollRect, CampaignSlots);
  OnParameterChanged(param);
  OnLayoutChanged(layoutIndex);
}

void MainScene_Campaign_List::OnParameterChanged(const std::any& param) {
  const CampaignGroup* group = CampaignGroup::Table().TryGet(GroupIdOf(param));
  // An id without a group, such as 0, leaves the rows as they are.
  if (!group) return;
  const std::vector<int>& stages = group->CampaignIds;
  // Rows are added but not removed. After a group of 8, a group of 5 reuses rows 0 to 4 and
  // switches off 5 to 7.
  while (_campaignSlots.size() < stages.size())
    _campaignSlots.push_back(AddSlot<CampaignSlot>("CampaignSlot", *CampaignSlots));
  for (size_t i = 0; i < _campaignSlots.size(); ++i) {
    _campaignSlots[i]->SetActive(i < stages.size());
    if (i < stages.size()) _campaignSlots[i]->Set(group->Id, stages[i]);
  }
}

void MainScene_Campaign_List::OnLayoutChanged(int layoutIndex) {
  if (!_layoutTweener) return;  // not laid out yet
  _layoutTweener->EnsureComplete();
  const bool isShown = layoutIndex == MainScene_Campaign::Campaign;
  CampaignSlotScrollRect->SetActive(isShown);
  if (!isShown) return;

  RebuildLayout(CampaignSlots->GetNode());
  CampaignSlotScrollRect->SetVerticalNormalizedPosition(1);
  // Rows start one view's height below their homes: with a height of 800, a row at -120 starts at
  // -920 and rises back to -120.
  const Vec2 below{0, -CampaignSlotScrollRect->GetNode().Size().y};
  std::vector<Tween> entrances;
  for (const Ref<CampaignSlot>& slot : _campaignSlots) {
    Node& row = slot->GetNode();
    const Vec2 home = row.AnchoredPosition();
    row.SetAnchoredPosition(home + below);
    entrances.push_back(Tweens::AnchoredMove(row, home, kStageEntranceSeconds));
  }
  _layoutTweener->Play(entrances, true);
}

void MainScene_Campaign_List::OnDisable() {
  if (_layoutTweener) _layoutTweener->ResetLayoutGroupState();
  CampaignSlotScrollRect->SetActive(false);
}

}  // namespace velmor
