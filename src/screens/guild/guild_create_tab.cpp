/*
 * Collects a new guild's texts and settings, checks the texts on the client and sends the creation
 * request. The name field belongs to the page, while the description, notice and other settings
 * come from the shared GuildSettingsForm. Pressing the button starts ProcessCreate, a coroutine
 * that stops at the first bad text. The price label follows the player's gold through an event for
 * as long as the page is enabled.
 */
#include "screens/guild/guild_create_tab.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/math/random.h"
#include "core/text/name_checker.h"
#include "core/text/word_checker.h"
#include "data/enums/result_code.h"
#include "data/rules/game_rule.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/engine.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/requests/families/guild_task_processor.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/card_texts.h"

namespace velmor {
namespace {

// The first check that the texts fail, or `Ok`.
ResultCode CheckTexts(const std::string& name, const std::string& desc, const std::string& notice) {
  const GameRule& rule = GameRule::Data();
  // The guild's name is held to the length limits of a user's name, so changing those limits
  // changes both.
  if (NameChecker::Check(name, rule.UserNameMinLength, rule.UserNameMaxLength) != NameChecker::Result::Ok ||
      !WordChecker::IsValid(name)) {
    return ResultCode::GuildNameInvalid;
  }
  if (!WordChecker::IsValid(desc)) return ResultCode::GuildDescInvalid;
  if (!WordChecker::IsValid(notice)) return ResultCode::GuildNoticeInvalid;
  return ResultCode::Ok;
}

}  // namespace

void MainScene_Social_GuildCreate::OnEnable() {
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, &MainScene_Social_GuildCreate::RefreshPrice);
}

// The registered listener points at this page, so it must not outlast the page's enabled time.
void MainScene_Social_GuildCreate::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void MainScene_Social_GuildCreate::OnPageShow(const std::any&) {
  // Each visit proposes a new random emblem; max keeps the range at one or more even if the rules
  // give a count of zero.
  Accessor.Form->Show({.IconIndex = RandomUtility::GetRandomIndex(std::max(1, GameRule::Data().GuildIconCount))});
  Accessor.NameField->SetText("");
  Accessor.Form->DescField->SetText("");
  RefreshPrice();
}

void MainScene_Social_GuildCreate::RefreshPrice() {
  const int cost = GameRule::Data().CreateGuildGoldCost;
  Accessor.CreateButton_Cost_Text->Text = std::to_string(cost);
  // The test is passed as "enough": gold equal to the cost counts as enough, and one coin less
  // does not.
  Accessor.CreateButton_Cost_Text->Color = VelmorUtility::GetNotEnoughCostColor(G::Uc().User->Gold >= cost);
}

void MainScene_Social_GuildCreate::OnCreateButtonClick() { G::AppTasks().Start(ProcessCreate()); }

Task MainScene_Social_GuildCreate::ProcessCreate() {
  // The texts are cleaned once, and the same cleaned strings are both checked and sent.
  const std::string name = NameChecker::Clean(Accessor.NameField->Text());
  const std::string desc = NameChecker::Clean(Accessor.Form->DescField->Text());
  const std::string notice = NameChecker::Clean(Accessor.Form->NoticeField->Text());
  UiManager& ui = G::UiManager();
  if (const ResultCode check = CheckTexts(name, desc, notice); check != ResultCode::Ok) {
    ui.ShowMessageBox(MessageCaption::Notice, Nls::Str(check), QuestionType::Ok);
    co_return;
  }
  G::Audio().Play("SFX_Purchase");
  // This refers to the form's own settings, which are read in full before the coroutine waits.
  // After the wait only the result and the UI manager are used, not the page's controls.
  const GuildSettings& settings = Accessor.Form->Settings();
  const auto isCreated = co_await GuildTaskProcessor::ProcessCreateGuild({.Name = name,
                                                                          .IconIndex = settings.IconIndex,
                                                                          .Desc = desc,
                                                                          .Notice = notice,
                                                                          .JoinType = settings.JoinType,
                                                                          .LimitTier = settings.LimitTierLevel,
                                                                          .Locale = settings.Locale});
  // A failed request shows no box from here.
  if (isCreated) ui.ShowMessageBox(MessageCaption::Notice, Nls::Str("길드가 생성되었습니다."), QuestionType::Ok);
}

}  // namespace velmor
