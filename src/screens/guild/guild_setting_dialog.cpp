/*
 * Edits the settings of an existing guild and offers the emblems to choose from. The settings
 * dialog loads the guild's digest into the shared form, and on saving reads the form back, checks
 * both texts and sends everything in one request. The emblem dialog builds one button for each
 * emblem and closes with the number of the one tapped.
 */
#include "screens/guild/guild_setting_dialog.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "core/text/name_checker.h"
#include "core/text/word_checker.h"
#include "data/enums/result_code.h"
#include "data/rules/game_rule.h"
#include "engine/scene/engine.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

Task GuildSettingDialog::ProcessPrepareShow(std::any param) {
  // Kept in the dialog, since saving needs the guild's id after this task has ended.
  _guildDigestData = ArgumentOf<Argument>(param).GuildDigestData;
  const GuildDigestData& guild = _guildDigestData;
  // Show starts the pictures and sets the choosers; the texts below are written while the pictures
  // load.
  const AsyncGroupHandle pictures = Form->Show({.IconIndex = guild.IconIndex,
                                                .JoinType = static_cast<GuildJoinType>(guild.JoinType),
                                                .LimitTierLevel = guild.LimitTier,
                                                .Locale = static_cast<LocaleCode>(guild.Locale)});
  GuildName->Text = guild.Name.value_or("");
  Form->DescField->SetText(guild.Desc.value_or(""));
  Form->NoticeField->SetText(guild.Notice.value_or(""));
  co_await pictures;
}

void GuildSettingDialog::OnSaveButtonClick() { StartTask(ProcessSave()); }

Task GuildSettingDialog::ProcessSave() {
  UiManager& ui = G::UiManager();
  // Cleaned before the check, so that the text checked is the very text that is sent.
  const std::string desc = NameChecker::Clean(Form->DescField->Text());
  const std::string notice = NameChecker::Clean(Form->NoticeField->Text());
  if (!WordChecker::IsValid(desc)) {
    ui.ShowSimpleMessageBox(Nls::Str(ResultCode::GuildDescInvalid));
    co_return;
  }
  if (!WordChecker::IsValid(notice)) {
    ui.ShowMessageBox(MessageCaption::Notice, Nls::Str(ResultCode::GuildNoticeInvalid), QuestionType::Ok);
    co_return;
  }
  // The form already holds the current choices, as its setters store each change. The fields are
  // copied into the request before the task waits.
  const GuildSettings& settings = Form->Settings();
  const auto isSaved =
      co_await GuildTaskProcessor::ProcessSetGuildSetting({.Desc = desc,
                                                           .Notice = notice,
                                                           .IconIndex = settings.IconIndex,
                                                           .JoinType = static_cast<uint8_t>(settings.JoinType),
                                                           .LimitTier = settings.LimitTierLevel,
                                                           .Locale = static_cast<int16_t>(settings.Locale)});
  // On failure the dialog stays open with what the player typed.
  if (!isSaved) co_return;
  G::GuildDigestCache().Ensure(_guildDigestData.GuildId);
  // The dialog closes after the player has dismissed the notice, not under it.
  co_await ui.ShowMessageBox(MessageCaption::Notice, Nls::Str("저장되었습니다."), QuestionType::Ok).WaitForHide();
  Hide();
}

Task SelectGuildIconDialog::ProcessPrepareShow(std::any) {
  // The list may have been moved at an earlier showing, so it goes back to its start.
  IconSlots->SetLocalPosition(Vec3(0));
  // Icons left from an earlier showing would otherwise double up. IconTemplate must therefore not
  // be a child of IconSlots, or it would be destroyed with them.
  for (Node& child : IconSlots->Children()) child.Destroy();
  AsyncGroupHandle pictures;
  // The index is also the emblem's number and the dialog's result: a count of 3 gives Icon0 to
  // Icon2, and a tap on the last returns 2.
  for (int i = 0; i < GameRule::Data().GuildIconCount; ++i) {
    Node& icon = IconTemplate->Clone(IconSlots.Get());
    icon.Name = Format("Icon{0}", i);
    // The copy is switched on whatever state the template is in.
    icon.SetActive(true);
    pictures.Add(LoadGuildIconAsync(*icon.Find<Image>("Image"), i));
    icon.Require<CustomButton>().BindOnClick(this, &SelectGuildIconDialog::OnGuildIconClicked, i);
  }
  co_await pictures;
}

// Every emblem was loaded to choose from; those that nothing shows may go at the next change of scene.
void SelectGuildIconDialog::OnCancelButtonClick() {
  G::Engine().UnloadUnusedAssets();
  Hide();
}

}  // namespace velmor
