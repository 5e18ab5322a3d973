// The row of chests along the bottom of the home page. A slot keeps no state of its own: every frame it looks at the
// model and the clock, and changes its look when they have moved on.
#pragma once

#include "core/time/date_time.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "model/chest_open_result.h"
#include "net/requests/operation.h"

namespace velmor {

class Slider;
struct UserChest;

class ChestSlot : public Component {
 public:
  VELMOR_COMPONENT(ChestSlot, Component, Frame, Icon, Glow, Tap, Text, RemainTimeText, GainButton, OnChestButtonClicked,
                   OnGainButtonClicked)

  Ref<Image> Frame, Icon;
  Ref<Node> Glow, Tap, GainButton;
  Ref<Label> Text, RemainTimeText;

 protected:
  struct Look {
    std::string Frame;
    // Empty for none.
    std::string Icon;
    std::string Text;
    bool IsOpenable = false;
    bool HasTime = false;
  };

  void OnStart() override;
  void Show(const Look& look);
  // The slot's own little hand, which gives way while the tutorial's finger points at the slot.
  void ShowTap(bool isShown) { _isTapWanted = isShown; }
  void ShowTimeUntil(DateTime time);
  // Presents the chest once it is open. A second tap meanwhile is ignored.
  void Open(const std::function<Operation<ChestOpenResult>()>& request);

 private:
  virtual void OnChestButtonClicked() = 0;
  // For developers.
  virtual void OnGainButtonClicked() = 0;
  void OnAfterFrame() override;

  Task _opening;
  bool _isTapWanted = false;
};

// Holds a chest won in battle: locked, then counting down, then ready.
class NormalChestSlot : public ChestSlot {
 public:
  VELMOR_COMPONENT(NormalChestSlot, ChestSlot, OpenPrice, OpenPrice_Text)

  Ref<Node> OpenPrice;
  Ref<Label> OpenPrice_Text;

  // The key of its chest among the player's, from 1.
  int SlotId = 0;

 private:
  enum class Layout { None, Empty, Locked, OtherChestInProgress, InProgress, Openable };

  void OnFrame() override;
  void OnChestButtonClicked() override;
  void OnGainButtonClicked() override;
  const UserChest* Chest() const;
  Layout CurrentLayout() const;
  void UpdateLayout(Layout layout);

  Layout _currentLayout = Layout::None;
  int _shownChestId = 0;
};

// Fills by itself with time, up to two chests.
class FreeChestSlot : public ChestSlot {
 private:
  void OnFrame() override;
  void OnChestButtonClicked() override;
  void OnGainButtonClicked() override;

  int _prevFreeChestCount = -1;
};

// Fills with the points won in battles, and rests after it has been opened.
class HonorChestSlot : public ChestSlot {
 public:
  VELMOR_COMPONENT(HonorChestSlot, ChestSlot, Progress, Progress_CountText, Progress_CountMaxText)

  Ref<Slider> Progress;
  Ref<Label> Progress_CountText, Progress_CountMaxText;

 private:
  enum class Layout { None, Waiting, Stackable, Openable };

  void OnFrame() override;
  void OnChestButtonClicked() override;
  void OnGainButtonClicked() override;
  void UpdateLayout(Layout layout);

  Layout _currentLayout = Layout::None;
};

// Whether this is the chest that the menu's tutorial is about.
bool IsTutorialChest(const UserChest& chest);
// Whether the player has such a chest in that state, such as `&UserChest::IsInProgress`.
bool HasTutorialChest(bool (UserChest::*isInState)() const);

}  // namespace velmor
