/*
 * Binds the panel's buttons to actions that set the traced unit, change the mode or move the
 * preset's nodes directly, and then recolours the labels from the resulting state. Pins() is the
 * one table behind binding, colouring and portraits, tying each pin button to its label, unit and
 * flag. The controller can let a unit go without telling the panel, so each frame compares the
 * flags with what is really traced and refreshes the portraits.
 */
#include "battle_ui/camera/dev_camera_control_uis.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/log.h"
#include "core/time/frame_time.h"
#include "data/rows/champion_card.h"
#include "resources/resource_manager.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr Logger kLog("DevCameraControlUis");
constexpr float kPanelScale = 0.5f;
constexpr float kPortraitFadeSeconds = 0.15f;

const GameController* FindBattle() { return BattleVisuals::Current() ? BattleVisuals::Current()->Battle() : nullptr; }

const TeamHandler* FindTeam(bool isAlly) {
  const GameController* battle = FindBattle();
  if (!battle) return nullptr;
  return isAlly ? battle->MyTeamHandler : battle->EnemyTeamHandler;
}

// Null when the battle has no such unit, or it is gone.
const UnitObject* FindLivingUnit(bool isAlly, int championIndex) {
  const TeamHandler* team = FindTeam(isAlly);
  // The signed size matters: compared with an unsigned one, the summoner's -1 would turn into a
  // huge number and be refused.
  if (!team || championIndex >= std::ssize(team->BattleChampionCards)) return nullptr;
  const UnitObject* unit = team->Summoner;
  if (championIndex >= 0) unit = &team->BattleChampionCards[championIndex].Champion;
  return unit && !unit->IsDeadOrDespawned() ? unit : nullptr;
}

}  // namespace

void DevCameraControlUis::Build(CameraController& camera, Node& parent) {
  auto* panel = G::ResourceManager().Instantiate<DevCameraControlUis>(ResourceCategoryType::UiTemplateGameScene,
                                                                      "DevCameraControlUis", &parent);
  if (!panel) return kLog.GameError("BuildCameraControlUis", "DevCameraControlUis load fail");
  panel->GetNode().SetLocalScale(kPanelScale);
  // Must be set before the init, which reads the camera's mode to colour the labels.
  panel->_camera = &camera;
  panel->InitCameraControlUis();
}

void DevCameraControlUis::InitCameraControlUis() {
  // False matches the initial IsDigitalRotateMode, so the buttons start out repeating while held.
  AttachCameraControlUisButtonAction(true, false);
  SetChampionImages();
  InitAllPinControl();
  ResetPinControlUisText();
  ResetChangeCameraModeText();
  SetActive(true);
}

// Built anew on each call, but its entries refer to the panel's own widgets and flags, so writing
// `Flag` changes the panel. The order counts: buttons are bound by position, and portraits are
// filled from the deck in this sequence. Every button and label is dereferenced, so the template
// must supply them all; only the summoners go without a portrait.
std::array<DevCameraControlUis::Pin, 8> DevCameraControlUis::Pins() {
  DevCameraControlUisAccessor& a = Accessor;
  return {{
      {*a.PinOnAllySummoner, *a.PinOnAllySummoner_Text, nullptr, true, -1, PinControlOnAllySummoner},
      {*a.PinOnAllyChampionOne, *a.PinOnAllyChampionOne_Text, a.PinOnAllyChampionOne_ChampionImage.Get(), true, 0,
       PinControlOnAllyChampion[0]},
      {*a.PinOnAllyChampionTwo, *a.PinOnAllyChampionTwo_Text, a.PinOnAllyChampionTwo_ChampionImage.Get(), true, 1,
       PinControlOnAllyChampion[1]},
      {*a.PinOnAllyChampionThree, *a.PinOnAllyChampionThree_Text, a.PinOnAllyChampionThree_ChampionImage.Get(), true, 2,
       PinControlOnAllyChampion[2]},
      {*a.PinOnEnemySummoner, *a.PinOnEnemySummoner_Text, nullptr, false, -1, PinControlOnEnemySummoner},
      {*a.PinOnEnemyChampionOne, *a.PinOnEnemyChampionOne_Text, a.PinOnEnemyChampionOne_ChampionImage.Get(), false, 0,
       PinControlOnEnemyChampion[0]},
      {*a.PinOnEnemyChampionTwo, *a.PinOnEnemyChampionTwo_Text, a.PinOnEnemyChampionTwo_ChampionImage.Get(), false, 1,
       PinControlOnEnemyChampion[1]},
      {*a.PinOnEnemyChampionThree, *a.PinOnEnemyChampionThree_Text, a.PinOnEnemyChampionThree_ChampionImage.Get(),
       false, 2, PinControlOnEnemyChampion[2]},
  }};
}

std::array<Label*, 3> DevCameraControlUis::ModeTexts() {
  return {Accessor.CameraOne_Text.Get(), Accessor.CameraTwo_Text.Get(), Accessor.CameraThree_Text.Get()};
}

void DevCameraControlUis::AttachCameraControlUisButtonAction(bool isInit, bool isOneTimeAction) {
  DevCameraControlUisAccessor& a = Accessor;
  // Bound once, and one action per press in either mode. The toggle's own action calls this method
  // again with `isInit` false, which keeps it from replacing itself while it runs.
  if (isInit) {
    a.RotateResetBtn->AttatchButtonPressedAction([this] { RotateReset(); }, true);
    a.DigitalOrAnalogBtn->AttatchButtonPressedAction(
        [this] {
          IsDigitalRotateMode = !IsDigitalRotateMode;
          // Rebinds all the other buttons to the new mode, as the repeat setting is fixed when an
          // action is attached.
          AttachCameraControlUisButtonAction(false, IsDigitalRotateMode);
          Accessor.DigitalOrAnalogBtn_Text->Text = IsDigitalRotateMode ? "D" : "A";
        },
        true);
  }
  a.RotateCwBtn->AttatchButtonPressedAction([this] { RotateYAround(true); }, isOneTimeAction);
  a.RotateCcwBtn->AttatchButtonPressedAction([this] { RotateYAround(false); }, isOneTimeAction);
  a.RotateUpBtn->AttatchButtonPressedAction([this] { MoveUpAndDown(true); }, isOneTimeAction);
  a.RotateDownBtn->AttatchButtonPressedAction([this] { MoveUpAndDown(false); }, isOneTimeAction);
  a.PinOffBtn->AttatchButtonPressedAction(
      [this] {
        _camera->SetCameraTraceUnit(nullptr);
        InitAllPinControl();
        ResetPinControlUisText();
      },
      isOneTimeAction);
  const auto pins = Pins();
  for (size_t i = 0; i < pins.size(); ++i) {
    // Captures the index and builds the table again at the press, because `pins` is gone by then.
    pins[i].Button.AttatchButtonPressedAction([this, i] { PinOn(Pins()[i]); }, isOneTimeAction);
  }
  const std::array<ButtonWithEventTrigger*, 3> modes = {a.CameraOne.Get(), a.CameraTwo.Get(), a.CameraThree.Get()};
  for (int i = 0; i < 3; ++i) {
    modes[i]->AttatchButtonPressedAction(
        [this, i] {
          ChangeCameraMode(i);
          ResetChangeCameraModeText();
        },
        isOneTimeAction);
  }
}

void DevCameraControlUis::PinOn(const Pin& pin) {
  const UnitObject* unit = FindLivingUnit(pin.IsAlly, pin.ChampionIndex);
  // A press for a fallen or absent unit changes nothing, so an earlier pin stays in force.
  if (!unit) return;
  _camera->SetCameraTraceUnit(unit);
  // Clears every flag, this pin's too, so it has to come before the flag is set.
  InitAllPinControl();
  PinControlOff = false;
  pin.Flag = true;
  ResetPinControlUisText();
}

void DevCameraControlUis::InitAllPinControl() {
  PinControlOff = true;
  PinControlOnAllySummoner = PinControlOnEnemySummoner = false;
  PinControlOnAllyChampion = PinControlOnEnemyChampion = {};
}

void DevCameraControlUis::ResetPinControlUisText() {
  Accessor.PinOffBtn_Text->Color = PinControlOff ? SelectedColor : NormalColor;
  for (const Pin& pin : Pins()) pin.Text.Color = pin.Flag ? SelectedColor : NormalColor;
}

void DevCameraControlUis::ResetChangeCameraModeText() {
  // A mode beyond the three labels leaves all of them in the normal colour.
  const auto selected = static_cast<size_t>(_camera->Mode());
  const auto texts = ModeTexts();
  for (size_t i = 0; i < texts.size(); ++i) texts[i]->Color = i == selected ? SelectedColor : NormalColor;
}

// The first three champions of each side's deck, shown once they are on the field.
void DevCameraControlUis::SetChampionImages() {
  const GameController* battle = FindBattle();
  if (!battle) return;
  for (const bool isAlly : {true, false}) {
    const TeamHandler* team = FindTeam(isAlly);
    // Without a team this yields the end as well, so a missing team and missing data are both
    // skipped below.
    const auto data = team ? std::ranges::find(battle->Context.TeamDatas, team->Id, &PlayerTeamData::Id)
                           : battle->Context.TeamDatas.end();
    if (data == battle->Context.TeamDatas.end()) continue;
    size_t index = 0;
    for (const Pin& pin : Pins()) {
      if (pin.IsAlly != isAlly || !pin.ChampionImage) continue;
      // With fewer than three cards, the remaining portraits keep the template's image.
      if (index >= data->ChampionCardInfos.size()) break;
      // The portrait follows the deck's order while the button pins by position in
      // BattleChampionCards, so both lists must agree for the picture to match the unit.
      const ChampionCard& card = ChampionCard::Table()[data->ChampionCardInfos[index++].TableId];
      LoadSpriteFadeInAsync(*pin.ChampionImage, ResourceCategoryType::IconUnit, card.ResourceName(),
                            kPortraitFadeSeconds, false);
    }
  }
}

void DevCameraControlUis::ResetChampionImagesOfCameraControlUis() {
  const TeamHandler* ally = FindTeam(true);
  const TeamHandler* enemy = FindTeam(false);
  // Summoners that do not exist yet are not fallen ones: until both are there, the panel is left
  // as it is.
  if (!ally || !enemy || !ally->Summoner || !enemy->Summoner) return;
  if (ally->Summoner->IsDeadOrDespawned() || enemy->Summoner->IsDeadOrDespawned()) return SetActive(false);
  for (const Pin& pin : Pins()) {
    // The same test as in PinOn, so a visible portrait means that its button will work.
    if (pin.ChampionImage) pin.ChampionImage->SetActive(FindLivingUnit(pin.IsAlly, pin.ChampionIndex) != nullptr);
  }
}

void DevCameraControlUis::OnFrame() {
  if (!_camera) return;
  // The rig lets a unit go when it falls, and so does a skill's trace when it ends.
  if (!PinControlOff && !_camera->TracedUnit()) {
    InitAllPinControl();
    ResetPinControlUisText();
  }
  ResetChampionImagesOfCameraControlUis();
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
  // The frame time makes a held button turn at a steady 30 * 5 = 150 degrees a second. At 60
  // frames a second that is 2.5 degrees a frame, which is also what a single press gives in
  // digital mode.
  const float degrees = rule.RotateYDegreeEachStep * G::Time().DeltaTime() * rule.RotateYSpeed;
  const Quat turn = AngleAxis(isClockWise ? -degrees : degrees, kUp);
  const Vec3 pin = _camera->Preset()->GetPinPosition();
  Node& rig = _camera->Preset()->GetNode();
  // Position and rotation take the same turn about the pin, so that point stays in the middle of
  // the picture at the same distance.
  rig.SetPosition(pin + turn * (rig.Position() - pin));
  rig.SetRotation(turn * rig.Rotation());
}

// Neither over the top nor down to the ground.
void DevCameraControlUis::MoveUpAndDown(bool isUp) {
  const Vec3 pin = _camera->Preset()->GetPinPosition();
  Node& eye = _camera->Preset()->MainCamera->GetNode();
  // The step follows the eye's own up, at right angles to the view, so the distance to the pin
  // grows a little: from 50, a step of 2.5 leads to about 50.06.
  const Vec3 moved = eye.Position() + eye.Up() * GameCameraRule::Data.MoveUpAndDownEachStep * (isUp ? 1.0f : -1.0f);
  // The dot product falls to zero or below once the step would carry the eye past the pin, where
  // LookAt would swing the view round. The test precedes any change, so a refused step leaves the
  // camera as it was.
  if (moved.y <= 0 || glm::dot(ToVector2(pin - moved), ToVector2(pin - eye.Position())) <= 0) return;
  eye.SetPosition(moved);
  eye.LookAt(pin);
}

void DevCameraControlUis::RotateReset() {
  CameraPreset& preset = *_camera->Preset();
  // Undoes the turn on the rig, and any slide over the ground with it; RestorePose then undoes the
  // raising of the eye.
  preset.GetNode().SetLocalPosition({});
  preset.GetNode().SetLocalEulerAngles({});
  preset.RestorePose();
}

}  // namespace velmor
