/*
 * Shows the player's settings, writes changes to the shared configuration as they are made, and
 * saves that when the dialog hides. ProcessPrepareShow fills the texts, links and platform
 * buttons, then OnShow sets the toggles and binds their handlers. Name, country, language and
 * account linking are handed to other dialogs or helpers. The country is redrawn when a user data
 * event arrives, while the name comes back as the result of its dialog.
 */
#include "screens/options/setting_dialog.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rows/localization_info.h"
#include "engine/canvas/graphics/label.h"
#include "engine/system/device.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/config/net_settings.h"
#include "net/requests/families/basic_task_processor.h"
#include "platform/accounts/platform_helper.h"
#include "platform/platform_settings.h"
#include "resources/constants.h"
#include "resources/settings/application_config.h"
#include "screens/main/training.h"
#include "screens/options/settings_events.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/widgets/buttons/custom_toggle_group.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

// A toggle's first button is "on".
int IndexOf(bool isOn) { return isOn ? 0 : 1; }

// Joins the two parts as they are, so the path has to bring its own leading slash.
void OpenPage(const std::string& site, std::string_view path) { G::Device().OpenLink(site + std::string(path)); }

}  // namespace

Task SettingDialog::ProcessPrepareShow(std::any) {
  Accessor.Nickname_Value->Text = G::Uc().User->Name.value_or("");
  const LocalizationInfo* language = LocalizationInfo::GetLocalizationInfo(G::Config().LanguageCode);
  // A language without a row leaves the field empty.
  Accessor.Language_Value->Text = language ? language->Name : std::string();
  ShowCountry();

  const OsType os = G::PlatformSettings().Os;
  Accessor.GooglePlay->SetActive(os == OsType::Android);
  Accessor.GameCenter->SetActive(os == OsType::IOS);
  const NetSettings& sites = G::NetSettings();
  // Without an address the links would lead nowhere, so their entries are hidden.
  Accessor.Blog->SetActive(!sites.SiteUrl.empty());
  for (const Ref<Node>& page : {Accessor.Credits, Accessor.Privacy, Accessor.Terms}) {
    page->SetActive(!sites.ResourceUrl.empty());
  }

  AsyncGroupHandle buttons;
  for (const ServicePlatformKind kind :
       {ServicePlatformKind::Facebook, ServicePlatformKind::GooglePlay, ServicePlatformKind::GameCenter}) {
    // Covers all three platforms, including those whose entry was hidden above for this system.
    buttons.Add(SetPlatformUiAsycn(kind, PlatformHelper::GetPlatformConnectionState(kind)));
  }
  // Waits for the looks of all the buttons together before the preparation counts as done.
  co_await buttons;
}

void SettingDialog::OnShow(const std::any&) {
  struct Choice {
    Ref<CustomToggleGroup> Toggle;
    int Index;
    void (SettingDialog::*Handler)(int);
  };
  const ApplicationConfig& config = G::Config();
  const Choice choices[] = {
      {Accessor.Bgm_Toggle, IndexOf(config.Bgm), &SettingDialog::OnBgmValueChanged},
      {Accessor.Sfx_Toggle, IndexOf(config.Sfx), &SettingDialog::OnSfxValueChanged},
      {Accessor.QualitySetting_Toggle, config.QualityLevel == QualityLevel::High ? 1 : 0,
       &SettingDialog::OnQualityValueChanged},
      {Accessor.CameraMotion_Toggle, static_cast<int>(config.CameraMotion), &SettingDialog::OnCameraMotionValueChanged},
      {Accessor.TwoTab_Toggle, IndexOf(config.TwoTab), &SettingDialog::OnTwoTabValueChanged},
      {Accessor.ChatFilter_Toggle, IndexOf(config.ChatFilter), &SettingDialog::OnChatFilterValueChanged},
      {Accessor.EmotionFilter_Toggle, IndexOf(config.EmotionFilter), &SettingDialog::OnEmotionFilterValueChanged},
  };
  // Selected before the handlers are bound, so that showing the settings changes none.
  for (const Choice& choice : choices) {
    // Drops the handler left from an earlier showing; otherwise the selection below would call it,
    // and binding again would add it twice.
    choice.Toggle->OnValueChanged.Remove(this);
    choice.Toggle->SelectButton(choice.Index);
    choice.Toggle->OnValueChanged.Add(this, choice.Handler);
  }
}

// The toggle handlers change the configuration only in memory, so this is where the choices are
// written out.
void SettingDialog::OnHide() { G::Config().Save(); }

void SettingDialog::OnEnable() {
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, &SettingDialog::OnUserDataChange);
}

void SettingDialog::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void SettingDialog::OnBgmValueChanged(int index) {
  ApplicationConfig& config = G::Config();
  // Index 0 is "on". Choosing the value already set stops here and does not apply the audio again.
  if (config.Bgm == (index == 0)) return;
  config.Bgm = index == 0;
  config.ApplyAudio();
}

void SettingDialog::OnSfxValueChanged(int index) {
  ApplicationConfig& config = G::Config();
  if (config.Sfx == (index == 0)) return;
  config.Sfx = index == 0;
  config.ApplyAudio();
}

void SettingDialog::OnQualityValueChanged(int index) {
  ApplicationConfig& config = G::Config();
  // The buttons run the other way from the on/off toggles: index 0 is Low and index 1 is High,
  // matching the index that OnShow selects.
  const QualityLevel level = index != 0 ? QualityLevel::High : QualityLevel::Low;
  if (config.QualityLevel == level) return;
  config.QualityLevel = level;
  config.ApplyQuality();
}

void SettingDialog::OnCameraMotionValueChanged(int index) {
  // The index is cast straight to the enum, so the order of the buttons must follow the enum's
  // values.
  G::Config().CameraMotion = static_cast<CameraMotionConfigType>(index);
}

void SettingDialog::OnTwoTabValueChanged(int index) { G::Config().TwoTab = index == 0; }

void SettingDialog::OnChatFilterValueChanged(int index) {
  G::Config().ChatFilter = index == 0;
  // Announced after the new value is stored, so a listener that reads the configuration sees it.
  G::EventSystem().Trigger(GuildChatFilterValueChangeEvent{});
}

void SettingDialog::OnEmotionFilterValueChanged(int index) { G::Config().EmotionFilter = index == 0; }

void SettingDialog::OnLanguageButtonClick() {
  G::UiManager().ShowModal("SelectLanguageDialog", {}, Constant::Sound::PopupNormal);
}

void SettingDialog::OnCountryButtonClick() {
  G::UiManager()
      .ShowModal("SelectLocaleDialog", {}, Constant::Sound::PopupNormal)
      .Hidden([](const UiDialogHandle& chooser) {
        // A chooser that was cancelled has no result, and then nothing is sent. The label is not
        // touched here; it is redrawn by ShowCountry when the user data changes.
        if (const auto code = chooser.Result<LocaleCode>()) BasicTaskProcessor::ProcessChangeLocale(*code);
      });
}

void SettingDialog::OnNicknameChangeButtonClick() {
  if (!HasFinishedTraining()) return G::UiManager().ShowSimpleMessageBox(Nls::Str("튜토리얼을 모두 완료하세요."));
  G::UiManager()
      .ShowModal("ChangeUserNameDialog", {}, Constant::Sound::PopupNormal)
      .Hidden(this, [this](const UiDialogHandle& dialog) {
        // Set from the dialog's result because OnUserDataChange redraws only the country. Without
        // a result the old name stays.
        if (const auto name = dialog.Result<std::string>()) Accessor.Nickname_Value->Text = *name;
      });
}

void SettingDialog::OnBlogButtonClicked() { OpenPage(G::NetSettings().SiteUrl, "/blog"); }

void SettingDialog::OnCreditsButtonClicked() { OpenPage(G::NetSettings().ResourceUrl, "/res/vlm/1/Credits.html"); }

void SettingDialog::OnPrivacyButtonClicked() {
  OpenPage(G::NetSettings().ResourceUrl, "/res/vlm/1/PrivacyPolicy.html");
}

void SettingDialog::OnTermsButtonClicked() { OpenPage(G::NetSettings().ResourceUrl, "/res/vlm/1/TermsofService.html"); }

void SettingDialog::LinkOrUnlink(AuthType type) {
  // Only the account type is passed, so whether to link or unlink is settled in the helper and not
  // by this dialog.
  PlatformHelper::HelpToLoginServicePlatform(type, WeakCallback(this, &SettingDialog::OnConnectionStateChanged));
}

// Sets the text and whether the button can be pressed at once, and returns the handle of the look
// so that the caller can wait for it. A kind other than Facebook or GooglePlay falls to the
// GameCenter button.
AsyncHandle SettingDialog::SetPlatformUiAsycn(ServicePlatformKind platform, ConnectionState connectionState) {
  PlateButton* button = platform == ServicePlatformKind::Facebook     ? Accessor.Facebook_Button.Get()
                        : platform == ServicePlatformKind::GooglePlay ? Accessor.GooglePlay_Button.Get()
                                                                      : Accessor.GameCenter_Button.Get();
  button->Text->Text = Nls::Str(connectionState);
  button->Interactable = connectionState != ConnectionState::NotSupported;
  switch (connectionState) {
    case ConnectionState::Disconnected:
      return button->SetLook(PlateLook::Ready);
    case ConnectionState::Connected:
      return button->SetLook(PlateLook::Done);
    case ConnectionState::NotSupported:
      return button->SetLook(PlateLook::Unsupported);
    case ConnectionState::None:
      // No look belongs to this state, so the button keeps the one it has and the caller gets a
      // handle that is already complete.
      break;
  }
  return AsyncHandle().Complete();
}

void SettingDialog::OnUserDataChange(const UserDataChangeEvent&) { ShowCountry(); }

void SettingDialog::ShowCountry() {
  const LocaleCode locale = G::Uc().User->LocaleCode;
  Accessor.Country_Value->Text = CountryName(locale);
  // Not waited for, so the country's name may appear before its flag.
  LoadFlagAsync(*Accessor.Country_Flag, locale);
}

}  // namespace velmor
