// The developer's panel for trying out the battle camera: it pins the camera to a summoner or a champion, turns and
// raises it, and switches presets. It exists only while `GameCameraRule::UseCameraControlUi` is set.
#pragma once

#include <array>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "ui/widgets/buttons/button_with_event_trigger.h"

namespace velmor {

class CameraController;
class UnitObject;

struct DevCameraControlUisAccessor {
  Ref<Node> ChangeCameraModeUis, PinControlUis;
  Ref<ButtonWithEventTrigger> CameraOne, CameraTwo, CameraThree, DigitalOrAnalogBtn, PinOffBtn, PinOnAllySummoner,
      PinOnAllyChampionOne, PinOnAllyChampionTwo, PinOnAllyChampionThree, PinOnEnemySummoner, PinOnEnemyChampionOne,
      PinOnEnemyChampionTwo, PinOnEnemyChampionThree, RotateCwBtn, RotateCcwBtn, RotateUpBtn, RotateDownBtn,
      RotateResetBtn;
  Ref<Label> CameraOne_Text, CameraTwo_Text, CameraThree_Text, DigitalOrAnalogBtn_Text, PinOffBtn_Text,
      PinOnAllySummoner_Text, PinOnAllyChampionOne_Text, PinOnAllyChampionTwo_Text, PinOnAllyChampionThree_Text,
      PinOnEnemySummoner_Text, PinOnEnemyChampionOne_Text, PinOnEnemyChampionTwo_Text, PinOnEnemyChampionThree_Text;
  Ref<Image> PinOnAllyChampionOne_ChampionImage, PinOnAllyChampionTwo_ChampionImage,
      PinOnAllyChampionThree_ChampionImage, PinOnEnemyChampionOne_ChampionImage, PinOnEnemyChampionTwo_ChampionImage,
      PinOnEnemyChampionThree_ChampionImage;
  VELMOR_ACCESSOR(DevCameraControlUisAccessor, ChangeCameraModeUis, PinControlUis, CameraOne, CameraTwo, CameraThree,
                  DigitalOrAnalogBtn, PinOffBtn, PinOnAllySummoner, PinOnAllyChampionOne, PinOnAllyChampionTwo,
                  PinOnAllyChampionThree, PinOnEnemySummoner, PinOnEnemyChampionOne, PinOnEnemyChampionTwo,
                  PinOnEnemyChampionThree, RotateCwBtn, RotateCcwBtn, RotateUpBtn, RotateDownBtn, RotateResetBtn,
                  CameraOne_Text, CameraTwo_Text, CameraThree_Text, DigitalOrAnalogBtn_Text, PinOffBtn_Text,
                  PinOnAllySummoner_Text, PinOnAllyChampionOne_Text, PinOnAllyChampionTwo_Text,
                  PinOnAllyChampionThree_Text, PinOnEnemySummoner_Text, PinOnEnemyChampionOne_Text,
                  PinOnEnemyChampionTwo_Text, PinOnEnemyChampionThree_Text, PinOnAllyChampionOne_ChampionImage,
                  PinOnAllyChampionTwo_ChampionImage, PinOnAllyChampionThree_ChampionImage,
                  PinOnEnemyChampionOne_ChampionImage, PinOnEnemyChampionTwo_ChampionImage,
                  PinOnEnemyChampionThree_ChampionImage)
};

class DevCameraControlUis : public Component {
 public:
  VELMOR_COMPONENT(DevCameraControlUis, Component, Accessor, SelectedColor, NormalColor)

  DevCameraControlUisAccessor Accessor;
  // Of the label of the pinned unit's button and of the present preset's.
  Color SelectedColor, NormalColor;

  // Which button pinned the camera; none but `PinControlOff` while nothing is followed.
  bool PinControlOff = true;
  bool PinControlOnAllySummoner = false;
  std::array<bool, 3> PinControlOnAllyChampion{};
  bool PinControlOnEnemySummoner = false;
  std::array<bool, 3> PinControlOnEnemyChampion{};
  // One step for each press, instead of one a frame.
  bool IsDigitalRotateMode = false;

  // Logs an error, and leaves the rig without a panel, when the template is missing.
  static void Build(CameraController& camera, Node& parent);

  void InitAllPinControl();
  void ResetPinControlUisText();
  // Shows the portrait of each champion on the field, and hides the panel once a summoner has fallen.
  void ResetChampionImagesOfCameraControlUis();

  // False, with no change, for the present preset and for one that is not valid.
  bool ChangeCameraMode(int index);
  void RotateYAround(bool isClockWise);
  void MoveUpAndDown(bool isUp);
  void RotateReset();

 private:
  // One of the eight buttons that pin the camera to a unit.
  struct Pin {
    ButtonWithEventTrigger& Button;
    Label& Text;
    Image* ChampionImage;
    bool IsAlly;
    // Below 0 for the summoner.
    int ChampionIndex;
    bool& Flag;
  };

  void OnFrame() override;

  void InitCameraControlUis();
  void AttachCameraControlUisButtonAction(bool isInit, bool isOneTimeAction);
  void ResetChangeCameraModeText();
  void SetChampionImages();
  void PinOn(const Pin& pin);
  std::array<Pin, 8> Pins();
  std::array<Label*, 3> ModeTexts();

  Ref<CameraController> _camera;
  // The toggle cannot replace its own action while that runs.
  bool _isRebindDue = false;
};

}  // namespace velmor
