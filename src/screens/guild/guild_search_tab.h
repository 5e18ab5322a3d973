// The tab of the Social page that finds guilds by name, country, rating and whether the player could join them. A tap
// on a guild opens its details. After a search that found anything the buttons rest for a moment, so that nobody
// hammers the server.
#pragma once

#include <optional>

#include "core/locale/locale_code.h"
#include "core/time/active_timer.h"
#include "engine/canvas/controls/input_field.h"
#include "protocol/messages/guild.h"
#include "screens/guild/guild_rows.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/navigation/tab_page.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

struct GuildSearchConditions {
  LocaleCode Locale = LocaleCode::Global;
  bool IsJoinable = true;
  int LimitRating = 0;
};

struct MainSceneSocialGuildSearchAccessor {
  Ref<InputField> SearchField;
  Ref<PlateButton> SearchButton;
  Ref<PlateButton> OptionButton;
  Ref<Label> EmptyNotice;
  Ref<Node> GuildSlots;
  VELMOR_ACCESSOR(MainSceneSocialGuildSearchAccessor, SearchField, SearchButton, OptionButton, EmptyNotice, GuildSlots)
};

class MainScene_Social_GuildSearch : public TabPage {
 public:
  VELMOR_COMPONENT(MainScene_Social_GuildSearch, TabPage, Accessor, OnSearchButtonClicked, OnOptionButtonClick,
                   OnClearButtonClick)

  MainSceneSocialGuildSearchAccessor Accessor;

  void OnPageShow(const std::any& parameter) override;
  void GuildSearch();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnSearchButtonClicked() { GuildSearch(); }
  void OnOptionButtonClick();
  void OnClearButtonClick();
  void OnGuildButtonClicked(int guildId);
  void SetSearchButtons(bool isActive);
  Task ProcessSearch(PqSearchGuild search);
  Task BuildGuildSlots(std::vector<GuildDigestData> list);

  GuildSearchConditions _conditions;
  bool _isSearching = false;
  bool _initialized = false;
  std::optional<ActiveTimer> _tickTimer;
};

struct GuildSearchOptionDialogAccessor {
  Ref<Label> Joinable_Text, Rating_Text;
  Ref<Node> Rating_LeftButton, Rating_LeftDisableButton, Rating_RightButton, Rating_RightDisableButton;
  Ref<Image> Flag;
  VELMOR_ACCESSOR(GuildSearchOptionDialogAccessor, Joinable_Text, Rating_Text, Rating_LeftButton,
                  Rating_LeftDisableButton, Rating_RightButton, Rating_RightDisableButton, Flag)
};

// Edits the conditions of a search. Its close button gives them back; the back key gives nothing.
class GuildSearchOptionDialog : public UiDialog {
 public:
  using Argument = GuildSearchConditions;
  static constexpr int kRatingStep = 500;

  VELMOR_COMPONENT(GuildSearchOptionDialog, UiDialog, Accessor, OnJoinableButtonClick, OnLeftLimitRatingButtonClick,
                   OnRightLimitRatingButtonClick, OnLocaleChangeButtonClick, OnCloseButtonClick)

  GuildSearchOptionDialogAccessor Accessor;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void SetJoinableSearchConditionText();
  void SetRatingSearchConditionUi();

  void OnJoinableButtonClick();
  void OnLeftLimitRatingButtonClick();
  void OnRightLimitRatingButtonClick();
  void OnLocaleChangeButtonClick();
  void OnCloseButtonClick() { Hide(_conditions); }

  GuildSearchConditions _conditions;
};

}  // namespace velmor
