/*
 * Filters clicks and drives the button's looks and its badge. A click must pass the time guard,
 * then runs the engine's press and after it the action bound from code. The looks are separate:
 * `Enable` sets the image's alpha, `_looksDisabled` acts through `Affect`, and a plate changes the
 * ink before its sprite is asked for.
 */
#include "ui/widgets/buttons/custom_button.h"

#include "core/time/frame_time.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "resources/resource_manager.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr float kRepeatGuardSeconds = 0.2f;
constexpr float kDisabledAlpha = 0.4f;
// How far a corner badge's middle stands in from the button's edges.
constexpr float kCornerBadgeInset = 8;

}  // namespace

void CustomButton::Enable(bool enable) {
  Interactable = enable;
  if (auto* image = GetComponent<Image>()) image->SetAlpha(enable ? 1 : kDisabledAlpha);
}

void CustomButton::InitBadge(float offsetX, float offsetY) {
  if (!_badge) {
    _badge = &BadgeUiAccessor::Instantiate(GetNode(), {offsetX, offsetY});
    return;
  }
  // A repeated call makes no second badge: the old one is hidden and moved.
  _badge->SetActive(false);
  _badge->GetNode().SetAnchoredPosition({offsetX, offsetY});
}

void CustomButton::InitCornerBadge() {
  // A 200 by 80 button gives (100 - 8, 40 - 8), so (92, 32) from the middle.
  const Vec2 corner = GetNode().Size() / 2.0f - kCornerBadgeInset;
  InitBadge(corner.x, corner.y);
}

void CustomButton::RefreshBadge(int count, int upgradableCount) { _badge->ShowCounts(count, upgradableCount); }

AsyncHandle CustomButton::SetButtonStatusAsync(bool isEnable, Label* text) {
  return isEnable ? SetButtonEnableAsync(text) : SetButtonDisableAsync(text);
}

AsyncHandle CustomButton::SetButtonEnableAsync(Label* text) {
  if (text) Ink(*text, "plateReady");
  return LoadSkinAsync("Button_02");
}

AsyncHandle CustomButton::SetButtonDisableAsync(Label* text) {
  if (text) Ink(*text, "plateDisabled");
  return LoadSkinAsync("Button_02_Disable");
}

void CustomButton::Ink(Label& text, const std::string& color) { text.Color = G::Theme().GetColor(color); }

AsyncHandle CustomButton::LoadSkinAsync(const std::string& sprite) {
  return LoadSpriteAsync(GetNode().Require<Image>(), ResourceCategoryType::UiCommon, sprite);
}

void CustomButton::Affect(Inherited& inherited) const {
  Button::Affect(inherited);
  // Or-ed in, so a grey that is already set stays.
  inherited.Grayscale |= _looksDisabled;
}

void CustomButton::Click() {
  const float now = G::Time().RealTime();
  // After a click at 10.0 s those before 10.2 s are dropped whole. They leave the stamp alone, so
  // steady tapping still gets through.
  if (_lastClickedTime && now < *_lastClickedTime + kRepeatGuardSeconds) return;
  _lastClickedTime = now;
  Button::Click();
  // A copy, since the action may bind another.
  if (const auto action = _boundAction) action();
}

}  // namespace velmor
