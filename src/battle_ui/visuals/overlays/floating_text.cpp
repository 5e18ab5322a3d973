/*
 * Shows floating texts over a unit and keeps those of one unit from covering each other. The stack
 * spawns a text from the pool, lifts the earlier ones of its group and then has the new one style
 * itself and play its clip. The end of the clip returns the text to the pool, and the stack drops
 * the dead entry the next time it shows something.
 */
#include "battle_ui/visuals/overlays/floating_text.h"

#include <fmt/format.h>

#include "battle/simulation/units/unit_object.h"
#include "battle_ui/visuals/overlays/billboard.h"
#include "resources/constants.h"
#include "resources/pools/pool_mananger.h"

namespace velmor {
namespace {

constexpr float kShift = 0.9f;
// Of the font's size, at an outline thickness of 1.
constexpr float kWidestOutline = 0.24f;

// Relies on the enum's order: this value and all after it count as critical, so an enumerator
// added at the end would too.
bool IsCritical(HpTextUpdateType hitType) { return hitType >= HpTextUpdateType::CriticalPhysicalSkillHit; }

}  // namespace

void FloatingText::Show(std::string_view text, const FloatFontSetting& font, const UnitAnchor& unit,
                        HpTextUpdateType hitType) {
  const FloatingAnimationType motion = IsCritical(hitType) ? FloatingAnimationType::Damage : font.AnimationType;
  // Only the end of a clip would ever take it away.
  if (motion == FloatingAnimationType::None) return OnCompleted();

  // An empty anchor makes the update after each frame do nothing. It is assigned in either case,
  // so a reused text doesn't go on following its last unit.
  _followed = font.IsFollowObject ? unit : UnitAnchor();
  GetNode().SetPosition({unit.Position().x, font.OffsetPosY + unit.Unit->Height, unit.Position().z});
  FaceCamera(GetNode(), 1);

  Text->Text = text;
  Text->FontSize = static_cast<float>(font.FontSize);
  Text->Font = font.IsBold ? FontWeight::Black : FontWeight::Bold;
  Text->TopColor = font.TopColor;
  Text->BottomColor = font.BottomColor;
  Text->OutlineColor = font.OutlineColor;
  // A thickness of 0.5 at font size 40 gives 0.5 * 0.24 * 40 = 4.8.
  Text->Outline = font.OutlineThickness * kWidestOutline * Text->FontSize;
  if (IsCritical(hitType)) ShowCriticalIcon(hitType);

  // A pooled text may come back with the speed of 0 from an earlier pause, which would freeze the
  // new clip.
  SetPaused(false);
  // The clip's name is built from the enumerator, as in FloatingText_DamageType, so renaming one
  // means renaming the clip.
  Animation->Play(fmt::format("FloatingText_{}Type", EnumName(motion)));
}

void FloatingText::ShowCriticalIcon(HpTextUpdateType hitType) {
  const auto show = [&](const Ref<Image>& icon, HpTextUpdateType kind) {
    if (!icon) return;
    icon->SetActive(hitType == kind);
    // Moves the icon half the text's width to the left, -40 for a width of 80. The text and its
    // font must be set by now, since the width depends on them.
    icon->GetNode().SetAnchoredPosition({-Text->PreferredWidth() / 2, 0});
  };
  show(PhysicalCriticalIcon, HpTextUpdateType::CriticalPhysicalSkillHit);
  show(MagicalCriticalIcon, HpTextUpdateType::CriticalMagicalSkillHit);
  show(FixedCriticalIcon, HpTextUpdateType::CriticalFixedSkillHit);
}

void FloatingText::ShiftY() { GetNode().SetPosition(GetNode().Position() + kUp * kShift); }

void FloatingText::OnAfterFrame() {
  if (!_followed) return;
  const Vec3 below = _followed.Position();
  // Only x and z follow the unit. The text keeps its own y, and with it any lift from later texts.
  GetNode().SetPosition({below.x, GetNode().Position().y, below.z});
}

void FloatingTextStack::Show(std::string_view text, const FloatFontSetting& font, const UnitAnchor& unit,
                             HpTextUpdateType hitType, Node& canvas) {
  namespace Name = Constant::Asset::Name;
  // Only the hit-point numbers can be switched off by their font; the other texts always show.
  if (hitType != HpTextUpdateType::None && !font.IsEnable) return;
  const PooledRef shown = G::PoolMananger().TrySpawn(
      {ResourceCategoryType::BillboardText, IsCritical(hitType) ? Name::CriticalHitFloatingText : Name::FloatingText},
      &canvas);
  if (!shown) return;
  // Must come before the loop, which uses each entry's text without checking it.
  std::erase_if(_entries, [](const Entry& entry) { return !entry.Text; });
  for (const Entry& earlier : _entries) {
    if (earlier.Group == font.ShiftGroup) earlier.Text->Require<FloatingText>().ShiftY();
  }
  // Added after the loop, so that the new text isn't lifted along with the earlier ones.
  _entries.push_back({shown, font.ShiftGroup});
  shown->Require<FloatingText>().Show(text, font, unit, hitType);
}

void FloatingTextStack::SetPaused(bool isPaused) {
  for (const Entry& entry : _entries) {
    if (entry.Text) entry.Text->Require<FloatingText>().SetPaused(isPaused);
  }
}

}  // namespace velmor
