#include <gmock/gmock.h>

#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "core/time/frame_time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/monkey.h"
#include "ui/dialogs/arguments/chest.h"
#include "ui/guide/menu_guide.h"
#include "ui/widgets/buttons/touch_behaviours.h"

namespace velmor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A chest that is ready to open.
constexpr int kWoodenChest = 10010101;

class MonkeyTest : public GameTest {
 protected:
  // Behind a lesson's curtain, which leaves the goods bar over it and a screen that ignores the back key.
  MenuGuide& DrawCurtain() {
    MenuGuide& guide = *TutorialHelper::Guide();
    guide.IsDoingPreGametutorial = true;
    guide.ShowCurtain();
    Step();
    return guide;
  }

  // Takes the pointer on the whole screen, under whatever else the canvas holds.
  static void CoverUnder(Node& canvas) {
    Node& cover = Node::Create("Cover", &canvas);
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetSizeDelta({0, 0});
    cover.AddComponent<InputBlocker>();
    cover.SetAsFirstSibling();
  }
};

TEST_F(MonkeyTest, TheGoodsBarAloneIsNothingToTouch) {
  StartOffline();
  EXPECT_TRUE(CanTouchAnything(*this));
  MenuGuide& guide = DrawCurtain();
  EXPECT_TRUE(CanReach("StatBar/Level/Progress"));
  EXPECT_FALSE(CanTouchAnything(*this));

  Node& campaign = Get("CampaignButton");
  guide.MoveUiAboveCurtain(campaign);
  Step();
  EXPECT_TRUE(CanTouchAnything(*this));
  campaign.Require<Button>().Interactable = false;
  EXPECT_FALSE(CanTouchAnything(*this));
  campaign.Require<Button>().Interactable = true;
  // The lifted button goes below the window with its page.
  Get("Pages").SetAnchoredPosition({0, -720});
  Step();
  EXPECT_FALSE(CanTouchAnything(*this));
}

TEST_F(MonkeyTest, FailsAfterAMinuteWithNothingToTouch) {
  StartOffline();
  DrawCurtain();
  const float start = G::Time().RealTime();
  EXPECT_THAT([&] { Monkey(*this, 1).Play(90 * 60); },
              testing::ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("Nothing can be touched"), HasSubstr("GoBackButton [covered control]"),
                        HasSubstr("StatBar/Gold/PlusButton [goods bar control]"), Not(HasSubstr(" [control]")),
                        HasSubstr("The last moves:\n"))));
  EXPECT_NEAR(G::Time().RealTime() - start, 60, 1);
}

// With its buttons gone below the window, a dialog leaves only its backdrop, which is something to touch only if the
// touch closes the dialog.
TEST_F(MonkeyTest, ABackdropCountsOnlyWhenItClosesItsDialog) {
  StartOffline({.Edit = [](TrackableUserContext& uc) {
    uc.Chests.Set(1, {.ChestId = kWoodenChest, .OpenableTime = Clock::ServiceMinTime()});
  }});
  const struct {
    std::string Dialog;
    std::any Argument;
    bool Closes;
  } cases[] = {{"SettingDialog", {}, false}, {"ChestOpenDialog", ChestOpenDialogArgument{G::Uc().Chests[1], 1}, true}};
  for (const auto& [name, argument, closes] : cases) {
    SCOPED_TRACE(name);
    const UiDialogHandle dialog = Open(name, argument);
    Get(name + "/Contents").SetAnchoredPosition({0, -1000});
    Step();
    EXPECT_EQ(CanTouchAnything(*this), closes);
    const std::string backdrop = Get(name + "/Background").Path();
    EXPECT_THAT(DescribeScreen(), HasSubstr(fmt::format("{} [{}]", backdrop, closes ? "control" : "inert control")));

    Tap(backdrop);
    Wait(1);
    EXPECT_EQ(dialog.Visible(), !closes);
    if (dialog.Visible()) Back();
    WaitUntilHidden(dialog);
  }
}

// The hand and the field take touches in a battle, though neither is a control.
TEST_F(MonkeyTest, ABattleIsTouchedOnItsCardsAndItsField) {
  StartOffline();
  BattleSteps::EnterCampaign();
  BattleSteps::WaitForStart(*this);
  for (std::vector<Node*> controls; !(controls = ReachableControls()).empty();) {
    for (Node* control : controls) control->SetActive(false);
  }
  EXPECT_TRUE(CanTouchAnything(*this));

  GameScene& scene = *BattleSteps::Scene();
  std::vector<BattleCardSlot*> slots;
  for (BattleCardSlot* slot : scene.UiHandler->SpellCardButtons()) slots.push_back(slot);
  for (BattleCardSlot* slot : scene.UiHandler->ChampionSlots()) slots.push_back(slot);
  for (BattleCardSlot* slot : slots) slot->Lock();
  // A slot switched off between deals is passed over.
  slots.back()->GetNode().SetActive(false);
  EXPECT_TRUE(CanTouchAnything(*this));
  // A blocker, which takes the pointer and does nothing with it, over the field and under the cards.
  CoverUnder(scene.UiHandler->CancelArea()->GetComponentInParent<Canvas>()->GetNode());
  Step();
  EXPECT_FALSE(CanTouchAnything(*this));
  slots.front()->Unlock();
  EXPECT_TRUE(CanTouchAnything(*this));
  scene.InputController->DisableCastSpellCard();
  scene.InputController->DisableSpawnChampion();
  scene.InputController->DisableActiveSkill();
  EXPECT_FALSE(CanTouchAnything(*this));
}

}  // namespace
}  // namespace velmor
