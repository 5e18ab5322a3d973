#include "tutorial/guides/guide_texts.h"

#include "battle_ui/hud/hud_components.h"
#include "battle_ui/hud/notices/event_notice.h"
#include "battle_ui/hud/notices/game_scene_notice.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "support/ui/ui_test.h"
#include "tutorial/tutorial_components.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

class GuideTextsTest : public UiTest {
 protected:
  GuideTextsTest() {
    RegisterHudComponents(G::Components());
    RegisterTutorialComponents(G::Components());
    Node& hud = Show(R"(<Node>
      <Include template="UiTemplateGameScene/GameSceneNotice" name="Notices"/>
      <GuideTexts name="Guide">
        <CanvasGroup name="GuideTextBox" active="false"><Label name="GuideTextBox_Text"/></CanvasGroup>
        <Node name="PauseText" active="false"><Label name="PauseText_Text"/></Node>
      </GuideTexts>
    </Node>)");
    _texts = &hud.At("Guide").Require<GuideTexts>();
    _notices = hud.GetComponentInChildren<GameSceneNotice>(Inactive::Include);
    _texts->Notices = _notices;
  }

  bool BoxShown() const { return _texts->GuideTextBox->GetNode().ActiveSelf(); }
  bool NoticeShown() const { return _notices->Accessor.Event->GetNode().ActiveSelf(); }
  // The battle announces something; it shows at once unless a lesson's line holds it back.
  void Announce() {
    _notices->Accessor.Event->Enqueue(EventNoticeType::Info, "Title", "Text", EventNoticeTitleColorType::Normal);
  }

  GuideTexts* _texts = nullptr;
  GameSceneNotice* _notices = nullptr;
};

// A line stays 1 s and then fades for 0.5 s. Wherever a whole screen left at once stops it, the box goes and the
// battle's announcement that waited behind it comes up.
TEST_F(GuideTextsTest, ALineCutShortAnywhereLetsTheAnnouncementsGoOn) {
  for (const float killedAfter : {0.0f, 0.5f, 1.2f, 1.49f}) {
    SCOPED_TRACE(killedAfter);
    _texts->ShowTextBox("Drag a card", 1, 0.5f);
    Announce();
    Wait(killedAfter);
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(NoticeShown());
    G::Animations().KillTweens();
    Step();
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(NoticeShown());
    _notices->Accessor.Event->Disallow();
  }
}

// The fade of a line that another has replaced, which a kill now ends, hides nothing: the new line stays its time.
TEST_F(GuideTextsTest, AReplacedLineLeavesTheNewOneUp) {
  _texts->ShowTextBox("First", 1, 0.5f);
  Wait(0.5f);
  _texts->ShowTextBox("Second", 1, 0.5f);
  EXPECT_TRUE(BoxShown());
  Wait(0.9f);
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(_texts->GuideTextBox->Alpha, 1);
  Wait(0.7f);
  EXPECT_FALSE(BoxShown());
}

}  // namespace
}  // namespace velmor
