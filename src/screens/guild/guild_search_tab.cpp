/*
 * Runs guild searches and edits their conditions. The end of typing, the search and clear buttons
 * and a closed option dialog all lead to GuildSearch, which joins the typed name to the stored
 * conditions and starts one request. The result replaces the rows, and a timer polled each frame
 * wakes the buttons again. The option dialog works on its own copy of the conditions, so the tab's
 * copy changes only when the dialog gives a result.
 */
#include "screens/guild/guild_search_tab.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"

namespace velmor {

void MainScene_Social_GuildSearch::OnCreate() {
  // Once for the tab, however often it is shown.
  Accessor.SearchField->OnEndEdit.Add(this, [this](const std::string&) { GuildSearch(); });
}

void MainScene_Social_GuildSearch::OnPageShow(const std::any&) {
  _conditions = {};
  _isSearching = false;
  // Set by the first search that gets an answer, even an empty one. If that search failed, the
  // next showing of the page tries again; otherwise the old rows stay.
  if (!_initialized) {
    Accessor.SearchField->SetText("");
    GuildSearch();
  }
  G::BadgeContext().SetNewBadgeOnGuildMenu(false);
}

void MainScene_Social_GuildSearch::OnFrame() {
  // The timer is dropped once it has run out, so the buttons are switched on once and not in every
  // frame.
  if (_tickTimer && !_tickTimer->Active()) {
    SetSearchButtons(true);
    _tickTimer.reset();
  }
}

void MainScene_Social_GuildSearch::GuildSearch() {
  // The end of typing and a button can both ask for a search, so a request still under way
  // swallows the second call.
  if (_isSearching) return;
  _isSearching = true;
  // The tier sent is the player's own, while the rating, country and joinable flag come from the
  // conditions.
  StartTask(ProcessSearch({.Name = Accessor.SearchField->Text(),
                           .IsJoinable = _conditions.IsJoinable,
                           .LimitTier = G::Uc().User->TierLevel,
                           .Rating = _conditions.LimitRating,
                           .Locale = _conditions.Locale}));
}

Task MainScene_Social_GuildSearch::ProcessSearch(PqSearchGuild search) {
  const auto found = co_await GuildTaskProcessor::ProcessSearchGuild(std::move(search));
  // Cleared before the result is looked at, so that a failed request does not block later
  // searches.
  _isSearching = false;
  if (!found) co_return;
  _initialized = true;
  Accessor.EmptyNotice->GetNode().SetActive(found->empty());
  // A count of zero just empties the list, so the old rows go before the wait for the leaders'
  // digests.
  RebuildRows<GuildSlot>(*Accessor.GuildSlots, "GuildSlot", 0);
  if (found->empty()) co_return;
  _tickTimer.emplace(TimerUpdateType::Update, GameRule::Data().GuildSearchWaitSecond);
  SetSearchButtons(false);
  co_await BuildGuildSlots(*found);
}

Task MainScene_Social_GuildSearch::BuildGuildSlots(std::vector<GuildDigestData> list) {
  std::vector<int> leaders;
  leaders.reserve(list.size());
  for (const GuildDigestData& guild : list) leaders.push_back(guild.LeaderUid);
  // Must come before the rows are filled: GuildSlot::Set takes the leader's name from the cache
  // and does not wait for it.
  co_await G::UserDigestCache().Ensure(leaders);
  const auto rows = RebuildRows<GuildSlot>(*Accessor.GuildSlots, "GuildSlot", list.size());
  AsyncGroupHandle pictures;
  for (size_t i = 0; i < list.size(); ++i) {
    pictures.Add(rows[i]->Set(list[i]));
    rows[i]->BindOnClick(this, &MainScene_Social_GuildSearch::OnGuildButtonClicked, list[i].GuildId);
  }
  co_await pictures;
}

void MainScene_Social_GuildSearch::SetSearchButtons(bool isActive) {
  for (const Ref<PlateButton>& button : {Accessor.SearchButton, Accessor.OptionButton}) {
    button->SetReady(isActive);
    button->Interactable = isActive;
  }
}

void MainScene_Social_GuildSearch::OnOptionButtonClick() {
  G::UiManager().ShowPopup("GuildSearchOptionDialog", _conditions).Hidden(this, [this](const UiDialogHandle& dialog) {
    const auto conditions = dialog.Result<GuildSearchConditions>();
    // Closed without a result, the dialog leaves the conditions alone and no search is made.
    if (!conditions) return;
    _conditions = *conditions;
    GuildSearch();
  });
}

void MainScene_Social_GuildSearch::OnClearButtonClick() {
  // With nothing to clear, no request is spent.
  if (Accessor.SearchField->Text().empty()) return;
  Accessor.SearchField->SetText("");
  GuildSearch();
}

void MainScene_Social_GuildSearch::OnGuildButtonClicked(int guildId) { UiDialogHelper::ShowGuildDetailDialog(guildId); }

Task GuildSearchOptionDialog::ProcessPrepareShow(std::any param) {
  const auto* conditions = std::any_cast<GuildSearchConditions>(&param);
  if (!conditions) co_return;
  _conditions = *conditions;
  // Started first and awaited last, so the texts are set without waiting for the picture.
  const AsyncHandle flag = LoadFlagAsync(*Accessor.Flag, _conditions.Locale);
  SetJoinableSearchConditionText();
  SetRatingSearchConditionUi();
  co_await flag;
}

void GuildSearchOptionDialog::SetJoinableSearchConditionText() {
  Accessor.Joinable_Text->Text = Nls::Str(_conditions.IsJoinable ? "켬" : "끔");
}

// All four are set each time, since the dialog is used again with other conditions.
void GuildSearchOptionDialog::SetRatingSearchConditionUi() {
  // Each arrow is a pair of nodes, one live and one greyed, of which exactly one is shown. At a
  // limit of 0 the left arrow is greyed; at GuildLimitRating the right one is.
  const int limit = _conditions.LimitRating;
  const bool isLowest = limit <= 0;
  const bool isHighest = limit >= GameRule::Data().GuildLimitRating;
  Accessor.Rating_Text->Text = Format("{0} ~", limit);
  Accessor.Rating_LeftButton->SetActive(!isLowest);
  Accessor.Rating_LeftDisableButton->SetActive(isLowest);
  Accessor.Rating_RightButton->SetActive(!isHighest);
  Accessor.Rating_RightDisableButton->SetActive(isHighest);
}

void GuildSearchOptionDialog::OnJoinableButtonClick() {
  _conditions.IsJoinable = !_conditions.IsJoinable;
  SetJoinableSearchConditionText();
}

void GuildSearchOptionDialog::OnLeftLimitRatingButtonClick() {
  // Steps of 500 from the default of 0 keep the limit a multiple of 500: 500 goes to 0, and a
  // further tap changes nothing.
  if (_conditions.LimitRating > 0) _conditions.LimitRating -= kRatingStep;
  SetRatingSearchConditionUi();
}

void GuildSearchOptionDialog::OnRightLimitRatingButtonClick() {
  if (_conditions.LimitRating < GameRule::Data().GuildLimitRating) _conditions.LimitRating += kRatingStep;
  SetRatingSearchConditionUi();
}

void GuildSearchOptionDialog::OnLocaleChangeButtonClick() {
  G::UiManager().ShowPopup("SelectLocaleDialog").Hidden(this, [this](const UiDialogHandle& chooser) {
    const auto locale = chooser.Result<LocaleCode>();
    if (!locale) return;
    _conditions.Locale = *locale;
    // The choice counts at once; the flag follows when it has loaded.
    LoadFlagAsync(*Accessor.Flag, *locale);
  });
}

}  // namespace velmor
