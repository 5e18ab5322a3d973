/*
 * Fills the home page's panels from the player's data, the quests and the notices. Each Refresh
 * decides whether its panel is shown and sets the texts and pictures, so it has to be called again
 * after a change. TrainingPanel and BattleProfilePanel take turns by HasFinishedTraining, and the
 * quest banner waits for the training too. The guild's name is filled in by a task of its own, as
 * it may have to be fetched first.
 */
#include "screens/home/home_panels.h"

#include <algorithm>

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/festivals/festival_manager.h"
#include "data/rows/levels.h"
#include "data/rows/quest.h"
#include "engine/canvas/controls/slider.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "resources/settings/application_config.h"
#include "screens/main/training.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"

namespace velmor {
namespace {

const Quest* FirstOpenQuest() {
  for (const auto& [id, quest] : G::Uc().Quests) {
    // The first unreceived quest decides alone: if it has no row in the table, the search doesn't
    // go on to the next.
    if (!quest.Received) return Quest::Table().TryGet(id);
  }
  return nullptr;
}

const std::string* NewestNotice() {
  const auto notices =
      G::FestivalManager().NotificationContext()->GetNotification(G::Uc().User->RegisterCountry.value_or(""));
  // std::ranges::max must not be given an empty range.
  if (notices.empty()) return nullptr;
  const auto newest = std::ranges::max(notices, {}, [](const auto& notice) { return notice->Id; });
  const std::string* selected = nullptr;
  for (const auto& message : newest->NotificationMessages) {
    // English is taken only while nothing is chosen; the player's language replaces whatever is.
    // With Korean set, English then Korean ends at Korean, and Korean then English stays there. A
    // notice with neither gives null, and older notices aren't tried.
    const bool isFallback = !selected && message.LanguageCode == LanguageCode::English;
    if (isFallback || message.LanguageCode == G::Config().LanguageCode) selected = &message.Substance;
  }
  return selected;
}

}  // namespace

void TrainingPanel::Refresh() {
  SetActive(!HasFinishedTraining());
  const int won = TutorialSequenceManager::GetCompletedInGameTutorialCount(G::Uc().User->Tutorial);
  const size_t stages = TutorialSequenceManager::InGameTutorialSequenceAry.size();
  Progress->SetValue(static_cast<float>(won) / stages);
  Progress_Text->Text = Format("{0}/{1}", won, stages);
}

void BattleProfilePanel::OnCreate() {
  Profile_Badge->SetRedSmallEmptyBadge();
  G::BadgeContext().OnRefreshBadgeOnPlayerIconUis.Add(this, &BattleProfilePanel::RefreshBadgeOnPlayerIcon);
}

void BattleProfilePanel::Refresh() {
  SetActive(HasFinishedTraining());
  // Also false when a node above is inactive, so a hidden page loads no pictures and asks for no
  // guild.
  if (!GetNode().ActiveInHierarchy()) return;
  const UserData& user = *G::Uc().User;
  const TierLevel* tier = TierLevel::FindTierLevel(user.TierLevel);
  Rating_Text->Text = std::to_string(user.TierRating);
  Rating_TierName->Text = tier ? tier->Name : "";
  Profile_UserName->Text = user.Name.value_or("");
  LoadSpriteAsync(*Rating_Icon, ResourceCategoryType::IconTier,
                  IconTierExtension::IconTierResourceName(user.TierLevel));
  LoadPlayerIconAsync(*Profile_PlayerIcon, user.PlayerIconId);
  RefreshBadgeOnPlayerIcon();
  StartTask(ProcessShowGuildName());
}

Task BattleProfilePanel::ProcessShowGuildName() {
  if (G::Uc().User->GuildId >= 1) co_await G::GuildDigestCache().Ensure(G::Uc().User->GuildId);
  // The id is read again after the wait, so a player who has changed guild meanwhile doesn't get
  // the former guild's name.
  const auto guild = G::GuildDigestCache().Get(G::Uc().User->GuildId);
  Profile_GuildName->Text = guild ? guild->Name.value_or("") : Nls::Str("None");
}

void BattleProfilePanel::RefreshBadgeOnPlayerIcon() {
  Profile_Badge->SetActive(G::BadgeContext().IsExistNewPlayerIcon());
}

void BattleProfilePanel::OnProfileButtonClicked() {
  G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = G::Uid()});
}

void BattleProfilePanel::OnRatingButtonClicked() { G::UiManager().ShowPopup("TierInfoDialog"); }

void QuestBanner::Refresh() {
  const Quest* quest = HasFinishedTraining() ? FirstOpenQuest() : nullptr;
  SetActive(quest != nullptr);
  if (!quest) return;
  const int progress = G::Uc().Quests[quest->Id].Progress;
  Message->Text = quest->Description;
  Count->Text = std::to_string(progress);
  Goal->Text = Format("/{0}", quest->Goal);
  for (const Ref<Node>& node : {IconInProgress, ParentMessage}) node->SetActive(progress < quest->Goal);
  // Reaching the goal exactly counts as completed: with a goal of 5, a progress of 4 shows the
  // group above and 5 shows this one.
  for (const Ref<Node>& node : {IconCompleted, Glow, Button}) node->SetActive(progress >= quest->Goal);
}

void QuestBanner::OnQuestButtonClicked() {
  if (const Quest* quest = FirstOpenQuest()) G::UiManager().ShowPopup("QuestDialog", QuestDialogArgument{quest->Id});
}

void NotificationBanner::Refresh() {
  const std::string* notice = NewestNotice();
  SetActive(notice != nullptr);
  if (notice) Message->Text = *notice;
}

}  // namespace velmor
