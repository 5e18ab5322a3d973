#include "support/ui/ui_test.h"
#include "ui/display/images.h"
#include "ui/display/time_texts.h"

namespace velmor {
namespace {

using DisplayTest = UiTest;

TEST_F(DisplayTest, TimesAreWrittenInTheirLargestUnit) {
  struct Case {
    double Seconds;
    const char *Remaining, *Chest, *Clock;
  };
  for (const Case& time :
       {Case{0.2, "0s", "1s", "00:00:00"}, Case{59, "59s", "59s", "00:00:59"}, Case{60, "1m", "1m", "00:01:00"},
        Case{3660, "1h 1m", "01:01", "01:01:00"}, Case{91'800, "1d", "25:30", "01:30:00"}}) {
    const TimeSpan span = TimeSpan::FromSeconds(time.Seconds);
    EXPECT_EQ(TimeExtension::MakeTimeRemainingFormatText(span), time.Remaining);
    EXPECT_EQ(TimeExtension::ChestSlotTimeString(span), time.Chest);
    EXPECT_EQ(TimeExtension::ToElectronicClockTimeString(span), time.Clock);
  }
}

TEST_F(DisplayTest, TheLastPictureAskedForStaysAndIsVisible) {
  Image& image = Show(R"(<Image size="64"/>)").Require<Image>();
  LoadSprite(image, ResourceCategoryType::IconCommon, "Icon_Gem");
  const SpritePtr gem = image.Sprite;

  // The second is cached, so it arrives before the first.
  const AsyncHandle first = LoadSpriteFadeInAsync(image, ResourceCategoryType::IconSpell, "120001", 0.2f, true);
  const AsyncHandle second = LoadSpriteFadeInAsync(image, ResourceCategoryType::IconCommon, "Icon_Gem", 0.2f, true);
  StepUntil([&] { return first.IsDone() && second.IsDone(); });
  Wait(0.5f);
  EXPECT_EQ(image.Sprite, gem);
  EXPECT_EQ(image.Color.A, 1);
}

TEST_F(DisplayTest, ALoadOutlivesItsImage) {
  Node& node = Show(R"(<Image size="64"/>)");
  const AsyncHandle load = LoadSpriteAsync(node.Require<Image>(), ResourceCategoryType::IconSpell, "120002");
  node.Destroy();
  StepUntil([&] { return load.IsDone(); });
}

}  // namespace
}  // namespace velmor
