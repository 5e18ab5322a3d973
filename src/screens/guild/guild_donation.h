// Cards that guild members give each other. The asker picks one of their own cards in `SelectDonationCardDialog`; each
// other member sees the request as a `GuildDonationRequestBox` and gives one copy at a time, within an allowance for
// the day and one for each request. The server keeps the counts and has the last word.
#pragma once

#include <functional>
#include <vector>

#include "data/entity_id.h"
#include "engine/canvas/controls/slider.h"
#include "screens/deck/card_selection.h"
#include "screens/social/guild_request_box.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

struct SelectDonationCardDialogAccessor {
  Ref<CardSelection> CardScroll;
  Ref<Node> CardSlots;
  Ref<Label> LimitText;
  VELMOR_ACCESSOR(SelectDonationCardDialogAccessor, CardScroll, CardSlots, LimitText)
};

// Closes with the chosen card's id, or with nothing. The cards are those of its first showing.
class SelectDonationCardDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(SelectDonationCardDialog, UiDialog, Accessor)

  SelectDonationCardDialogAccessor Accessor;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnHide() override;
  void SetLimitText();
  AsyncGroupHandle BuildCardSlots();
  void OnCardSlotClick(const Ref<LeveledCardSlot>& slot);
  void OnUseButtonClick(int cardId);

  bool _isBuilt = false;
};

// Which of its five ways the donate button answers in.
enum class DonationButtonState { Donate, OwnRequest, DailyExcess, RequestExcess, CoolTime };

class GuildDonationRequestBox : public GuildRequestBox {
 public:
  VELMOR_COMPONENT(GuildDonationRequestBox, GuildRequestBox, DonateButton, CardIcon, CardName, OwnCount, Progress,
                   Progress_Text, InfoPanel, InfoPanel_Text, OnInfoButtonClick)

  Ref<PlateButton> DonateButton;
  Ref<Image> CardIcon;
  Ref<Label> CardName, OwnCount, Progress_Text, InfoPanel_Text;
  Ref<Slider> Progress;
  Ref<Node> InfoPanel;

  Task SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) override;
  const GuildDonationRequest& Request() const { return _donationRequest; }
  DonationButtonState ButtonState() const { return _buttonState; }

  // What the player's counters allow for this request, before the cool time after leaving a guild is looked at.
  static DonationButtonState CheckAllowance(const GuildDonationRequest& request);
  static bool CheckCanDonationResponse();

 private:
  void OnEnable() override;
  void ShowProgress();
  void RefreshOwnCardCount();
  void CheckAndSetDonationButton();
  void SetButton(DonationButtonState state);

  void OnDonationButtonClick();
  void OnDonationResponseCoolTime();
  void OnInfoButtonClick();
  // On the application object, apart from the box: the request may go from the guild, and the box with it, while the
  // donation is on its way, and the reward still flies to the goods bar. Gold and experience fly from the given places.
  static Task ProcessDonate(Ref<GuildDonationRequestBox> box, GuildDonationRequest request, Vec3 goldFrom,
                            Vec3 expFrom);

  GuildDonationRequest _donationRequest;
  EidHelper::Category _cardCategory{};
  DonationButtonState _buttonState = DonationButtonState::Donate;
};

}  // namespace velmor
