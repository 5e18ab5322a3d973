#include "battle_ui/camera/dev_camera_control_uis.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/log.h"
#include "core/time/frame_time.h"
#include "resources/resource_manager.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr Logger kLog("DevCameraControlUis");
constexpr float kPanelScale = 0.5f;
constexpr float kPortraitFadeSeconds = 0.15f;

const TeamHandler* FindTeam(bool isAlly) {
  const GameController* battle = BattleVisuals::Current() ? BattleVisuals::Current()->Battle() : nullptr;
  if (!battle) return nullptr;
  return isAlly ? battle->MyTeamHandler : battle->EnemyTeamHandler;
}

bool HasSummonerFallen(bool isAlly) {
  const TeamHandler* team = FindTeam(isAlly);
  return team && team->Summoner && team->Summoner->IsDeadOrDespawned();
}

}  // namespace

const UnitObject* DevCameraPin::FindLivingUnit() const {
  const TeamHandler* team = FindTeam(IsAlly);
  if (!team || ChampionIndex >= std::ssize(team->BattleChampionCards)) return nullptr;
  const UnitObject* unit = team->Summoner;
  if (ChampionIndex >= 0) unit = &team->BattleChampionCards[ChampionIndex].Champion;
  return unit && !unit->IsDeadOrDespawned() ? unit : nullptr;
}

void DevCameraPin::ShowPortrait(const UnitObject* champion) const {
  auto* portrait = GetNode().Find<Image>("ChampionImage");
  if (!portrait || portrait->GetNode().ActiveSelf() == (champion != nullptr)) return;
  portrait->SetActive(champion != nullptr);
  if (!champion) return;
  LoadSpriteFadeInAsync(*portrait, ResourceCategoryType::IconUnit, std::to_string(champion->OriginalUnitId),
                        kPortraitFadeSeconds, false);
}

void DevCameraControlUis::Build(CameraController& camera, Node& parent) {
  auto* panel = G::ResourceManager().Instantiate<DevCameraControlUis>(ResourceCategoryType::UiTemplateGameScene,
                                                                      "DevCameraControlUis", &parent);
  if (!panel) return kLog.GameError("BuildCameraControlUis", "DevCameraControlUis load fail");
  panel->GetNode().SetLocalScale(kPanelScale);
  panel->_camera = &camera;
  panel->AttachCameraControlUisButtonAction();
}

void DevCameraControlUis::AttachCameraControlUisButtonAction() {
  Accessor.RotateResetBtn->AttatchButtonPressedAction([this] { RotateReset(); }, true);
  Accessor.DigitalOrAnalogBtn->AttatchButtonPressedAction([this] { ToggleRotateMode(); }, true);

  const auto attach = [this](ButtonWithEventTrigger& button, std::function<void()> action) {
    button.AttatchButtonPressedAction(std::move(action), _isDigitalRotateMode);
  };
  attach(*Accessor.RotateCwBtn, [this] { RotateYAround(true); });
  attach(*Accessor.RotateCcwBtn, [this] { RotateYAround(false); });
  attach(*Accessor.RotateUpBtn, [this] { MoveUpAndDown(true); });
  attach(*Accessor.RotateDownBtn, [this] { MoveUpAndDown(false); });
  attach(*Accessor.PinOffBtn, [this] { _camera->SetCameraTraceUnit(nullptr); });
  for (const Ref<DevCameraPin>& pin : Accessor.PinControlUis) {
    attach(pin->GetNode().Require<ButtonWithEventTrigger>(), [this, pin] {
      if (const UnitObject* unit = pin->FindLivingUnit()) _camera->SetCameraTraceUnit(unit);
    });
  }
  for (int i = 0; i < std::ssize(Accessor.ChangeCameraModeUis); ++i) {
    attach(*Accessor.ChangeCameraModeUis[i], [this, i] { ChangeCameraMode(i); });
  }
}

void DevCameraControlUis::ToggleRotateMode() {
  _isDigitalRotateMode = !_isDigitalRotateMode;
  Accessor.DigitalOrAnalogBtn_Text->Text = _isDigitalRotateMode ? "D" : "A";
  _isRebindDue = true;
}

void DevCameraControlUis::OnFrame() {
  if (!_camera) return;
  if (HasSummonerFallen(true) || HasSummonerFallen(false)) return SetActive(false);
  if (std::exchange(_isRebindDue, false)) AttachCameraControlUisButtonAction();
  Highlight(*Accessor.PinOffBtn, !_camera->TracedUnit());
  for (const Ref<DevCameraPin>& pin : Accessor.PinControlUis) {
    const UnitObject* unit = pin->FindLivingUnit();
    Highlight(*pin, unit && unit == _camera->TracedUnit());
    pin->ShowPortrait(unit);
  }
  for (int i = 0; i < std::ssize(Accessor.ChangeCameraModeUis); ++i) {
    Highlight(*Accessor.ChangeCameraModeUis[i], i == static_cast<int>(_camera->Mode()));
  }
}

void DevCameraControlUis::Highlight(const Component& button, bool isSelected) const {
  button.GetNode().At("Text").Require<Label>().Color = isSelected ? SelectedColor : NormalColor;
}

bool DevCameraControlUis::ChangeCameraMode(int index) {
  if (index < 0 || index >= GameCameraRule::Data.ValidCameraCount || index == static_cast<int>(_camera->Mode())) {
    return false;
  }
  _camera->ChangeMode(static_cast<CameraMode>(index));
  return true;
}

void DevCameraControlUis::RotateYAround(bool isClockWise) {
  const GameCameraRule& rule = GameCameraRule::Data;
  const float degrees = rule.RotateYDegreeEachStep * G::Time().DeltaTime() * rule.RotateYSpeed;
  const Quat turn = AngleAxis(isClockWise ? -degrees : degrees, kUp);
  const Vec3 pin = _camera->Preset()->GetPinPosition();
  Node& rig = _camera->Preset()->GetNode();
  rig.SetPosition(pin + turn * (rig.Position() - pin));
  rig.SetRotation(turn * rig.Rotation());
}

// Neither over the top nor down to the ground.
void DevCameraControlUis::MoveUpAndDown(bool isUp) {
  const Vec3 pin = _camera->Preset()->GetPinPosition();
  Node& eye = _camera->Preset()->MainCamera->GetNode();
  const Vec3 moved = eye.Position() + eye.Up() * GameCameraRule::Data.MoveUpAndDownEachStep * (isUp ? 1.0f : -1.0f);
  if (moved.y <= 0 || glm::dot(ToVector2(pin - moved), ToVector2(pin - eye.Position())) <= 0) return;
  eye.SetPosition(moved);
  eye.LookAt(pin);
}

void DevCameraControlUis::RotateReset() {
  CameraPreset& preset = *_camera->Preset();
  preset.GetNode().SetLocalPosition({});
  preset.GetNode().SetLocalEulerAngles({});
  preset.RestorePose();
}

}  // namespace velmor
