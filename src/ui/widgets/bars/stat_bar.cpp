/*
 * Keeps the counters of gold, gems, dust and experience in step with the account, and leads to the
 * shop from the plus buttons. Show creates the bar, and OnCreate publishes it through
 * ActiveStatBar for other code to find. Account changes reach OnUserDataChange, which refreshes
 * everything or, with _showsGainsAtOnce off, adds gains to _heldBack; a counter then reads the
 * owned amount less what is held. Release or a refresh lets held gains out. Dialog and tutorial
 * events, heard only while the bar is enabled, update the plus buttons and the drawing order.
 */
#include "ui/widgets/bars/stat_bar.h"

#include <algorithm>
#include <array>

#include "core/collections/algorithms.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/requests/request_view.h"
#include "ui/dialogs/arguments/shop.h"
#include "ui/dialogs/dialog_events.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"
#include "ui/navigation/page_navigator.h"
#include "ui/navigation/tab_controller.h"
#include "ui/widgets/bars/user_levels.h"

namespace velmor {
namespace {

// These fill the screen, and the bar stays behind them.
constexpr std::array<std::string_view, 5> kCoveringDialogs{"GameMatchingDialog", "GameLoadingDialog", "LevelUpDialog",
                                                           "TierLevelUpDialog", "NewSummonerDialog"};

}  // namespace

StatBar& StatBar::Show() {
  if (!G::StatBar()) G::Templates().Instantiate("UiTemplateMainScene/StatBar", &G::UiManager().DialogRoot());
  // This relies on OnCreate having run within Instantiate, since that is what fills the pointer
  // dereferenced here.
  StatBar& bar = *G::StatBar();
  bar.SetActive(true);
  // Behind a loading dialog that is still up.
  bar.GetNode().SetAsFirstSibling();
  return bar;
}

void StatBar::Hide() {
  if (StatBar* bar = G::StatBar()) bar->SetActive(false);
}

int StatBar::AmountOwned(GoodsType type) {
  // Needs a signed-in user; RefreshCurrentGoods checks HasUc before coming here.
  const UserData& user = *G::Uc().User;
  switch (type) {
    case GoodsType::Gold:
      return user.Gold;
    case GoodsType::Gem:
      return user.GetGem();
    case GoodsType::Dust:
      return user.Dust;
    case GoodsType::Exp:
      return user.Exp;
    default:
      return 0;
  }
}

void StatBar::OnCreate() {
  Installed<ActiveStatBar>::Get().Bar = this;
  const auto refresh = [this] { RefreshCurrentGoods(); };
  // OnDisable does not drop the listeners added here, so a hidden bar still learns whether gains
  // are to wait.
  G::Scenes().SceneLoaded.Add(this, refresh);
  G::EventSystem().RegisterListener<RefreshCurrentGoodsEvent>(this, refresh);
  G::EventSystem().RegisterListener<SetUserDataChangeFlagEvent>(
      this, [this](const SetUserDataChangeFlagEvent& event) { _showsGainsAtOnce = event.ChangeFlag; });
}

// The menu that the bar belongs to goes with it.
void StatBar::OnDestroy() {
  if (ActiveNavigator* active = Installed<ActiveNavigator>::Find()) active->Navigator = nullptr;
}

void StatBar::OnEnable() {
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, &StatBar::OnUserDataChange);
  G::EventSystem().RegisterListener<DialogShown>(this, &StatBar::OnDialogShown);
  G::EventSystem().RegisterListener<DialogHidden>(this, &StatBar::RefreshPlusButtons);
  G::EventSystem().RegisterListener<TutorialSequenceStartEvent>(this, &StatBar::RefreshPlusButtons);
  G::EventSystem().RegisterListener<TutorialSequenceEndEvent>(this, &StatBar::RefreshPlusButtons);
  // Account changes go unheard while the bar is disabled, so the counters are read afresh; with a
  // user signed in, this also lets out any gains still held back.
  RefreshCurrentGoods();
  RefreshPlusButtons();
}

void StatBar::OnDisable() {
  G::EventSystem().UnregisterListener<UserDataChangeEvent>(this);
  G::EventSystem().UnregisterListener<DialogShown>(this);
  G::EventSystem().UnregisterListener<DialogHidden>(this);
  G::EventSystem().UnregisterListener<TutorialSequenceStartEvent>(this);
  G::EventSystem().UnregisterListener<TutorialSequenceEndEvent>(this);
}

int StatBar::AmountToShow(GoodsType type) const {
  const auto held = _heldBack.find(type);
  return AmountOwned(type) - (held == _heldBack.end() ? 0 : held->second);
}

void StatBar::Release(GoodsType type, std::optional<int> amount) {
  const auto held = _heldBack.find(type);
  if (held == _heldBack.end()) return;
  // Never takes more than is held: with 300 held, releasing 500 leaves 0 and the entry goes; with
  // 700 held, 200 stay.
  held->second -= std::min(held->second, amount.value_or(held->second));
  if (held->second == 0) _heldBack.erase(held);
}

void StatBar::RefreshCurrentGoods() {
  using enum GoodsType;
  for (const GoodsType type : {Gold, Gem, Dust, Exp}) RefreshCurrentGoods(type);
}

void StatBar::RefreshCurrentGoods(GoodsType type) {
  if (!G::HasUc()) return;
  // Experience skips Release because OnUserDataChange never holds it back. The level comes from
  // the account here, while UpdateExp works it out from the experience.
  if (type == GoodsType::Exp) return ShowLevel(G::Uc().User->Level, G::Uc().User->Exp);
  Release(type);
  ShowCount(type, AmountOwned(type));
}

void StatBar::UpdateExp(int exp) { ShowLevel(LevelOfExp(exp), exp); }

void StatBar::OnUserDataChange(const UserDataChangeEvent& event) {
  if (_showsGainsAtOnce) return RefreshCurrentGoods();
  const UserContextSnapshot& before = event.UserContextSnapshot;
  for (const auto& [type, amountBefore] : {std::pair{GoodsType::Gold, before.Gold},
                                           {GoodsType::Gem, before.GemCash + before.GemEvent},
                                           {GoodsType::Dust, before.Dust}}) {
    const int now = AmountOwned(type);
    // The account already has the new amounts. Gold going from 1000 to 1500 holds back 500 and
    // leaves the counter alone; spending 200 after that shows 1300 - 500 = 800.
    if (now > amountBefore) _heldBack[type] += now - amountBefore;
    // Spending shows at once; gains still held back stay so.
    if (now < amountBefore) ShowCount(type, AmountToShow(type));
  }
}

void StatBar::OnDialogShown(const DialogShown& event) {
  if (ContainsItem(kCoveringDialogs, event.Type)) return;
  RefreshPlusButtons();
  GetNode().SetAsLastSibling();
}

// A lesson's curtain covers the whole menu but the one control it lifts; the bar, drawn above it, would lead away.
void StatBar::RefreshPlusButtons() {
  const bool isCovered =
      G::UiManager().GetLastModalHandleForTopBar().has_value() || TutorialHelper::IsDoingPreGametutorial();
  Accessor.Gold_PlusButton->SetActive(!isCovered);
  Accessor.Gem_PlusButton->SetActive(!isCovered);
}

void StatBar::OnGoldPlusButtonClicked() { GoToShop(ShopPageArgument::kGoldTab); }

void StatBar::OnGemPlusButtonClicked() { GoToShop(ShopPageArgument::kGemTab); }

void StatBar::GoToShop(int tab) {
  if (!TutorialSequenceManager::IsAllInGameTutorialCompeted(G::Uc().User->Tutorial)) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("튜토리얼을 모두 완료하세요."));
  }
  // Dialogs close before the navigator is looked up, so they are gone even when there is no menu
  // to move.
  G::UiManager().HideAllModals();
  PageNavigator* navigator = G::ActivePageNavigator();
  if (!navigator) return;
  // With the shop already open, its tab is switched in place; otherwise the tab travels as the
  // page's argument.
  if (navigator->CurrentPageName() == ShopPageArgument::kPageName) {
    navigator->CurrentPageItem()->GetNode().GetComponentInChildren<TabController>()->SelectTab(tab);
  } else {
    navigator->GoTo(ShopPageArgument::kPageName, ShopPageArgument{tab});
  }
}

void StatBar::ShowCount(GoodsType type, int value) {
  const std::string text = Format("{0:#,##0}", value);
  if (type == GoodsType::Gold) Accessor.Gold_Text->Text = text;
  if (type == GoodsType::Gem) Accessor.Gem_Text->Text = text;
  if (type == GoodsType::Dust) Accessor.Dust_Text->Text = text;
  // A running experience count passes through here, so UpdateExp works out the level anew for each
  // value and the panel levels up on the way.
  if (type == GoodsType::Exp) UpdateExp(value);
}

void StatBar::ShowLevel(int level, int exp) {
  // If the level begins at 100 experience and the next at 250, a player with 180 reads 80 /150 and
  // the bar is filled to 80 of 150.
  const LevelProgress progress = ProgressInLevel(level, exp);
  Accessor.Level_Text->Text = Format("Lv.{0}", level);
  Accessor.Level_Progress->MaxValue = progress.BarMax();
  Accessor.Level_Progress->SetValue(progress.BarValue());
  Accessor.Level_ExpText->Text =
      progress.IsTop ? Nls::Str("최대") : Format("{0} /{1}", progress.Gained, progress.Needed);
}

}  // namespace velmor
