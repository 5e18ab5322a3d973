/*
 * Plays a node's sound when it is enabled, and scrolls an image by shifting its texture offset.
 */
#include "ui/widgets/ambience.h"

#include <cmath>

#include "core/time/frame_time.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"

namespace velmor {

void UIEventSound::OnEnable() {
  if (Event == EventType::WhenEnabled && !Sound.empty()) G::Audio().Play(Sound);
}

void ScrollScript::OnFrame() {
  // The remainder keeps the offset below one picture: 2.5 seconds at speed 0.5 gives 0.25.
  GetNode().Require<Image>().TextureOffset = {std::fmod(G::Time().Time() * Speed, 1.0f), 0};
}

}  // namespace velmor
