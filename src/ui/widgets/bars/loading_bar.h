// The login scene's progress bar. Each phase either glides from one reported fraction to the next, or shows the bytes
// of a download against their total.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class Image;
class Label;

class LoadingBar : public Component {
 public:
  VELMOR_COMPONENT(LoadingBar, Component, Text, ProgressBar, ProgressText)

  Ref<Label> Text;
  Ref<Image> ProgressBar;
  Ref<Label> ProgressText;

  // Starts a phase with an empty bar. `progressText` goes before the byte counts of a download. A phase counted in
  // bytes shows each count as it comes, and its steps do not glide.
  void Init(std::string initText, std::string progressText = {}, uint64_t totalValue = 0, bool isByteType = false);

  // Jumps to the last step's end and glides on from there.
  void UpdateProgress(float progress, float duration);
  void OnUpdateProgress(float progress, float duration) { UpdateProgress(progress, duration); }
  void OnCompleted();

  void OnBundleDownloadStarted(uint64_t totalBytes);
  void OnBundleDownloadUpdated(const std::string& bundleName, uint64_t downloaded);
  void OnBundleDownloadCompleted();
  bool IsDownloading() const { return !_downloadedBytesMap.empty(); }

 private:
  void ShowProgress(float progress);
  void ShowBytes(uint64_t bytes);

  std::string _progressText;
  uint64_t _totalValue = 0;
  bool _isByteType = false;
  std::map<std::string, uint64_t> _downloadedBytesMap;
  float _targetProgress = 0;
  Tween _glide;
};

}  // namespace velmor
