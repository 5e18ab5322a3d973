#include "engine/audio/audio_controller.h"

#include "core/guard.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/component_registry.h"

namespace velmor {

// A sound that cannot be read is reported and left out; the others still play.
void AudioController::OnCreate() {
  for (const AudioItem* item : GetNode().GetComponentsInChildren<AudioItem>()) {
    const std::string& id = item->GetNode().Name;
    const std::string file = Folder + "/" + (item->File.empty() ? id : item->File) + ".wav";
    RunGuarded("Loading " + file, [&] { _bank.Add(id, Sound(G::Assets().Require(file), *item)); });
  }
  G::Audio().AddBank(_bank);
}

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Add<AudioController, AudioItem>(); }

}  // namespace velmor
