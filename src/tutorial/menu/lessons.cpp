#include "tutorial/menu/lessons.h"

#include "engine/canvas/canvas_system.h"
#include "model/player_state.h"
#include "model/rules/daily_rewards.h"
#include "model/user_extensions.h"
#include "screens/cards/card_upgrade_dialog.h"
#include "screens/cards/spell_info_dialog.h"
#include "screens/cards/unit_card_info_dialogs.h"
#include "screens/chests/chest_open_dialog.h"
#include "screens/chests/open_chest_dialog.h"
#include "screens/deck/main_scene_deck_champion.h"
#include "screens/home/chest_slots.h"
#include "screens/home/main_scene_home.h"
#include "screens/main/training.h"
#include "tutorial/menu/menu_lesson.h"
#include "ui/cards/card_slot.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

using Depth = MenuGuide::Depth;

constexpr Vec2 kAboveCentre{0, 15};
// From the champion card that came out of the chest.
constexpr Vec2 kOpenChestTextOffset{-90, 230};
const MenuLesson::Text kBelowDialog{{0, -270}, Vec2{800, 120}};
// As low on the spell's dialog, but right of its card, which the step is about and which the middle would partly cover.
const MenuLesson::Text kBesideTheSpellCard{{130, -270}, Vec2{800, 120}};
// How long the finger on a dialog's close button is left alone before the lesson watches for the dialog to go.
constexpr float kBeforeTheCloseSeconds = 0.5f;
// Between the goods bar and the chest's dialog.
const MenuLesson::Text kAboveTheChestDialog{{0, 260}, Vec2{760, 72}};
// The unlock button keeps its time under its caption: the finger points at the button's right end, clear of both.
constexpr Vec2 kBesideTheUnlockTime{100, 0};
// On the title of the card's dialog, whose name the card shows too: its picture, its skills and what the upgrade
// costs and brings are worth seeing.
const MenuLesson::Text kOnTheDialogTitle{{0, 236}, Vec2{620, 72}};
// The finger's hand hangs below its tip: on the last of the gains of an upgrade's result, it hides none of them.
constexpr Vec2 kOnTheGain{0, -6};
// The upgrade button keeps its price in its right half, where a finger on its middle would hang; the finger points
// at the caption, just under its letters, so that the price stays in sight.
constexpr Vec2 kOnTheUpgradeCaption{-65, -12};
// The card menu's upgrade button keeps its price under its caption, and the use button lies below it: the finger
// points inside the button's right end, so that its hand hangs beside the price and the use button's caption.
constexpr Vec2 kBesideTheMenuPrice{84, 16};

MenuLesson::Condition IsOffered(TutorialControl control) {
  return [control] { return FindTutorialControl(control) != nullptr; };
}

// Leaves the text and the finger up until the dialog on top starts to close.
void HideGuideWithDialog(MenuGuide& guide) {
  if (const auto dialog = G::UiManager().GetLastModalHandleForTopBar())
    dialog->BeforeHidden(&guide, &MenuGuide::HideAllTutorialUis);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task OpenTheChest(MenuLesson& lesson) {
  co_await lesson.Lead({.Control = TutorialControl::TutorialChest,
                        .IsDone = IsOnTop<OpenChestDialog>,
                        .FingerOffset = kAboveCentre,
                        .IsDark = true});
  co_await WaitUntil{[] {
    return IsNoDialogOpen() ||
           (IsShown<OpenChestDialog>() && DialogOnTop<OpenChestDialog>()->IsAllAnimationCompleted());
  }};

  if (const auto opening = G::UiManager().GetLastModalHandleForTopBar(); opening && IsOnTop<OpenChestDialog>()) {
    opening->BeforeHidden(&lesson.Guide, [] { G::EventSystem().Trigger(TutorialHideOpenChestTextEvent{}); });
  }
  if (const std::optional<int> textId = lesson.TakeNextTextId()) {
    G::EventSystem().Trigger(TutorialShowOpenChestTextEvent{
        .GoodsType = GoodsType::ChampionCard, .TextId = *textId, .Offset = kOpenChestTextOffset});
  }
  co_await lesson.Pause(Depth::OverDialogs);
  lesson.Guide.HideCurtain();
  co_await WaitUntil{IsNoDialogOpen};
  lesson.Guide.HideAllTutorialUis();
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task UpgradeTheChampion(MenuLesson& lesson, Ref<MainScene_Deck_Champion> tab) {
  co_await lesson.Pause();
  const Node* card = MenuLesson::Require(TutorialControl::ChampionCard);
  if (!card) co_return;
  if (UserExtensions::CheckChampionCardUpgradable(G::Uc(), card->Require<CardSlot>().CardId()) != ResultCode::Ok) {
    co_return MenuLesson::Abandon("the champion cannot be upgraded");
  }
  co_await lesson.PointAt({.Control = TutorialControl::ChampionCard,
                           .IsDone = [tab] { return tab->IsReadyCardMenuStepForTutorial(); },
                           .Caption = MenuLesson::kBesideTheList});
  // The menu opened with the card: its upgrade button follows at once.
  co_await lesson.PointAt({.Control = TutorialControl::UpgradeCardMenu,
                           .IsDone = IsOnTop<ChampionCardInfoDialog>,
                           .Caption = MenuLesson::kBesideTheList,
                           .FingerOffset = kBesideTheMenuPrice});

  lesson.Guide.ShowCurtain(Depth::OverDialogs);
  co_await WaitUntil{IsShown<ChampionCardInfoDialog>};
  co_await lesson.PointAt({.Control = TutorialControl::UpgradeButton,
                           .IsDone = IsOnTop<CardUpgradeDialog>,
                           .Caption = kOnTheDialogTitle,
                           .FingerOffset = kOnTheUpgradeCaption,
                           .Depth = Depth::OverDialogs});

  co_await WaitWhile{[] { return IsOnTop<CardUpgradeDialog>() && !IsShown<CardUpgradeDialog>(); }};
  HideGuideWithDialog(lesson.Guide);
  lesson.ShowNextText(kBelowDialog);
  if (const Node* gain = FindTutorialControl(TutorialControl::UpgradeGain))
    lesson.Guide.ShowFingerTapGesture(*gain, kOnTheGain);
  co_await lesson.Pause(Depth::OverDialogs);
  lesson.Guide.HideCurtain();
  co_await WaitWhile{IsOnTop<CardUpgradeDialog>};
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task PutTheChampionIntoTheDeck(MenuLesson& lesson, Ref<MainScene_Deck_Champion> tab) {
  lesson.Guide.ShowCurtain();
  co_await WaitUntil{IsNoDialogOpen};
  co_await lesson.Lead({.Control = TutorialControl::UseCardMenu,
                        .IsDone = [tab] { return tab->IsReadyUseStepForTutorial(); },
                        .Caption = MenuLesson::kBesideTheList});
  co_await lesson.Lead({.Control = TutorialControl::ChampionSlot,
                        .IsDone = [tab] { return tab->IsClickedSlotToChangeForTutorial(); },
                        .Caption = MenuLesson::kBesideTheList,
                        .FingerOffset = kAboveCentre});
  lesson.Guide.ShowCurtain();
  co_await WaitUntil{[tab] { return tab->IsCompletedUseStepForTutorial(); }};
  co_await lesson.Pause();
}

}  // namespace

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessStartUltimateSpellTutorial(MenuLesson& lesson) {
  co_await lesson.LeadToDeckPage();
  co_await lesson.Lead({.Control = TutorialControl::SpellTab,
                        .IsDone = IsOffered(TutorialControl::SpellSlot),
                        .Caption = {{-150, 0}},
                        .IsDark = true});
  if (UserExtensions::GetMainTeam(G::Uc()).GetSpellCard(0) < 1)
    co_return MenuLesson::Abandon("the deck has no ultimate spell");
  co_await lesson.Lead({.Control = TutorialControl::SpellSlot, .IsDone = IsOnTop<SpellInfoDialog>});

  lesson.Guide.ShowCurtain(Depth::OverDialogs);
  co_await WaitUntil{IsShown<SpellInfoDialog>};
  co_await lesson.Pause(Depth::OverDialogs);
  lesson.Guide.HideCurtain();
  HideGuideWithDialog(lesson.Guide);
  lesson.ShowNextText(kBesideTheSpellCard);
  if (const Node* closeButton = FindTutorialControl(TutorialControl::CloseDialogButton))
    lesson.Guide.ShowFingerTapGesture(*closeButton);
  co_await WaitForSeconds{kBeforeTheCloseSeconds};
  co_await WaitWhile{IsOnTop<SpellInfoDialog>};
  co_await lesson.LeadBackHome();
  PointAtTheBattleButton(lesson.Guide);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessStartUnlockChestTutorial(MenuLesson& lesson) {
  // The finger goes on to the unlock button of the chest's dialog, with the text above the dialog, and back to the
  // chest should the dialog just be closed; only ever to what can be touched, so never to the chest before the lesson
  // has lifted it.
  MenuGuide& guide = lesson.Guide;
  const auto isUnlocked = [&guide] {
    const auto touchable = [](Node* node) { return node && G::Canvases().IsTouchable(*node) ? node : nullptr; };
    const Node* unlock =
        IsShown<ChestOpenDialog>() ? touchable(FindTutorialControl(TutorialControl::UnlockChestButton)) : nullptr;
    const Node* chest = touchable(FindTutorialControl(TutorialControl::TutorialChest));
    if (unlock && guide.FingerTarget() != unlock) {
      guide.SetPointerDepth(Depth::OverDialogs);
      guide.ShowFingerTapGesture(*unlock, kBesideTheUnlockTime);
      guide.PlaceSequenceGuideText(kAboveTheChestDialog.Position, kAboveTheChestDialog.Size);
    } else if (chest && IsNoDialogOpen() && guide.FingerTarget() != chest) {
      guide.SetPointerDepth(Depth::UnderDialogs);
      guide.ShowFingerTapGesture(*chest, kAboveCentre);
      guide.PlaceSequenceGuideText({});
    }
    return HasTutorialChest(&UserChest::IsInProgress);
  };
  guide.SetPointerDepth(Depth::UnderDialogs);
  co_await lesson.Lead(
      {.Control = TutorialControl::TutorialChest, .IsDone = isUnlocked, .FingerOffset = kAboveCentre, .IsDark = true});
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessStartChampionTutorial(MenuLesson& lesson) {
  co_await OpenTheChest(lesson);
  co_await lesson.LeadToDeckPage();
  co_await lesson.Lead({.Control = TutorialControl::ChampionTab,
                        .IsDone = IsOffered(TutorialControl::ChampionSlot),
                        .Caption = {{-150, 0}},
                        .IsDark = true});
  const Ref<MainScene_Deck_Champion> tab =
      FindTutorialControl(TutorialControl::ChampionSlot)->GetComponentInParent<MainScene_Deck_Champion>();
  co_await UpgradeTheChampion(lesson, tab);
  co_await PutTheChampionIntoTheDeck(lesson, tab);
  co_await lesson.LeadBackHome();
  if (!HasFinishedTraining()) PointAtTheBattleButton(lesson.Guide);
}

Task ProcessStartChangeUserNameTutorial() {
  UiManager& ui = G::UiManager();
  co_await ui.ShowModal("ChangeUserNameDialog", {}, "SFX_PopupAppear");
  co_await ui.ShowModal("TierLevelUpDialog", TierLevelUpDialogArgument{G::Uc().User->TierLevel}, "SFX_ArenaUp");
  co_await ui.ShowPopup("TierInfoDialog");
  if (UserExtensions::FindDailyReward(G::Uc())) co_await ui.ShowPopup("DailyRewardDialog");
}

}  // namespace velmor
