#include "ui/ui_services.h"

#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas_system.h"

namespace velmor {

// The player's sound setting reaches the clicks through the volume of their bank.
UiServices::UiServices() {
  G::Canvases().ClickSound.Add(this, [](const std::string& audioId) { G::Audio().Play(audioId); });
}

}  // namespace velmor
