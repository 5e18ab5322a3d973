/*
 * Shows an arrow for one hit unit while its clip plays. Show stores the unit and restarts the
 * clip, and each frame then picks the node's x or deactivates it once the clip has ended.
 */
#include "battle_ui/hud/notices/hit_notice.h"

#include "battle/simulation/units/unit_object.h"
#include "battle_ui/hud/hud_helpers.h"
#include "data/rules/game_rule.h"
#include "engine/animation/animation.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/templates/theme.h"

namespace velmor {
namespace {

constexpr float kOutOfSightShift = -500;

}  // namespace

void HitNotice::OnBuilt() {
  _originalX = GetNode().AnchoredPosition().x;
  // One stored colour serves both images, since Reset gives the arrow and the background this same
  // value.
  _originalColor = Bg->Color;
}

void HitNotice::Show(UnitObject& unit) {
  _unit = &unit;
  if (unit.Health.HpRatio() < GameRule::Data().RateOfAllyGuardianLowHpAnimation)
    Arrow->Color = Bg->Color = G::Theme().GetColor("danger");
  SetActive(true);
  RestartClip(*Contents, "HitNoticeUiShow");
}

void HitNotice::Reset() {
  Arrow->Color = Bg->Color = _originalColor;
  SetActive(false);
}

void HitNotice::OnAfterFrame() {
  if (!_unit || !Contents->IsPlaying()) return SetActive(false);
  const float x = IsUnitShownInUiCamera(*_unit) ? _originalX + kOutOfSightShift : _originalX;
  GetNode().SetAnchoredPosition({x, GetNode().AnchoredPosition().y});
}

}  // namespace velmor
