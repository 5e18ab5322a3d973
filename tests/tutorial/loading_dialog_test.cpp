#include "battle_ui/flow/flow_components.h"
#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "support/ui/ui_test.h"
#include "tutorial/tutorial_components.h"

namespace velmor {
namespace {

class TutorialLoadingDialogTest : public UiTest {
 protected:
  TutorialLoadingDialogTest() {
    RegisterBattleFlowComponents(G::Components());
    RegisterTutorialComponents(G::Components());
  }
};

// Reports of 50 % and then 80 %: the figure goes from 30 % to 50 % and from 50 % to 80 %, half a second each, however
// far it had got when the next report came. One above the whole shows as 100 %.
TEST_F(TutorialLoadingDialogTest, GlidesToEachReportFromThePreviousOne) {
  auto& dialog = *Open("TutorialGameLoadingDialog").Dialog<BattleLoadingDialog>();
  const auto shown = [&] { return dialog.Progress_Text->Text; };
  // Still on its way to the scene's share.
  ASSERT_LT(dialog.GetLoadingProgress(), 0.25f);

  dialog.UpdateProgress(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(dialog.GetLoadingProgress(), 0.3f);
  Wait(0.25f);
  EXPECT_NEAR(dialog.GetLoadingProgress(), 0.4f, 0.03f);
  dialog.UpdateProgress(0.8f, 0.5f);
  EXPECT_FLOAT_EQ(dialog.GetLoadingProgress(), 0.5f);
  Step();
  EXPECT_EQ(shown(), "50%");
  Wait(0.5f);
  EXPECT_EQ(shown(), "80%");

  dialog.UpdateProgress(1.7f, 0.5f);
  Wait(0.6f);
  EXPECT_EQ(shown(), "100%");
}

}  // namespace
}  // namespace velmor
