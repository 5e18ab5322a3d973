// How the menu's tutorial and the screens that it guides talk without knowing each other. The tutorial names a control,
// and whichever active screen holds it answers with its node; lifting, pointing and putting back are `MenuGuide`'s
// work.
#pragma once

#include <functional>

#include "core/events/event_system.h"
#include "data/enums/user_tutorial.h"
#include "data/goods/goods.h"
#include "engine/scene/component.h"

namespace velmor {

// `ChampionCard` is the first card in the deck page's list that the player owns, the two slots are the deck's first of
// their kind, `UnlockChestButton` is the chest dialog's "Start unlocking", and `UpgradeGain` what the last line of an
// upgrade's result gains.
VELMOR_ENUM(TutorialControl, int, None, TutorialChest, DeckMenu, BattleStartMenu, BackButton, ChampionTab, SpellTab,
            ChampionCard, ChampionSlot, SpellSlot, UpgradeCardMenu, UseCardMenu, UpgradeButton, CloseDialogButton,
            UnlockChestButton, UpgradeGain);

struct TutorialFindControlEvent {
  TutorialControl Control;
  Node*& Found;
};

// Stops the current sequence and starts that one.
struct TutorialStartEvent {
  UserTutorial TutorialType;
};
struct TutorialStopEvent {};
// A lesson has begun; one has ended, however it ended.
struct TutorialSequenceStartEvent {};
struct TutorialSequenceEndEvent {};
// Something has happened that may let a sequence start, such as a chest becoming ready.
struct TutorialCheckExistStartableEvent {};

// The chest being opened shows the text beside the first card of that kind that came out of it.
struct TutorialShowOpenChestTextEvent {
  GoodsType GoodsType{};
  int TextId = 0;
  Vec2 Offset{};
};
struct TutorialHideOpenChestTextEvent {};

// For a control that has to be looked for. The offer is one of the owner's listeners, and is withdrawn with them.
void OfferToTutorial(Component& owner, TutorialControl control, std::function<Node*()> find);

// For a control that is always the same node: `with="GuideTarget" control="DeckMenu"`.
class GuideTarget : public Component {
 public:
  VELMOR_COMPONENT(GuideTarget, Component, Control)

  TutorialControl Control{};

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Null when no active screen has it.
Node* FindTutorialControl(TutorialControl control);

}  // namespace velmor
