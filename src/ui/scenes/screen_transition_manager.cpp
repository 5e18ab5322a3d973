#include "ui/scenes/screen_transition_manager.h"

#include "core/guard.h"
#include "core/time/frame_time.h"
#include "data/rules/game_rule.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "net/requests/request_channel.h"
#include "protocol/messages/session.h"

namespace velmor {
namespace {

constexpr float kFadeDamp = 2;
// The fade aims this far past its end, so that it gets there.
constexpr float kOvershoot = 0.1f;

enum class FadeType { FadeIn, FadeOut };

// Each frame covers a growing share of the remaining way.
// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessFade(Image& veil, FadeType type) {
  const bool isOut = type == FadeType::FadeOut;
  const float target = isOut ? 1 + kOvershoot : -kOvershoot;
  for (float passedTime = 0; isOut ? veil.Alpha() < 1 : veil.Alpha() > 0;) {
    co_await NextFrame{};
    passedTime += G::Time().RealDeltaTime();
    veil.SetAlpha(std::clamp(Lerp(veil.Alpha(), target, passedTime / kFadeDamp), 0.0f, 1.0f));
  }
}

}  // namespace

ScreenTransitionManager::ScreenTransitionManager() : _tasks(G::Engine().Tasks()) {}

bool ScreenTransitionManager::InTransition() const {
  return _fadedLoad.IsRunning() || (_plainLoad && !_plainLoad->IsDone());
}

void ScreenTransitionManager::LoadScene(std::string scene) {
  if (InTransition()) return;
  G::Audio().StopMusic(GameRule::Data().BGMFadeOutTime);
  _plainLoad = G::Scenes().LoadAsync(std::move(scene));
}

void ScreenTransitionManager::LoadSceneWithFading(std::string scene) {
  if (!InTransition()) _fadedLoad = _tasks.Start(ProcessLoadSceneWithFading(std::move(scene)));
}

void ScreenTransitionManager::ReturnToLoginScene() {
  if (!_return.IsRunning()) _return = _tasks.Start(ProcessReturnToLoginScene());
}

Task ScreenTransitionManager::ProcessLoadSceneWithFading(std::string scene) {
  const Ref<Node> fader = &G::Templates().Instantiate("Templates/ScreenFader");
  fader->KeepAcrossScenes();
  const ScopeExit remove([fader] {
    if (fader) fader->Destroy();
  });
  const Ref<Image> veil = fader->GetComponentInChildren<Image>();

  co_await ProcessFade(*veil, FadeType::FadeOut);
  // The title starts afresh: what was read for the scene before it, and is held by nothing, goes once that has left.
  if (scene == SceneName::Login) G::Engine().UnloadUnusedAssets();
  co_await G::Scenes().LoadAsync(scene);
  co_await ProcessFade(*veil, FadeType::FadeIn);
}

Task ScreenTransitionManager::ProcessReturnToLoginScene() {
  co_await WaitWhile{[this] { return InTransition(); }};
  LoadSceneWithFading(SceneName::Login);
  co_await _fadedLoad;
}

void LogOutAndRestart() {
  G::SendSimpleAndForget(PcLogout{});
  G::ScreenTransitionManager().ReturnToLoginScene();
}

}  // namespace velmor
