/*
 * Keeps a status bar above its unit and facing the camera. Hit points are pushed in by calls,
 * while position, charge, grade progress and the skill button are read from the unit after every
 * frame. A bar has to be given its body first, since the unit is reached through it; without a
 * unit the frame updates do nothing.
 */
#include "battle_ui/visuals/overlays/mini_status_ui.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/overlays/billboard.h"
#include "data/rules/game_rule.h"
#include "engine/animation/tweens.h"
#include "engine/scene/hierarchy.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr float kBarScale = 2;
constexpr float kReplayButtonShare = 0.5f;
constexpr float kPulseGrowth = 1.1f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

void MiniStatusUiBase::Init(UnitBody& body) {
  _body = &body;
  OnSetActiveMinistatusUi(false);
}

const UnitObject* MiniStatusUiBase::Unit() const { return _body ? _body->Unit() : nullptr; }

void MiniStatusUiBase::OnSetActiveMinistatusUi(bool active) { SetActive(active); }

void MiniStatusUiBase::OnUpdateHpUi(int maxHp, int hp, int shieldHp) {
  HpSlider->Show(maxHp, hp, shieldHp);
  // A bar that nobody sees has nothing to catch up on, least of all with the last unit that it belonged to.
  if (!GetNode().ActiveSelf()) HpSlider->Settle();
  UpdateGradations(HpSlider->MaxHp, static_cast<float>(GameRule::Data().HpBarGradationUnit));
}

void MiniStatusUiBase::UpdateGradations(float maxValue, float unitValue) {
  const int count = unitValue > 0 ? ToInt(maxValue / unitValue) : 0;
  // The marks are rebuilt only when their number changes, so a hit that leaves the maximum alone
  // doesn't destroy and clone them again.
  if (std::exchange(_gradationCount, count) == count) return;
  DestroyChildAll(*Gradations);
  if (count < 1) return;
  const float width = Gradations->Size().x;
  // With a maximum of 2000, a mark every 1000 and a width of 200, the count is 2 and the step 100.
  // One mark is placed at 100; the second would fall on the bar's end at 200 and is left out.
  const float step = width * unitValue / maxValue;
  // A step of 1 or less draws no marks at all, as they would run together.
  for (int i = 1; step > 1 && i <= count && step * static_cast<float>(i) < width; ++i) {
    Node& mark = GradationImage->GetNode().Clone(Gradations.Get());
    mark.SetAnchoredPosition({step * static_cast<float>(i), 0});
    mark.SetActive(true);
  }
}

void MiniStatusUiBase::OnAfterFrame() {
  if (!Unit()) return;
  GetNode().SetPosition(_body->GetNode().Position() + kUp * Unit()->Height);
  FaceCamera(GetNode(), kBarScale);
}

void MiniStatusUiMinion::OnUpdateHpUi(int maxHp, int hp, int shieldHp) {
  // The bar is switched on before the base updates it, because the base cuts short the motion of a
  // hidden bar; the first wound would otherwise show no drain. A shield on a unit at full health
  // also brings the bar up, but hit points of 0 never do.
  if (hp > 0 && (hp != maxHp || shieldHp != 0)) OnSetActiveMinistatusUi(true);
  MiniStatusUiBase::OnUpdateHpUi(maxHp, hp, shieldHp);
}

void MiniStatusUiChampion::Init(UnitBody& body) {
  MiniStatusUiBase::Init(body);
  SkillChargeSlider->FillAmount = 0;
  // The unit is used unchecked here, so the body must already have one when the bar is set up.
  OnUpdateGrade(Unit()->Grade);
  if (ActiveSkillButton) InitActiveSkillButton(*Unit());
}

void MiniStatusUiChampion::InitActiveSkillButton(const UnitObject& champion) {
  const bool isReplay = champion.Battle().Context.IsReplay;
  const float scale = CameraController::GetActiveSkillButtonScale() * (isReplay ? kReplayButtonShare : 1);
  // An earlier pulse would keep writing the scale set below. In a replay no new one is started, so
  // the button stays at its half size.
  _pulse.Kill();
  ActiveSkillButton->SetActive(false);
  ActiveSkillButton->SetLocalScale(scale);
  if (!isReplay) {
    _pulse =
        Tweens::Scale(*ActiveSkillButton, scale * kPulseGrowth, kPulseSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
  }
  OnSetVisibleSelectedIconFrame(false);
  LoadSpriteAsync(*ActiveSkillButtonIcon, ResourceCategoryType::IconActiveSkill,
                  std::to_string(champion.OriginalUnitId));
}

// Grades count from 0 and are shown from 1.
void MiniStatusUiChampion::OnUpdateGrade(int grade) { GradeText->Text = std::to_string(grade + 1); }

void MiniStatusUiChampion::OnSetVisibleSelectedIconFrame(bool visible) {
  if (ActiveSkillButtonPressed) ActiveSkillButtonPressed->SetActive(visible);
}

// The bar only reads its champion; whoever asks goes on to give it orders.
UnitObject* MiniStatusUiChampion::GetActor() const { return const_cast<UnitObject*>(Unit()); }

void MiniStatusUiChampion::OnAfterFrame() {
  // The base's early return doesn't leave this method, so the unit is checked again below.
  MiniStatusUiBase::OnAfterFrame();
  const UnitObject* champion = Unit();
  if (!champion) return;
  SkillChargeSlider->FillAmount = champion->Charge.Progress();
  GradeProgress->FillAmount = champion->GetGradeExpProgress();
  if (ActiveSkillButton) RefreshActiveSkillButton(*champion);
}

void MiniStatusUiChampion::RefreshActiveSkillButton(const UnitObject& champion) {
  // Being shown and being usable are separate: an available skill that can't be carried out right
  // now keeps its button, with the disabled picture in place of the glow.
  const bool isShown =
      !champion.IsDeadOrDespawned() && !champion.Decider.IsInSpawnAction() && champion.Charge.IsActiveSkillAvailable();
  ActiveSkillButton->SetActive(isShown);
  if (!isShown) return;
  const bool isUsable = champion.Decider.CanExecuteActiveAction();
  ActiveSkillButtonGlow->SetActive(isUsable);
  ActiveSkillButtonDisabled->SetActive(!isUsable);
}

}  // namespace velmor
