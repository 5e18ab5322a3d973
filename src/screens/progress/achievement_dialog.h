// The player's achievements, one row each in the table's order, with the claimed ones after the others at the first
// opening. A row shows its progress, its first two rewards and a button that claims it; a claim flies the rewards to
// the goods bar and turns the row into the next achievement of its chain.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/goods/goods.h"
#include "protocol/messages/user.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Image;
class Label;
class PlateButton;
class ScrollView;
class Slider;

struct AchievementSlotAccessor {
  Ref<Label> Title, Description, Progress_Text, Progress_GoalText;
  Ref<Image> Icon;
  Ref<Slider> Progress;
  Ref<Node> Reward1st, Reward2nd, Curtain;
  Ref<Image> Reward1st_Icon, Reward2nd_Icon;
  Ref<Label> Reward1st_ValueText, Reward2nd_ValueText;
  Ref<PlateButton> TakeButton;
  Ref<Label> TakeButton_Text;
  VELMOR_ACCESSOR(AchievementSlotAccessor, Title, Description, Progress_Text, Progress_GoalText, Icon, Progress,
                  Reward1st, Reward2nd, Curtain, Reward1st_Icon, Reward2nd_Icon, Reward1st_ValueText,
                  Reward2nd_ValueText, TakeButton, TakeButton_Text)
};

class AchievementSlot : public Component {
 public:
  VELMOR_COMPONENT(AchievementSlot, Component, Accessor, OnTakeButtonClick)

  AchievementSlotAccessor Accessor;

  int AchievementId() const { return _achievementId; }
  AsyncGroupHandle SetAsync(int achievementId);
  // Completes when the icon has loaded.
  AsyncGroupHandle UpdateAsync();

 private:
  void ShowReward(int index, Goods reward);
  void OnTakeButtonClick();
  Task ProcessClaim();
  void OnClaimAchievementCompleted(const PrClaimAchievement& claimed);
  // Where a gain of that type starts: the first reward whose picture shows that type, or else the row.
  Vec3 OriginOf(GoodsType shown) const;

  int _achievementId = 0;
  // What each reward's picture shows: an icon already owned shows its dust.
  std::array<GoodsType, 2> _shownTypes{};
  bool _isClaiming = false;
};

class AchievementDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(AchievementDialog, UiDialog, ScrollRect, AchievementSlots, Empty)

  Ref<ScrollView> ScrollRect;
  Ref<Node> AchievementSlots, Empty;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnFrame() override;

  std::vector<Ref<AchievementSlot>> _slotInstances;
};

}  // namespace velmor
