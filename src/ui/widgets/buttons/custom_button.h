// The button of every screen: each `Button` that a template names is one of these. On top of the engine's press and
// sound it ignores a second click within a fifth of a second, can be bound from code, and can carry a count badge.
#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/controls/button.h"
#include "resources/async_handle.h"

namespace velmor {

class BadgeUiAccessor;
class Label;

class CustomButton : public Button {
 public:
  // Replaces what was bound before, so a reused slot never runs two handlers. What the template wired stays.
  //   button.BindOnClick(this, &MailboxDialog::Claim, postId);
  template <class Owner, class Handler, class... Values>
  void BindOnClick(Owner* owner, Handler handler, Values... values) {
    BindOnClick([call = WeakCallback(owner, std::move(handler)), values...] { call(values...); });
  }
  void BindOnClick(std::function<void()> action) { _boundAction = std::move(action); }

  // Makes it usable or not, and dims it when it is not.
  void Enable(bool enable);
  // Greys it or not while it still takes clicks, for a button that explains why it cannot do its job.
  void SetButtonStatus(bool isEnable) { _looksDisabled = !isEnable; }

  // The two skins of the button's own image: the gold plate with a dark brown `text`, or the grey plate with a dark
  // grey one. Either way it still takes clicks. The handle completes once the plate is in place.
  AsyncHandle SetButtonStatusAsync(bool isEnable, Label* text = nullptr);
  AsyncHandle SetButtonEnableAsync(Label* text = nullptr);
  AsyncHandle SetButtonDisableAsync(Label* text = nullptr);

  // Makes the badge, hidden, that far from the button's middle.
  void InitBadge(float offsetX, float offsetY);
  // The same in the top right corner, clear of a label that fills the width.
  void InitCornerBadge();
  // Red with the first count, or else green with the second. Throws before `InitBadge`.
  void RefreshBadge(int count, int upgradableCount = 0);

  bool HasAction() const override { return _boundAction || Button::HasAction(); }
  void Affect(Inherited& inherited) const override;

 protected:
  void Click() override;
  // Puts a plate of "UiCommon" into the button's own image.
  AsyncHandle LoadSkinAsync(const std::string& sprite);
  // Gives `text` the ink of a plate, a colour of the theme. A dark ink needs no outline: the template leaves it out.
  static void Ink(Label& text, const std::string& color);

 private:
  std::function<void()> _boundAction;
  std::optional<float> _lastClickedTime;
  Ref<BadgeUiAccessor> _badge;
  bool _looksDisabled = false;
};

}  // namespace velmor
