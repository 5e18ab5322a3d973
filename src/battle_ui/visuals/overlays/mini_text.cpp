/*
 * Places a label over its unit on each fixed step and hides it when its time is up or the unit
 * dies. Setup stores the unit and the offsets and must come before a text, since a text without a
 * living unit is dropped. Each new text switches the label on again and restarts the countdown.
 */
#include "battle_ui/visuals/overlays/mini_text.h"

#include "battle/simulation/units/unit_object.h"
#include "battle_ui/visuals/overlays/billboard.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("MiniText");

}  // namespace

void MiniText::Init(const UnitAnchor& unit, float height, bool heightBasedOnCharacter, float front, Color color,
                    bool inActiveOnDead) {
  _unit = unit;
  _height = height;
  _heightBasedOnCharacter = heightBasedOnCharacter;
  _front = front;
  _inActiveOnDead = inActiveOnDead;
  Label->Color = color;
  _showTimer.reset();
  _hasWarned = false;
}

bool MiniText::IsUnitGone() const { return !_unit || _unit.Unit->IsDeadOrDespawned(); }

void MiniText::SetText(std::string_view text, float seconds) {
  if (IsUnitGone()) return;
  // A label used before may have gone with its last unit.
  SetActive(true);
  Label->GetNode().SetActive(true);
  Label->Text = text;
  _showTimer.emplace(TimerUpdateType::FixedStepUpdate, seconds);
}

void MiniText::OnFixedStep() {
  if (!_unit) return;
  // A label is never worth stopping the battle's step for.
  try {
    if (_unit.Unit->IsDeadOrDespawned()) return SetActive(false);
    const Vec3 below = _unit.Position();
    // For a height of 3 and a unit at y = 1, the first way lifts by 3 and puts the label at y = 4;
    // the second lifts by 2 and puts it at 3.
    const float lift = _heightBasedOnCharacter ? _height : _height - below.y;
    GetNode().SetPosition(below + kUp * lift + Vec3(0, 0, -_front));
    FaceCamera(GetNode(), 1);
    if (_showTimer && !_showTimer->Active()) Label->GetNode().SetActive(false);
  } catch (const std::exception& error) {
    // Only the first failure after each setup is logged, since a lasting one would otherwise
    // repeat on every step.
    if (!std::exchange(_hasWarned, true)) kLog.Warn("Left where it was: {}", error.what());
  }
}

}  // namespace velmor
