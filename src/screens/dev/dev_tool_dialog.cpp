/*
 * Drives the developer dialog between three places: the controls, the DevContext that holds the
 * match and map choices, and the application config. OnShow copies the stored values into the
 * controls. The rating field and the two match toggles are written back together in OnHide, while
 * the map, frame rate and log viewer take effect as they change. Grants go out as DevTaskProcessor
 * requests once MayGrant agrees.
 */
#include "screens/dev/dev_tool_dialog.h"

#include <algorithm>
#include <charconv>

#include "app/developer/log_viewer.h"
#include "core/events/signal.h"
#include "core/log.h"
#include "data/rows/chest.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/offline_helper.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr int16_t kLowestTargetTierRating = 250;

// Offline, or an account with any permission above a player's.
bool MayGrant() { return G::OfflineMode() || G::Uc().User->Permission != UserPermission::Normal; }

void Grant(Goods goods) {
  if (MayGrant()) DevTaskProcessor::ProcessDevGainGoods(goods);
}

}  // namespace

std::vector<std::string> SkippableTutorialNames(UserTutorial progress) {
  std::vector<UserTutorial> steps = EnumValues<UserTutorial>();
  // The cast to unsigned matters for a value with the top bit set: as a signed number it would
  // sort first, not last.
  std::ranges::stable_sort(steps, std::less{}, [](UserTutorial step) { return static_cast<uint32_t>(step); });
  std::vector<std::string> names;
  for (const UserTutorial step : steps) {
    if (!IsTutorialCompleted(progress, step)) names.push_back(EnumName(step));
  }
  return names;
}

int16_t ReadTargetTierRating(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "300" gives 300 while "12x" counts as 0 and is raised to
  // 250. "40000" is cut to 32767, but a number too large for an int is a parse error and also ends
  // at 250.
  if (error != std::errc{} || end != text.data() + text.size()) value = 0;
  return static_cast<int16_t>(std::clamp<int>(value, kLowestTargetTierRating, INT16_MAX));
}

void DevToolDialog::OnShow(const std::any&) {
  DevContext& dev = G::DevContext();
  const auto& maps = MapSelection->Options();
  const auto chosen = std::ranges::find(maps, dev.MapName);
  // A stored map that the dropdown does not offer is forgotten, so that the context agrees with
  // the first option selected below.
  if (chosen == maps.end() || dev.MapName.empty()) dev.MapName.clear();
  MapSelection->SetValue(chosen == maps.end() ? 0 : static_cast<int>(chosen - maps.begin()));
  RebuildSkipTutorialList();

  const ApplicationConfig& config = G::Config();
  LogViewerToggle->GetNode().SetActive(LogViewer::IsInBuild());
  LogViewerToggle->SetIsOn(config.LogViewer);
  FrameSlider->SetValue(static_cast<float>(config.FrameRate));
  IsPvpDevUser->SetIsOn(dev.IsPvpDevUser);
  IsAllowAllRatingRange->SetIsOn(dev.IsAllowAllRatingRange);
  TargetTierRating_InputField->SetText(std::to_string(dev.PvpMatchingTargetTierRating));
}

void DevToolDialog::OnHide() {
  DevContext& dev = G::DevContext();
  // The three fields are set before SavePvpDevUserInfo is called. An edited rating therefore stays
  // in the text field until the dialog hides.
  dev.PvpMatchingTargetTierRating = ReadTargetTierRating(TargetTierRating_InputField->Text());
  dev.IsPvpDevUser = IsPvpDevUser->IsOn();
  dev.IsAllowAllRatingRange = IsAllowAllRatingRange->IsOn();
  dev.SavePvpDevUserInfo();
  UiDialogHelper::ShowMainSceneDialogs();
}

// The gold button brings gems as well.
void DevToolDialog::OnGoldPlusButtonClick() {
  if (!MayGrant()) return;
  Grant(Goods::Gold(10000));
  Grant(Goods::Gem(100000));
}

void DevToolDialog::OnGemPlusButtonClick() { Grant(Goods::Gem(10000)); }

void DevToolDialog::OnDustPlusButtonClick() { Grant(Goods::Dust(10000)); }

void DevToolDialog::OnExpPlusButtonClick() { Grant(Goods::Exp(1000)); }

void DevToolDialog::OnRatingPlusButtonClick() {
  // This request and the one for all items do not pass through Grant, so each handler checks the
  // permission itself.
  if (MayGrant()) DevTaskProcessor::ProcessDevIncreaseRating(250);
}

void DevToolDialog::OnGainAllItemsButtonClick() {
  if (MayGrant()) DevTaskProcessor::ProcessDevGainAllItems();
}

void DevToolDialog::RebuildSkipTutorialList() {
  std::vector<std::string> names = SkippableTutorialNames(G::Uc().User->Tutorial);
  const auto all = std::ranges::find(names, EnumName(UserTutorial::TutorialAll));
  // The index is worked out before the names are moved into the dropdown, which leaves the local
  // list unusable. The whole tutorial is preselected when it is still open; otherwise the first
  // entry is.
  const int selected = all != names.end() && all != names.begin() ? static_cast<int>(all - names.begin()) : 0;
  SkipTutorialButton->Enable(!names.empty());
  SkipTutorialSelection->SetOptions(std::move(names));
  SkipTutorialSelection->SetValue(selected);
}

void DevToolDialog::OnSkipTutorialButtonClick() {
  const auto& names = SkipTutorialSelection->Options();
  // With no options left, at() below would throw.
  if (names.empty()) return;
  const std::string& name = names.at(SkipTutorialSelection->Value());
  const auto step = ParseEnum<UserTutorial>(name);
  if (!step) {
    kLog.GameErrorFormat("OnDevTutorialSkipButtonClick", "OnDevTutorialSkipButtonClick exception",
                         "{0} is not defined!", name);
    return;
  }
  // The list is rebuilt in the task's callback rather than here, because it is derived from the
  // user's tutorial progress.
  DevTaskProcessor::ProcessDevSkipTutorial(*step, WeakCallback(this, &DevToolDialog::RebuildSkipTutorialList));
}

void DevToolDialog::OnMapSelectionValueChanged() {
  const std::string& caption = MapSelection->Options().at(MapSelection->Value());
  // The caption kNoMapOption is a prompt and not a map, so it is never stored as the map's name.
  G::DevContext().MapName = caption == kNoMapOption ? "" : caption;
}

// Locally, even online: the chest only has to be seen opening.
void DevToolDialog::OnTestButtonClicked() {
  // An empty table has no first row to take the id from.
  if (Chest::Table().Count() == 0) return;
  const ChestOpenResult result = UserExtensions::GainChest(G::Uc(), Chest::Table().begin()->Id);
  // The chest changes the local user data in both modes, but that data is written out here only
  // when playing offline.
  if (G::OfflineMode()) OfflineHelper::SaveUserData();
  OfflineHelper::SendTrackerEvent();
  G::UiManager().ShowModal("OpenChestDialog", OpenChestDialogArgument{result}, Constant::Sound::PopupNormal);
}

void DevToolDialog::OnFrameValueChanged(float value) {
  // The slider's fraction is dropped: 59.9 becomes 59.
  G::Config().FrameRate = static_cast<int>(value);
  G::Config().ApplyFrame();
}

void DevToolDialog::OnLogViewerValueChanged(bool isOn) {
  // A toggle that already matches the config, as after OnShow sets it, does not apply the log
  // viewer again.
  if (G::Config().LogViewer == isOn) return;
  G::Config().LogViewer = isOn;
  G::Config().ApplyLogViewer();
}

}  // namespace velmor
