// The figure of a summoner that stands behind the home and deck pages, and the backdrop that goes with it.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class Image;

struct SummonerIllustLoadCompletedEvent {
  int SummonerCardId = 0;
};

class SummonerModelManager : public Component {
 public:
  // The figure that is there stays until the new one has arrived.
  void LoadOneSideSummonerModelAsync(int summonerCardId, bool isInTabPage);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // Slides it aside for the deck page, or back again.
  void ShiftAndShow(bool isEnterTabPage);

 private:
  Task ProcessLoad(int summonerCardId, bool isInTabPage);
  void SetShown(bool isShown);

  Ref<Node> _oneSideSummoner;
  int _oneSideSummonerId = 0;
  int _loadingId = 0;
  // A figure that arrives after its page has been left must not show.
  bool _isShown = false;
  float _originX = 0;
  Tween _modelShiftTween;
  Task _loading;
};

class MainScene_Background : public Component {
 public:
  VELMOR_COMPONENT(MainScene_Background, Component, Image)

  Ref<velmor::Image> Image;

 private:
  void OnStart() override;
  void LoadBackgroundImage(int summonerCardId);

  int _summonerId = 0;
};

}  // namespace velmor
