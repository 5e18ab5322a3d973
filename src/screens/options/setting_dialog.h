// The player's settings on this device, with the account's name, language and country, the links to social
// platforms and a few web pages. The device settings are kept when the dialog closes; the name and the country are
// the server's, and change by request.
#pragma once

#include "platform/accounts/account_types.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

// Forward declarations are enough because this header holds the widgets only through Ref and takes
// the event by reference; code that reaches into them has to include their own headers.
class CustomToggleGroup;
class Label;
class PlateButton;
struct UserDataChangeEvent;

// Each member is named a second time in the VELMOR_ACCESSOR list, so adding, renaming or removing
// one means changing both places.
struct SettingDialogAccessor {
  Ref<CustomToggleGroup> Bgm_Toggle, Sfx_Toggle, QualitySetting_Toggle, CameraMotion_Toggle, TwoTab_Toggle,
      ChatFilter_Toggle, EmotionFilter_Toggle;
  Ref<Label> Nickname_Value, Language_Value, Country_Value;
  Ref<Image> Country_Flag;
  Ref<Node> Facebook, GooglePlay, GameCenter;
  Ref<PlateButton> Facebook_Button, GooglePlay_Button, GameCenter_Button;
  Ref<Node> Blog, Credits, Privacy, Terms;
  VELMOR_ACCESSOR(SettingDialogAccessor, Bgm_Toggle, Sfx_Toggle, QualitySetting_Toggle, CameraMotion_Toggle,
                  TwoTab_Toggle, ChatFilter_Toggle, EmotionFilter_Toggle, Nickname_Value, Language_Value, Country_Value,
                  Country_Flag, Facebook, GooglePlay, GameCenter, Facebook_Button, GooglePlay_Button, GameCenter_Button,
                  Blog, Credits, Privacy, Terms)
};

class SettingDialog : public UiDialog {
 public:
  // Lists the buttons' handlers by name beside the accessor; the toggles' value handlers are left
  // out of the list.
  VELMOR_COMPONENT(SettingDialog, UiDialog, Accessor, OnLanguageButtonClick, OnCountryButtonClick,
                   OnNicknameChangeButtonClick, OnFacebookButtonClicked, OnGooglePlayButtonClicked,
                   OnGameCenterButtonClicked, OnBlogButtonClicked, OnCreditsButtonClicked, OnPrivacyButtonClicked,
                   OnTermsButtonClicked)

  SettingDialogAccessor Accessor;

 private:
  // The argument comes by value because a task may suspend, and a reference could dangle by the
  // time it goes on.
  Task ProcessPrepareShow(std::any param) override;
  void OnShow(const std::any& param) override;
  void OnHide() override;
  void OnEnable() override;
  void OnDisable() override;

  // The value handlers take an index rather than a bool, one handler for each toggle group in the
  // accessor.
  void OnBgmValueChanged(int index);
  void OnSfxValueChanged(int index);
  void OnQualityValueChanged(int index);
  void OnCameraMotionValueChanged(int index);
  void OnTwoTabValueChanged(int index);
  void OnChatFilterValueChanged(int index);
  void OnEmotionFilterValueChanged(int index);

  void OnLanguageButtonClick();
  void OnCountryButtonClick();
  void OnNicknameChangeButtonClick();
  // The three platform buttons differ only in the AuthType they pass, so linking and unlinking
  // share one path.
  void OnFacebookButtonClicked() { LinkOrUnlink(AuthType::Facebook); }
  void OnGooglePlayButtonClicked() { LinkOrUnlink(AuthType::Google); }
  void OnGameCenterButtonClicked() { LinkOrUnlink(AuthType::GameCenter); }
  void OnBlogButtonClicked();
  void OnCreditsButtonClicked();
  void OnPrivacyButtonClicked();
  void OnTermsButtonClicked();

  void LinkOrUnlink(AuthType type);
  AsyncHandle SetPlatformUiAsycn(ServicePlatformKind platform, ConnectionState connectionState);
  // Drops the handle that SetPlatformUiAsycn returns, as nothing here waits for the update to
  // finish. The platform comes as a ServicePlatformKind, not as the AuthType that the buttons use.
  void OnConnectionStateChanged(ServicePlatformKind platform, ConnectionState state) {
    SetPlatformUiAsycn(platform, state);
  }
  void OnUserDataChange(const UserDataChangeEvent& event);
  void ShowCountry();
};

}  // namespace velmor
