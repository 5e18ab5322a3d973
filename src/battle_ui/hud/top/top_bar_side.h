// One player's half of the top bar: the account panel that slides in for a while, the summoner's hit points and the
// speech balloon.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "battle_ui/hud/hud_helpers.h"
#include "core/math/color.h"
#include "engine/scene/component.h"

namespace velmor {

class HpSlider;
class Image;
class Label;
struct PlayerTeamData;

struct TopBarSideAccessor {
  Ref<Node> AccountInfo, SpeechBalloon, Hp_Init;
  Ref<Label> Nickname, GuildName, Rating_Text, SpeechBalloon_Message;
  Ref<Image> PlayerIcon, Flag, Rating_Icon, Hp_HpBar;
  Ref<HpSlider> Hp;
  VELMOR_ACCESSOR(TopBarSideAccessor, AccountInfo, SpeechBalloon, Hp_Init, Nickname, GuildName, Rating_Text,
                  SpeechBalloon_Message, PlayerIcon, Flag, Rating_Icon, Hp_HpBar, Hp)
};

class TopBarSide : public Component {
 public:
  VELMOR_COMPONENT(TopBarSide, Component, Accessor)

  TopBarSideAccessor Accessor;

  void Init(const PlayerTeamData& teamData, float maxHp);
  void OnHide(float duration);

  void StartShowAccountInfoAnimation(float showDuration);
  void Say(std::string message);

  void ShowHpBarUi();
  // True, after a flash, when the hit points went down.
  bool UpdateHp(float hp);
  void SetMaxHp(float maxHp);

 private:
  void OnBuilt() override;
  // Without a guild, the name takes the guild's line too and may go on to a second line: a long name, such as a
  // campaign stage's, then stays readable beside the rating.
  void FitNickname(bool hasGuild);

  float _hp = 0;
  Color _hpColor;
  Slide _hpSlide{Slide::Axis::Y, 14, 50};
  Tween _accountMove;
  Tween _speech;
  Tween _hitFlash;
  // The name's box as the template lays it out, above the guild's.
  std::optional<std::pair<Vec2, Vec2>> _nicknameAboveGuild;
};

}  // namespace velmor
