/*
 * Checks the percentage and text of a loading bar, first when it is given steps to glide to and
 * then when it counts downloaded bytes. The bar is built as a member of the fixture, and each test
 * starts it with Init before reporting progress.
 */
#include "ui/widgets/bars/loading_bar.h"

#include "engine/canvas/graphics/label.h"
#include "support/ui/ui_test.h"

namespace velmor {
namespace {

constexpr uint64_t kMiB = 1 << 20;

class LoadingBarTest : public UiTest {
 protected:
  std::string Percent() const { return _bar.ProgressText->Text; }

  LoadingBar& _bar = Show(R"(<Include template="Templates/LoadingBar"/>)").Require<LoadingBar>();
};

TEST_F(LoadingBarTest, GlidesFromStepToStep) {
  _bar.Init("Login...");
  _bar.UpdateProgress(0.2f, 1);
  Wait(0.5f);
  EXPECT_EQ(Percent(), "10%");
  // A new step first completes the old one, hence 20% at once. The target is capped at 1: halfway
  // from 20% to 100% is 60%.
  _bar.UpdateProgress(1.7f, 1);
  EXPECT_EQ(Percent(), "20%");
  Wait(0.5f);
  EXPECT_EQ(Percent(), "60%");
  _bar.OnCompleted();
  Step();
  EXPECT_EQ(Percent(), "100%");
}

TEST_F(LoadingBarTest, AddsUpEachBundlesLatestCountAndNeverPassesTheTotal) {
  _bar.Init("Checking", "Downloading", 0, true);
  _bar.OnBundleDownloadStarted(100 * kMiB);
  EXPECT_FALSE(_bar.IsDownloading());
  _bar.OnBundleDownloadUpdated("a", 30 * kMiB);
  _bar.OnBundleDownloadUpdated("b", 50 * kMiB);
  // Replaces the 30 of the same bundle instead of adding to it: 40 + 50 of 100 is 90%.
  _bar.OnBundleDownloadUpdated("a", 40 * kMiB);
  EXPECT_EQ(Percent(), "90%");
  EXPECT_TRUE(_bar.IsDownloading());
  Screenshot("loading_bar");

  LogCapture log;
  // Makes 110 of 100, so the text stops at the total and the log names the bundle.
  _bar.OnBundleDownloadUpdated("a", 60 * kMiB);
  EXPECT_EQ(_bar.Text->Text, "Downloading (100 MB/100 MB)");
  EXPECT_TRUE(log.Contains("bundle size is something wrong: Bundle=a"));
  _bar.OnBundleDownloadCompleted();
  EXPECT_FALSE(_bar.IsDownloading());

  // With nothing to download the bar counts as full.
  _bar.OnBundleDownloadStarted(0);
  EXPECT_EQ(Percent(), "100%");
}

}  // namespace
}  // namespace velmor
