/*
 * Plays sounds and music through the audio player and checks when voices end and how loud they
 * are. The fixture supplies two one-second files and builds a controller whose items refer to
 * them. The last two tests create a player of their own, after choosing the SDL driver it will
 * meet. A Ref to a voice turns empty once the voice is gone, which is how the tests see an ending.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/audio_controller.h"
#include "engine/audio/audio_player.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

// One second of 8-bit silence at 8000 Hz.
std::string OneSecond() {
  constexpr char kHeader[] =
      "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0";
  // The header contains zero bytes, so its length is taken from the array, less the literal's
  // closing zero.
  return std::string(kHeader, sizeof kHeader - 1) + std::string(8000, '\x80');
}

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    for (const char* file : {"Sounds/Hit.wav", "Sounds/Tune.wav"}) Assets.Files[file] = OneSecond();
    Controller = &Build(R"(
      <AudioController>
        <AudioItem name="Hit" volume="0.5" maxInstances="2"/>
        <AudioItem name="Hum" file="Hit" loop="true"/>
        <For id="Title Battle"><AudioItem name="$id" file="Tune"/></For>
      </AudioController>)")
                      .Require<AudioController>();
  }

  Ref<AudioController> Controller;
};

TEST_F(AudioTest, SoundsEndByThemselvesByHandleByIdOrWithTheirController) {
  const Ref<Voice> first = G::Audio().Play("Hit"), second = G::Audio().Play("Hit"), third = G::Audio().Play("Hit");
  EXPECT_FALSE(first) << "the oldest gives way";
  second->Stop();
  G::Audio().Play("Hum");
  // At 0.9 the third voice, one second long, is still sounding; at 1.4 it has ended while the
  // looping Hum goes on.
  Wait(0.9f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(third);
  Wait(0.5f);
  EXPECT_FALSE(third);
  EXPECT_TRUE(G::Audio().IsPlaying("Hum"));
  G::Audio().Stop("Hum");
  EXPECT_FALSE(G::Audio().IsPlaying("Hum"));

  const Ref<Voice> hum = G::Audio().Play("Hum");
  Controller->GetNode().Destroy();
  Step();
  EXPECT_FALSE(hum);
  EXPECT_FALSE(G::Audio().Play("Hit"));
}

TEST_F(AudioTest, MusicLoopsReplacesAndFades) {
  G::Audio().PlayMusic("Title");
  Wait(3);
  EXPECT_EQ(G::Audio().CurrentMusicId(), "Title");
  G::Audio().PlayMusic("Battle");
  Wait(0.5f);
  EXPECT_FALSE(G::Audio().IsPlaying("Title"));
  G::Audio().StopMusic(1);
  Wait(0.9f);
  // The id is given up as the fade begins, while the voice lasts the full second: still there at
  // 0.9, gone at 1.1.
  EXPECT_EQ(G::Audio().CurrentMusicId(), "");
  EXPECT_TRUE(G::Audio().IsPlaying("Battle"));
  Wait(0.2f);
  EXPECT_FALSE(G::Audio().IsPlaying("Battle"));
}

TEST_F(AudioTest, ABrokenSoundIsReportedAndSparesTheOthers) {
  Assets.Files["Sounds/Bad.wav"] = "RIFF";
  ExpectError("Sounds/Bad.wav");
  Build(R"(<AudioController><AudioItem name="Bad"/><AudioItem name="Good" file="Hit"/></AudioController>)");
  EXPECT_TRUE(G::Audio().Play("Good"));
}

TEST_F(AudioTest, OnADeviceAControllersVolumeReachesWhatIsPlaying) {
  // The hint has to be set before the player is created, as SDL picks its driver when audio is
  // opened.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Service<AudioPlayer> audible(true);
  auto& controller = Controller->GetNode().Clone(nullptr).Require<AudioController>();
  audible->Play("Hit");
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  controller.SetVolume(0.5f);
  // Update carries the new volume to a channel that is already playing. Item and controller
  // multiply: 0.5 * 0.5 is a quarter of the maximum.
  audible->Update(0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
  controller.GetNode().Destroy();
  Step();
  audible->Update(0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, WithoutADeviceItPlaysInSilence) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
  Service<AudioPlayer> silent(true);
  Controller->GetNode().Clone(nullptr);
  EXPECT_TRUE(silent->Play("Hit"));
}

}  // namespace
}  // namespace velmor
