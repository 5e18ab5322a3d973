// When to ask the player for a rating, and when to ask again.
#include "core/locale/nls.h"
#include "core/text/strings.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/system/preferences.h"
#include "model/player_state.h"
#include "model/rules/chests.h"
#include "resources/constants.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor::UiDialogHelper {
namespace {

constexpr char kNextTimeKey[] = "RatingPreferenceKey";
constexpr int kDaysBetweenQuestions = 7;

// Every chest slot is taken and there is nothing to open.
bool IsQuietMoment() {
  const TrackableUserContext& uc = G::Uc();
  // All four conditions must hold, so one free chest or one empty slot is enough to put the
  // question off.
  return TutorialSequenceManager::IsAllInGameTutorialCompeted(uc.User->Tutorial) &&
         UserExtensions::GetFreeChestCount(uc) == 0 &&
         uc.User->HonorChestPoint < GameRule::Data().HonorChestPointEach &&
         uc.Chests.Count() >= GameRule::Data().NormalChestSlotCount;
}

DateTime ReadNextTime() {
  const std::string stored = G::Preferences().GetString(kNextTimeKey);
  // Brings the stored text to ISO form, with dashes for slashes and a T for the space. A missing
  // or unreadable value gives the earliest time, so the question is due at once.
  return DateTime::ParseIso(ReplaceAll(ReplaceAll(stored, "/", "-"), " ", "T")).value_or(DateTime::MinValue());
}

void WriteNextTime(DateTime time) {
  G::Preferences().SetString(kNextTimeKey, FormatDate(time, Constant::DateTimeToStringFormat));
  // Saved at once, before the player may be sent out of the game.
  G::Preferences().Save();
}

}  // namespace

void TryShowRatingDialog() {
  // Read once, so the seven days count from the moment of asking and not from the answer.
  const DateTime now = Clock::ServiceNow();
  if (!IsQuietMoment() || now < ReadNextTime()) return;
  G::UiManager()
      .ShowMessageBox(MessageCaption::Notice,
                      Nls::Str("게임이 맘에 드신다면 평점을 남겨주세요.\n개발팀에게 많은 도움이 됩니다!"),
                      QuestionType::Rating)
      .Hidden([now](const UiDialogHandle& box) {
        // Any other way of closing the box, the back key included, counts as later.
        const bool rates = box.Result<QuestionResult>() == QuestionResult::RatingNow;
        // The latest possible time means that a player who agreed is not asked again.
        WriteNextTime(rates ? DateTime::MaxValue() : now.AddDays(kDaysBetweenQuestions));
        if (rates) OpenMarketUrl();
      });
}

}  // namespace velmor::UiDialogHelper
