/*
 * Connects the canvases' click sounds to the audio player, reading the Sfx setting at each click
 * rather than once.
 */
#include "ui/ui_services.h"

#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas_system.h"
#include "resources/settings/application_config.h"

namespace velmor {

UiServices::UiServices() {
  G::Canvases().ClickSound.Add(this, [](const std::string& audioId) {
    if (G::Config().Sfx) G::Audio().Play(audioId);
  });
}

}  // namespace velmor
