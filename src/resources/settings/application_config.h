// The player's settings on this device. They are read from the preferences when the object is made. Whoever changes a
// field calls `Save` and the matching `Apply...`; nothing happens by itself.
#pragma once

#include "core/events/signal.h"
#include "core/locale/language_code.h"
#include "core/service.h"

namespace velmor {

VELMOR_ENUM(CameraMotionConfigType, int, All, ShakeOnly, Nothing);
VELMOR_ENUM(QualityLevel, int, Low, High);

struct ApplicationSettings {
  velmor::LanguageCode LanguageCode = velmor::LanguageCode::English;
  int FrameRate = 30;
  bool SreenNeverSleep = true;
  bool LogViewer = false;
  bool Bgm = true;
  bool Sfx = true;
  CameraMotionConfigType CameraMotion = CameraMotionConfigType::All;
  // A card is played by tapping it and then the field, as well as by dragging.
  bool TwoTab = true;
  // The guild chat is read-only and filtered.
  bool ChatFilter = false;
  // Emotions are neither offered nor shown.
  bool EmotionFilter = false;
  bool ShowBillboardInGame = true;
  velmor::QualityLevel QualityLevel = velmor::QualityLevel::High;
};

class ApplicationConfig : public ApplicationSettings {
 public:
  // The log viewer and the battle's billboard camera follow these.
  Signal<bool> LogViewerApplied;
  Signal<bool> BillboardApplied;

  ApplicationConfig() { Load(); }

  void Load();
  void Save() const;

  // What can be applied before there are any bundles.
  void Init() const;
  void Apply() const;
  // Call it again after loading a bank of sounds.
  void ApplyAudio() const;
  void ApplyQuality() const;
  void ApplyFrame() const;
  void ApplyLogViewer() const { LogViewerApplied(LogViewer); }
};

namespace G {
inline ApplicationConfig& Config() { return Installed<ApplicationConfig>::Get(); }
}  // namespace G

}  // namespace velmor
