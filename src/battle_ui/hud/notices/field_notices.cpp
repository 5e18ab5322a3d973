/*
 * Tags on the field keep a world position as their anchor and are placed on the canvas again after
 * each frame, so they stay on their spot while the camera moves. The derived notices set their
 * anchor or actor first and then call the shared Show, which fills in the text, plays the show
 * clip and starts the timer for the hide clip. A skill tag follows its unit; a spell tag stays
 * where the spell landed.
 */
#include "battle_ui/hud/notices/field_notices.h"

#include "battle/simulation/units/unit_object.h"
#include "battle_ui/hud/hud_helpers.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "ui/display/images.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr float kSkillNoticeSeconds = 2;
constexpr float kSpellNoticeSeconds = 2.5f;

}  // namespace

void FieldNotice::Show(std::string text, bool isAlly, std::string_view clip, float seconds) {
  Text->Text = std::move(text);
  Frame->Color = G::Theme().GetColor(isAlly ? "ally" : "enemy");
  // Places the tag before its clip starts rather than after the first frame. The call is virtual,
  // so a skill tag takes its actor's position here, which is why Init sets the actor before Show.
  OnAfterFrame();
  Animation->Play(clip);
  GetNode().GetOrAddComponent<CallBackTimer>().StartTimer(seconds, this,
                                                          [this] { Animation->Play("SpellNoticeHide"); });
}

void FieldNotice::OnAfterFrame() {
  // When the anchor gives no screen point, the tag keeps its last position.
  if (const std::optional<Vec2> point = FieldToScreen(_anchor)) GetNode().SetPosition(ScreenToCanvas(*point));
}

void PassiveSkillNotice::Init(UnitObject& actor, SkillActionType skillActionType) {
  _actor = &actor;
  _skillActionType = skillActionType;
  const Unit& row = Unit::Table()[actor.TableId];
  if (skillActionType == SkillActionType::Active) {
    Show(row.ActiveSkillName, actor.IsAlly, "ActiveSkillNoticeShow", kSkillNoticeSeconds);
  } else {
    Show(row.PassiveSkillName, actor.IsAlly, "SpellNoticeShow", kSkillNoticeSeconds);
  }
}

void PassiveSkillNotice::TryShowCancelMark(const UnitObject& actor, SkillActionType skillActionType) {
  // Both must match, so cancelling an active skill does not mark the same unit's passive tag.
  if (_actor == &actor && _skillActionType == skillActionType) CancelMark->SetActive(true);
}

void PassiveSkillNotice::OnAfterFrame() {
  // Once the unit has despawned the anchor is no longer updated, and the tag ends its time at the
  // last known place.
  if (_actor && !_actor->IsDespawned()) _anchor = _actor->Position;
  FieldNotice::OnAfterFrame();
}

void SpellNotice::Init(const SpellCard& spell, Vec3 position, bool isAlly) {
  _anchor = position + kUp * spell.NoticeOffset;
  LoadSprite(*Icon, GetSpellSlotResourceCategory(spell), spell.ResourceName());
  Show(spell.Name, isAlly, "SpellNoticeShow", kSpellNoticeSeconds);
  // Has to follow Show, which gives `Frame` the colour of the side.
  Icon_Frame->Color = Frame->Color;
}

}  // namespace velmor
