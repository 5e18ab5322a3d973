// The card of a group of stages, and the row of one stage.
#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class BadgeUiAccessor;
struct CampaignGroup;

class CampaignGroupSlot : public Component {
 public:
  VELMOR_COMPONENT(CampaignGroupSlot, Component, Frame, LockFrame, Illust, RequiredTierLevelIcon, Lock, Name, State,
                   RequiredTierLevel, Badge)

  Ref<Node> Frame, LockFrame, Lock;
  Ref<Image> Illust, RequiredTierLevelIcon;
  Ref<Label> Name, State, RequiredTierLevel;
  Ref<BadgeUiAccessor> Badge;

  int CampaignGroupId = 0;

  void Set(const CampaignGroup& group);
  void SetComingSoon();
  // It goes by the highest tier that the player has ever reached.
  bool IsLocked() const;

 private:
  void OnCreate() override;
  void RefreshBadge();
};

class CampaignSlot : public Component {
 public:
  VELMOR_COMPONENT(CampaignSlot, Component, Background, Icon, Reward, Lock, Name, Desc, LockDesc, OnSlotClick)

  Ref<Image> Background, Icon, Reward;
  Ref<Node> Lock;
  Ref<Label> Name, Desc, LockDesc;

  int CampaignGroupId = 0;
  int CampaignId = 0;

  void Set(int campaignGroupId, int campaignId);

 private:
  bool IsLocked() const;
  void OnSlotClick();
  Task ProcessRequestBattle();
};

}  // namespace velmor
