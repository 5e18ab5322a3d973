/*
 * Draws one player's account panel, hit point bar and speech balloon. Init fills in the texts and
 * images and sets the starting hit points. Later values come through UpdateHp, which compares them
 * with the stored ones to tell a hit from healing. The panel, the speech and the hit flash each
 * keep their own tween, which is killed before a new one starts, so that two never move the same
 * thing. Speaking also brings the account panel in.
 */
#include "battle_ui/hud/top/top_bar_side.h"

#include <algorithm>

#include "battle_ui/visuals/overlays/hp_slider.h"
#include "core/text/strings.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "protocol/room/battle_records.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr float kAccountHiddenY = 100;
constexpr float kAccountSlideSeconds = 0.4f;
constexpr float kHpSlideSeconds = 0.2f;
constexpr float kBalloonBelowHpY = -36;
constexpr float kHitFlashSeconds = 0.2f;
constexpr float kSpeechSeconds = 3;
constexpr float kSpeechStepSeconds = 0.1f;

}  // namespace

// Taken before any flash can turn the bar white, because each flash fades back to this colour.
void TopBarSide::OnBuilt() { _hpColor = Accessor.Hp_HpBar->Color; }

void TopBarSide::Init(const PlayerTeamData& teamData, float maxHp) {
  Accessor.Nickname->Text = teamData.Nickname.value_or("");
  Accessor.GuildName->Text = teamData.GuildName.value_or("");
  FitNickname(HasText(teamData.GuildName));
  Accessor.Rating_Text->Text = std::to_string(teamData.TierRating);
  LoadFlagAsync(*Accessor.Flag, teamData.LocaleCode);
  LoadTierIconAsync(*Accessor.Rating_Icon, teamData.TierLevel);
  LoadOtherPlayerIconAsync(*Accessor.PlayerIcon, teamData.PlayerIconId, teamData.FacebookUserId);

  // Stored first, since SetMaxHp hands the stored hit points to the slider. The other way round,
  // the bar would start from the last battle's value.
  _hp = maxHp;
  SetMaxHp(maxHp);
  Accessor.Hp->SetShieldHp(0);
  Accessor.Hp->Settle();
  Accessor.Hp_Init->SetActive(true);
  // Back to the height used while the bar is out of sight; ShowHpBarUi lowers it to -36.
  Accessor.SpeechBalloon->SetAnchoredPosition({Accessor.SpeechBalloon->AnchoredPosition().x, 0});
}

void TopBarSide::FitNickname(bool hasGuild) {
  Label& nickname = *Accessor.Nickname;
  // Measured only once, before this method first changes the box. A later Init for a team with a
  // guild can then restore the layout, even if the box was stretched in between.
  if (!_nicknameAboveGuild) _nicknameAboveGuild = {nickname.GetNode().OffsetMin(), nickname.GetNode().OffsetMax()};
  auto [min, max] = *_nicknameAboveGuild;
  // The lower of the two bottom edges wins: a name ending at 10 above a guild line ending at -12
  // is stretched down to -12.
  if (!hasGuild) min.y = std::min(min.y, Accessor.GuildName->GetNode().OffsetMin().y);
  nickname.GetNode().SetOffsets(min, max);
  nickname.Wrap = !hasGuild;
}

void TopBarSide::OnHide(float duration) {
  _hpSlide.Out(Accessor.Hp->GetNode(), duration);
  _speech.Kill();
  Accessor.SpeechBalloon->SetActive(false);
  _accountMove.Kill();
  // Starts from wherever the panel is now, so one that is only half in leaves without a jump.
  _accountMove = Tweens::AnchoredMoveY(*Accessor.AccountInfo, kAccountHiddenY, duration);
}

void TopBarSide::StartShowAccountInfoAnimation(float showDuration) {
  Node& panel = *Accessor.AccountInfo;
  _accountMove.Kill();
  // From above the screen each time, also when it was still in sight.
  panel.SetAnchoredPosition({panel.AnchoredPosition().x, kAccountHiddenY});
  _accountMove = Tweens::Sequence(this)
                     .Append(Tweens::AnchoredMoveY(panel, 0, kAccountSlideSeconds))
                     .AppendInterval(showDuration)
                     .Append(Tweens::AnchoredMoveY(panel, kAccountHiddenY, kAccountSlideSeconds));
}

void TopBarSide::Say(std::string message) {
  Node& balloon = *Accessor.SpeechBalloon;
  // The last words end first, so that their ending does not hide these.
  _speech.Kill();
  Accessor.SpeechBalloon_Message->Text = std::move(message);
  balloon.SetActive(true);
  balloon.SetLocalScale(0.4f);
  // However the words end, stopped with the rest of the screen or not, the balloon goes with them rather than staying
  // over the bar, frozen half-way.
  _speech = Tweens::Sequence(this)
                .Append(Tweens::Scale(balloon, 1.2f, kSpeechStepSeconds))
                .Append(Tweens::Scale(balloon, 1, kSpeechStepSeconds))
                .AppendInterval(kSpeechSeconds)
                .Append(Tweens::Scale(balloon, 0, kSpeechStepSeconds))
                .OnKill(&balloon, [&balloon] { balloon.SetActive(false); });
  // The panel comes along for the same 3 seconds of rest, so the speaker's name is seen with the
  // words. This also cuts short a longer showing that was still running.
  StartShowAccountInfoAnimation(kSpeechSeconds);
}

void TopBarSide::ShowHpBarUi() {
  _hpSlide.In(Accessor.Hp->GetNode(), kHpSlideSeconds).SetEase(Ease::OutCubic);
  Tweens::AnchoredMoveY(*Accessor.SpeechBalloon, kBalloonBelowHpY, kHpSlideSeconds).SetEase(Ease::OutCubic);
}

bool TopBarSide::UpdateHp(float hp) {
  // The old value is swapped out here, so each change is compared with the call before it and not
  // with the maximum.
  const float before = std::exchange(_hp, hp);
  if (hp != before) Accessor.Hp->SetHp(hp);
  // Healing has already moved the slider by now, but it neither flashes nor counts as a hit.
  if (hp >= before) return false;

  // An earlier flash would go on tinting the bar while this one starts again from white.
  _hitFlash.Kill();
  Accessor.Hp_HpBar->Color = Color::White();
  _hitFlash = Tweens::Tint(*Accessor.Hp_HpBar, _hpColor, kHitFlashSeconds);
  Accessor.Hp_Init->SetActive(false);
  return true;
}

void TopBarSide::SetMaxHp(float maxHp) {
  Accessor.Hp->MaxHp = maxHp;
  // The slider is given the hit points again so that its display follows the new maximum, even
  // though the points themselves did not change.
  Accessor.Hp->SetHp(_hp);
}

}  // namespace velmor
