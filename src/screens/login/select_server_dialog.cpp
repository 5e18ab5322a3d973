/*
 * Fills the server list when the dialog opens and closes it with the chosen name. The selection is
 * remembered as a position in that list, not as a name, and the buttons that close the dialog all
 * go through Choose, which stores it.
 */
#include "screens/login/select_server_dialog.h"

#include "app/developer/log_viewer.h"
#include "core/locale/nls.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/system/preferences.h"
#include "net/config/build_setting.h"
#include "net/config/net_settings.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr std::string_view kServerValueKey = "ServerValue";

std::vector<std::string> ServerNames() {
  if (!BuildSetting::IsDevTarget()) return {BuildSetting::Target()};
  // The offline entry comes first, so position 0 is offline and position 1 the first profile.
  // Reordering the profiles changes what a stored position means.
  std::vector<std::string> names{BuildSetting::kOfflineServerName};
  for (const NetSettings::Profile& profile : G::NetSettings().Profiles) names.push_back(profile.Name);
  return names;
}

}  // namespace

void SelectServerDialog::OnShow(const std::any&) {
  ServerSelection->SetOptions(ServerNames());
  ServerSelection->SetValue(G::Preferences().GetInt(kServerValueKey));
  LogViewerToggle->GetNode().SetActive(LogViewer::IsInBuild());
  LogViewerToggle->SetIsOn(G::Config().LogViewer);
}

void SelectServerDialog::OnClearPlayerPrefsButtonClicked() {
  // This forgets the stored server position too, until Choose writes the current one back.
  G::Preferences().DeleteAll();
  G::Preferences().Save();
}

void SelectServerDialog::OnDevLoginButtonClick() {
  G::UiManager().ShowSimpleMessageBox(Nls::Str("에디터 모드에서만 이용 가능합니다."));
}

void SelectServerDialog::OnLogViewerValueChanged(bool isOn) {
  // Setting the toggle to the stored value as the dialog opens therefore applies nothing again.
  if (G::Config().LogViewer == isOn) return;
  G::Config().LogViewer = isOn;
  G::Config().ApplyLogViewer();
}

void SelectServerDialog::Choose(Result result) {
  G::Preferences().SetInt(kServerValueKey, ServerSelection->Value());
  result.ServerName = ServerSelection->Options().at(ServerSelection->Value());
  Hide(std::move(result));
}

}  // namespace velmor
