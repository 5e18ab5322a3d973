/*
 * Lists the player's own cards to ask the guild for, and lets other members answer such a request
 * with a copy. The dialog builds its slots once and closes with the picked card's id. The box
 * stores its request in `SetAsync`, and the listeners from `OnEnable` then keep progress, owned
 * count and donate button in step with the model. The button's state comes from the counters first
 * and the cool time second, and decides both its look and its click handler. A donation changes no
 * counter here: the box redraws when the change events arrive.
 */
#include "screens/guild/guild_donation.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/text/format.h"
#include "core/time/clock.h"
#include "data/rows/card_donation.h"
#include "data/rows/card_level.h"
#include "data/rows/champion_card.h"
#include "data/rows/levels.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "engine/scene/engine.h"
#include "model/events/guild_events.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/session/session.h"
#include "resources/resource_manager.h"
#include "ui/dialogs/arguments/card_info.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

using Category = EidHelper::Category;

// Null when the table has no row for the player's tier. Callers check for it and fall back to zero
// limits.
const CardDonation* OwnDonationRow() {
  return CardDonation::Table().TryGet(EidHelper::MakeCardDonationId(G::Uc().User->TierLevel));
}

// A key that is missing counts as nothing given yet.
int ValueOr0(const TrackableDictionary<int, int>& counts, int key) {
  const int* value = counts.TryGetValue(key);
  return value ? *value : 0;
}

// Walks the card table rather than the player's collection, so the ids come in the table's sorted
// order and a card that is not enabled is left out even if owned. `Card` picks only the table,
// while the pointer picks the collection: pass the summoner cards with `SummonerCard` and null
// with `ChampionCard`, or the ids are looked up in the wrong one.
template <class Card>
std::vector<int> OwnedIds(const TrackableDictionary<int, UserSummonerCard>* summoners) {
  std::vector<int> ids;
  for (const int id : Card::GetSortedEnableCardIds()) {
    const bool owned = summoners ? summoners->ContainsKey(id) : G::Uc().ChampionCards.ContainsKey(id);
    if (owned) ids.push_back(id);
  }
  return ids;
}

// The Korean text itself is the lookup key for the translation, so rewording it here also changes
// the key.
void Toast(std::string_view key) { G::UiManager().ShowSimpleMessageBox(Nls::Str(key)); }

}  // namespace

// Runs at each showing. Selection, scroll position and limit text are renewed every time, since
// the player's tier may have changed, while the slots are built at the first showing only.
Task SelectDonationCardDialog::ProcessPrepareShow(std::any) {
  Accessor.CardScroll->ReleaseSelection();
  Accessor.CardScroll->ScrollToTop();
  SetLimitText();
  if (_isBuilt) co_return;
  // Set before the wait, so another showing that starts while the pictures load does not build the
  // slots again.
  _isBuilt = true;
  co_await BuildCardSlots();
}

void SelectDonationCardDialog::SetLimitText() {
  const CardDonation* row = OwnDonationRow();
  Accessor.LimitText->Text =
      Nls::Format("{0}등급 요청 한도: 영웅 카드 {1}장 또는 가디언 카드 {2}장", TierName(G::Uc().User->TierLevel),
                  row ? row->RequestChampionCard : 0, row ? row->RequestSummonerCard : 0);
}

// Fills the list with summoner cards first and champion cards after them. The slots exist when
// this returns, but their pictures may still be loading: the returned group is what the caller
// waits on.
AsyncGroupHandle SelectDonationCardDialog::BuildCardSlots() {
  for (Node& child : Accessor.CardSlots->Children()) child.Destroy();
  AsyncGroupHandle pictures;
  const auto add = [&](const std::string& rowTemplate, int cardId) {
    const Ref<LeveledCardSlot> slot = G::ResourceManager().Instantiate<LeveledCardSlot>(
        ResourceCategoryType::UiTemplateMainScene, rowTemplate, Accessor.CardSlots.Get());
    pictures.Add(slot->SetAsync(cardId));
    // The slot is bound as the handler's argument, so one handler serves every card.
    slot->BindOnClick(this, &SelectDonationCardDialog::OnCardSlotClick, slot);
  };
  for (const int id : OwnedIds<SummonerCard>(&G::Uc().SummonerCards)) add("SummonerCardSlot", id);
  for (const int id : OwnedIds<ChampionCard>(nullptr)) add("ChampionCardSlot", id);
  return pictures;
}

void SelectDonationCardDialog::OnHide() { Accessor.CardScroll->ReleaseSelection(); }

// A tap on another card moves the selection to it, and a tap on the selected card only closes its
// menu.
void SelectDonationCardDialog::OnCardSlotClick(const Ref<LeveledCardSlot>& slot) {
  CardSelection& selection = *Accessor.CardScroll;
  // Must be read before the release below, after which no slot would compare as selected.
  const bool wasSelected = selection.Selected() == slot.Get();
  selection.ReleaseSelection();
  if (wasSelected || !slot) return;
  // The menu's callback runs later, so it captures the id and type by value instead of the slot.
  const int cardId = slot->CardId();
  const CardType type = slot->Type();
  selection.Select(
      *slot, {CardMenus::MenuType::Donation, type, cardId}, [this, cardId, type](ButtonClickResult result) {
        if (result == ButtonClickResult::Use) return OnUseButtonClick(cardId);
        if (result != ButtonClickResult::Info) return;
        if (type == CardType::Summoner) {
          // Looked up when the info is asked for, so the level is the current one. A card no
          // longer found opens at level 0.
          const UserSummonerCard* own = G::Uc().SummonerCards.TryGetValue(cardId);
          G::UiManager().ShowPopup("SummonerCardInfoDialog",
                                   SummonerCardInfoDialogArgument{cardId, own ? own->Level : 0, true});
        } else {
          const UserChampionCard* own = G::Uc().ChampionCards.TryGetValue(cardId);
          G::UiManager().ShowPopup("ChampionCardInfoDialog",
                                   ChampionCardInfoDialogArgument{
                                       .CardId = cardId, .CardLevel = own ? own->Level : 0, .HideButtonUis = true});
        }
      });
}

// The id becomes the dialog's result for whoever opened it.
void SelectDonationCardDialog::OnUseButtonClick(int cardId) { G::UiManager().HideModal(*this, cardId); }

// Fills the box for one request, which must be a donation request. The request and its category
// are stored before the first wait, because the listeners and the later steps read them from the
// box.
Task GuildDonationRequestBox::SetAsync(GuildRequestData data, TimeSpan timeSpanFromReceivedTime) {
  const auto request = std::get<GuildDonationRequest>(data);
  _donationRequest = request;
  _cardCategory = EidHelper::GetCategory(request.CardId);
  // Hidden until the end, so it cannot be tapped while the requester and picture load and its
  // state still belongs to no request.
  DonateButton->GetNode().SetActive(false);
  // The box names the one who asks; the card under it says what for.
  co_await ProcessShowRequester(request.RequestUid, "{0}", timeSpanFromReceivedTime);

  std::string resourceName;
  // The id alone tells the kind of card: champions are tried first, then summoners. An id in
  // neither table leaves the name and the picture empty.
  if (const auto* champion = ChampionCard::Table().TryGet(request.CardId)) {
    CardName->Text = champion->Name;
    resourceName = champion->ResourceName();
  } else if (const auto* summoner = SummonerCard::Table().TryGet(request.CardId)) {
    CardName->Text = summoner->Name;
    resourceName = summoner->ResourceName();
  } else {
    CardName->Text.clear();
  }
  if (resourceName.empty()) {
    ClearSprite(*CardIcon);
  } else {
    co_await LoadSpriteAsync(*CardIcon, ResourceCategoryType::IconUnit, resourceName);
  }
  InfoPanel->SetActive(false);
  // From here on the stored request is read, not the local copy, so a change that arrived during
  // the waits is already counted.
  ShowProgress();
  RefreshOwnCardCount();
  CheckAndSetDonationButton();
  DonateButton->GetNode().SetActive(true);
}

void GuildDonationRequestBox::OnEnable() {
  GuildRequestBox::OnEnable();
  EventSystem& events = G::EventSystem();
  // Requests are tracked by the asker's uid. Only a modified entry is taken over; an added or
  // removed one leaves the box as it is.
  events.RegisterListener<GuildContextChangedEvent>(this, [this](const GuildContextChangedEvent& change) {
    if (!change.DonationRequestsTracker) return;
    const auto* entry = change.DonationRequestsTracker->GetChange(_donationRequest.RequestUid);
    if (!entry || entry->Operation != TrackableDictionaryOperation::Modify) return;
    _donationRequest = entry->NewValue;
    ShowProgress();
  });
  events.RegisterListener<UserIndividualDonationCountsChangeEvent>(this, [this] { CheckAndSetDonationButton(); });
  events.RegisterListener<UserDailyDonationCountChangeEvent>(this, [this] { CheckAndSetDonationButton(); });
  events.RegisterListener<UserSummonerCardChangeEvent>(this, [this](const UserSummonerCardChangeEvent& change) {
    if (change.SummonerCardsTracker.GetChange(_donationRequest.CardId)) RefreshOwnCardCount();
  });
  events.RegisterListener<UserChampionCardChangeEvent>(this, [this](const UserChampionCardChangeEvent& change) {
    if (change.ChampionCardsTracker.GetChange(_donationRequest.CardId)) RefreshOwnCardCount();
  });
}

// A request for no copies shows as empty rather than dividing by nothing.
void GuildDonationRequestBox::ShowProgress() {
  // The request stores how many copies it can still take, not how many came. With a maximum of 10
  // and 4 still acceptable, the text reads 6/10.
  const int received = _donationRequest.MaxCount - _donationRequest.AcceptableCount;
  Progress_Text->Text = Format("{0}/{1}", received, _donationRequest.MaxCount);
  Progress->MaxValue = static_cast<float>(std::max(_donationRequest.MaxCount, 1));
  Progress->SetValue(_donationRequest.MaxCount > 0 ? static_cast<float>(received) : 0.0f);
}

// Shows the copies owned against those needed for the next level. A card at level 3 is measured by
// the row of level 4. A card the player does not own counts as level 1 with 0 copies, and one at
// the top level shows a word in place of the number.
void GuildDonationRequestBox::RefreshOwnCardCount() {
  const bool isSummoner = _cardCategory == Category::SummonerCard;
  // The two lookups return pointers to different types, so one is cast to the shared base to give
  // the conditional a common type.
  const UserCard* own = isSummoner
                            ? static_cast<const UserCard*>(G::Uc().SummonerCards.TryGetValue(_donationRequest.CardId))
                            : G::Uc().ChampionCards.TryGetValue(_donationRequest.CardId);
  const int count = own ? own->Count : 0;
  const int level = own ? own->Level : 1;
  const int maxLevel = isSummoner ? SummonerCardLevel::MaxLevel() : ChampionCardLevel::MaxLevel();
  if (level < maxLevel) {
    const CardLevel* next = isSummoner ? static_cast<const CardLevel*>(SummonerCardLevel::Table().TryGet(
                                             EidHelper::MakeSummonerLevelId(level + 1)))
                                       : ChampionCardLevel::Table().TryGet(EidHelper::MakeChampionLevelId(level + 1));
    OwnCount->Text = Nls::Format("현재 보유 ({0}/{1})", count, next ? next->RequiredCardCount : 0);
  } else {
    OwnCount->Text = Nls::Format("현재 보유 ({0}/{1})", count, Nls::Str("최대"));
  }
  if (_donationRequest.RequestUid != G::Uid()) CheckAndSetDonationButton();
}

// Checks in order: the day's allowance, the allowance for this request, then whether the request
// is the player's own. An own request is therefore reported as such only while both allowances
// have room.
DonationButtonState GuildDonationRequestBox::CheckAllowance(const GuildDonationRequest& request) {
  const CardDonation* row = OwnDonationRow();
  const int limit = row ? row->Limit : 0;
  const TrackableUserContext& uc = G::Uc();
  int today = ValueOr0(uc.DailyDonationCount, G::Uid());
  const int given = ValueOr0(uc.IndividualDonationCounts, request.RequestTime.Millisecond());
  int allowed = 0;
  switch (EidHelper::GetCategory(request.CardId)) {
    case Category::ChampionCard:
      today += 1;
      allowed = row ? row->ResponseChampionCard : 0;
      break;
    case Category::SummonerCard:
      // One summoner card weighs as much as this many champion cards in the day's count.
      // `ProcessDonate` scales the reward by the same value.
      today += GameRule::Data().GuildDonationSummonerCardValue;
      allowed = row ? row->ResponseSummonerCard : 0;
      break;
    // Any other category keeps `allowed` at 0, so it never gets as far as `Donate`.
    default:
      break;
  }
  if (today >= limit) return DonationButtonState::DailyExcess;
  if (given >= allowed) return DonationButtonState::RequestExcess;
  return request.RequestUid == G::Uid() ? DonationButtonState::OwnRequest : DonationButtonState::Donate;
}

// True from the exact moment the cool time ends. With 24 hours, a player who left a guild at 10:00
// may give again from 10:00 the next day, by the service clock.
bool GuildDonationRequestBox::CheckCanDonationResponse() {
  const DateTime end = G::Uc().User->LastGuildUnregisterTime.AddHours(GameRule::Data().GuildDonationResponseCoolTime);
  return end <= Clock::ServiceNow();
}

void GuildDonationRequestBox::CheckAndSetDonationButton() {
  const DonationButtonState allowance = CheckAllowance(_donationRequest);
  // A used-up allowance outranks the cool time, as waiting would not help there. The cool time in
  // turn replaces both `Donate` and `OwnRequest`.
  const bool isOverLimit =
      allowance == DonationButtonState::DailyExcess || allowance == DonationButtonState::RequestExcess;
  SetButton(isOverLimit || CheckCanDonationResponse() ? allowance : DonationButtonState::CoolTime);
}

void GuildDonationRequestBox::SetButton(DonationButtonState state) {
  _buttonState = state;
  // Only `Donate` looks ready, but the other states keep a click handler that tells the player why
  // they cannot give.
  DonateButton->SetReady(state == DonationButtonState::Donate);
  switch (state) {
    case DonationButtonState::Donate:
      return DonateButton->BindOnClick(this, &GuildDonationRequestBox::OnDonationButtonClick);
    case DonationButtonState::OwnRequest:
      return DonateButton->BindOnClick([] { Toast("자신에게는 기부 할 수 없습니다."); });
    case DonationButtonState::DailyExcess:
      return DonateButton->BindOnClick([] { Toast("일일 기부 횟수를 초과하였습니다."); });
    case DonationButtonState::RequestExcess:
      return DonateButton->BindOnClick([] { Toast("더 이상 기부할 수 없습니다."); });
    case DonationButtonState::CoolTime:
      return DonateButton->BindOnClick(this, &GuildDonationRequestBox::OnDonationResponseCoolTime);
  }
}

void GuildDonationRequestBox::OnDonationButtonClick() {
  // The asker may have left the guild since the box was filled, so membership is checked at the
  // tap.
  if (!G::Gc().Members.ContainsKey(_donationRequest.RequestUid)) {
    return Toast("더 이상 길드에 존재하지 않는 유저입니다.");
  }
  // The positions are read now, while the icon and name surely exist.
  G::AppTasks().Start(
      ProcessDonate(this, _donationRequest, CardIcon->GetNode().Position(), CardName->GetNode().Position()));
}

Task GuildDonationRequestBox::ProcessDonate(Ref<GuildDonationRequestBox> box, GuildDonationRequest request,
                                            Vec3 goldFrom, Vec3 expFrom) {
  // The handle is kept in a variable because its result code is read after the wait.
  const auto donation = GuildTaskProcessor::ProcessDonateCard(G::Gc().Guild->GuildId, request.RequestUid,
                                                              request.CardId, request.RequestTime);
  const auto donated = co_await donation;
  // Fetched after the wait and possibly null, in which case the reward is not animated.
  StatBar* bar = G::StatBar();
  if (!donated) {
    if (bar) bar->RefreshCurrentGoods();
    // The server's refusal sets the state directly: the local clock may hold that the cool time is
    // over, and a recheck would then offer the donation again.
    if (box && donation.Code() == ResultCode::GuildDonationResponseCoolTime) {
      box->SetButton(DonationButtonState::CoolTime);
    }
    co_return;
  }
  const GameRule& rule = GameRule::Data();
  // If a summoner card is worth 10 and the base gold is 5, the bar shows 50 gold, and 5 for a
  // champion card.
  const int multiplier =
      EidHelper::GetCategory(request.CardId) == Category::SummonerCard ? rule.GuildDonationSummonerCardValue : 1;
  if (bar) {
    bar->ShowGoodsAnimation(GoodsType::Gold, rule.GuildDonationGainGold * multiplier, goldFrom);
    bar->ShowExpAnimation(rule.GuildDonationGainExp * multiplier, expFrom);
  }
  if (G::MainContext().LevelUp) UiDialogHelper::ShowMainSceneDialogs();
}

void GuildDonationRequestBox::OnDonationResponseCoolTime() {
  // Nothing here watches the clock, so the cool time may have run out since the button was set.
  // The tap then only refreshes the button, and the time left below is never negative.
  if (CheckCanDonationResponse()) return CheckAndSetDonationButton();
  const double coolTime = GameRule::Data().GuildDonationResponseCoolTime;
  // Shown as whole hours, days included, and the minutes beyond them: 26 and a half hours read as
  // 26 and 30.
  const TimeSpan left = G::Uc().User->LastGuildUnregisterTime.AddHours(coolTime) - Clock::ServiceNow();
  G::UiManager().ShowMessageBox(MessageCaption::Warning,
                                Nls::Format("길드 탈퇴 {0}시간 후 기부할 수 있습니다. \n 남은 시간 : {1}시간 {2}분",
                                            coolTime, static_cast<int>(left.TotalHours()), left.Minutes()),
                                QuestionType::Ok);
}

// Toggles the panel. The text is rebuilt at each tap, so it shows the count of that moment and
// does not follow changes while open.
void GuildDonationRequestBox::OnInfoButtonClick() {
  const CardDonation* row = OwnDonationRow();
  InfoPanel_Text->Text =
      Nls::Format("지원한 값: {0}/{1}", ValueOr0(G::Uc().DailyDonationCount, G::Uid()), row ? row->Limit : 0);
  InfoPanel->SetActive(!InfoPanel->ActiveSelf());
}

}  // namespace velmor
