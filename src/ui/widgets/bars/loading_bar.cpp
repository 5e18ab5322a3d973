/*
 * Drives a bar, a percentage and a caption through one phase after another. Init clears the last
 * phase; then either UpdateProgress glides between fractions, or the bundle callbacks add up bytes
 * and ShowBytes turns them into a fraction. Both ways end in ShowProgress, which keeps fill and
 * percentage in step.
 */
#include "ui/widgets/bars/loading_bar.h"

#include <algorithm>

#include "core/log.h"
#include "core/text/format.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

constexpr Logger kLog("G");

void LoadingBar::Init(std::string initText, std::string progressText, uint64_t totalValue, bool isByteType) {
  _glide.Kill();
  _progressText = std::move(progressText);
  _totalValue = totalValue;
  _isByteType = isByteType;
  _targetProgress = 0;
  ProgressBar->FillAmount = 0;
  ProgressText->Text.clear();
  Text->Text = std::move(initText);
}

void LoadingBar::UpdateProgress(float progress, float duration) {
  // The old target becomes the start, even if its glide was cut short: after 0.3, a call with 0.7
  // jumps to 0.3 and glides to 0.7.
  const float start = std::exchange(_targetProgress, std::min(progress, 1.0f));
  ShowProgress(start);
  _glide.Kill();
  if (_isByteType) return;
  _glide = Tweens::Number(*this, start, _targetProgress, duration, [this](float shown) { ShowProgress(shown); });
  _glide.SetEase(Ease::Linear);
}

void LoadingBar::OnCompleted() {
  _glide.Kill();
  ShowProgress(1);
}

void LoadingBar::OnBundleDownloadStarted(uint64_t totalBytes) {
  _totalValue = totalBytes;
  _downloadedBytesMap.clear();
  ShowBytes(0);
}

void LoadingBar::OnBundleDownloadUpdated(const std::string& bundleName, uint64_t downloaded) {
  // Reports are running totals by bundle, so each replaces the last: A at 30, B at 20, then A at
  // 50 sums to 70, not 100.
  _downloadedBytesMap[bundleName] = downloaded;
  uint64_t sum = 0;
  for (const auto& [name, bytes] : _downloadedBytesMap) sum += bytes;
  if (sum > _totalValue) {
    kLog.Warn("bundle size is something wrong: Bundle={0}, Downloaded={1}, DownloadBytes={2}/{3}", bundleName,
              downloaded, sum, _totalValue);
  }
  ShowBytes(std::min(sum, _totalValue));
}

void LoadingBar::OnBundleDownloadCompleted() {
  _downloadedBytesMap.clear();
  OnCompleted();
}

void LoadingBar::ShowProgress(float progress) {
  ProgressBar->FillAmount = progress;
  ProgressText->Text = Format("{0:0%}", progress);
}

void LoadingBar::ShowBytes(uint64_t bytes) {
  // An empty download counts as full, which avoids dividing by zero.
  ShowProgress(_totalValue == 0 ? 1 : static_cast<float>(bytes) / static_cast<float>(_totalValue));
  Text->Text = Format("{0} ({1}/{2})", _progressText, FormatBytes(bytes), FormatBytes(_totalValue));
}

}  // namespace velmor
