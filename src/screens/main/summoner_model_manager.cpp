#include "screens/main/summoner_model_manager.h"

#include "core/events/event_system.h"
#include "data/rows/summoner_card.h"
#include "engine/animation/tweens.h"
#include "model/player_state.h"
#include "resources/resource_manager.h"
#include "ui/display/images.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

constexpr float kShiftDistance = 80;
constexpr float kShiftSeconds = 0.4f;

// Only the figure asked for last may arrive, and it is loaded once however often it is asked for meanwhile. The id
// changes only with the figure, so after a failed load it still names the one that stands there.
void SummonerModelManager::LoadOneSideSummonerModelAsync(int summonerCardId, bool isInTabPage) {
  Show();
  if (_loading.IsRunning() && summonerCardId == _loadingId) return;
  _loading.Stop();
  if (_oneSideSummoner && summonerCardId == _oneSideSummonerId) return;
  _loadingId = summonerCardId;
  _loading = StartTask(ProcessLoad(summonerCardId, isInTabPage));
}

Task SummonerModelManager::ProcessLoad(int summonerCardId, bool isInTabPage) {
  const std::string name = "Figure_" + SummonerCard::Table()[summonerCardId].ResourceName();
  const auto figure =
      co_await G::ResourceManager().ProcessInstantiate(ResourceCategoryType::UiModelSummoner, name, &GetNode());
  if (!figure || !*figure) co_return;

  if (_oneSideSummoner) _oneSideSummoner->Destroy();
  _oneSideSummoner = *figure;
  _oneSideSummonerId = summonerCardId;
  _originX = _oneSideSummoner->LocalPosition().x;
  SetShown(_isShown);
  G::EventSystem().Trigger(SummonerIllustLoadCompletedEvent{summonerCardId});
  if (isInTabPage && _isShown && G::ActivePageNavigator()->CurrentPageName() == "Deck") ShiftAndShow(true);
}

void SummonerModelManager::ShiftAndShow(bool isEnterTabPage) {
  Show();
  if (!_oneSideSummoner) return;
  _modelShiftTween.Kill();
  _modelShiftTween =
      Tweens::LocalMoveX(*_oneSideSummoner, _originX + (isEnterTabPage ? kShiftDistance : 0), kShiftSeconds);
}

void SummonerModelManager::SetShown(bool isShown) {
  _isShown = isShown;
  if (_oneSideSummoner) _oneSideSummoner->SetActive(isShown);
}

void MainScene_Background::OnStart() {
  G::EventSystem().RegisterListener<SummonerIllustLoadCompletedEvent>(
      this, [this](const SummonerIllustLoadCompletedEvent& event) { LoadBackgroundImage(event.SummonerCardId); });
  LoadBackgroundImage(G::Uc().User->MainSummonerId);
}

// The template has a plain backdrop behind the image, which shows while that loads.
void MainScene_Background::LoadBackgroundImage(int summonerCardId) {
  if (std::exchange(_summonerId, summonerCardId) == summonerCardId) return;
  LoadSpriteAsync(*Image, ResourceCategoryType::IllustUnitBackground,
                  SummonerCard::Table()[summonerCardId].ResourceName());
}

}  // namespace velmor
