// One entry of the battle feed, and what such an entry says about each kind of event.
#pragma once

#include <optional>
#include <string>

#include "core/math/color.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "resources/resource_category.h"

namespace velmor {

class Image;
class Label;
class TeamHandler;
class UnitObject;
struct SpellCard;

struct BattleNoticeData {
  struct Picture {
    ResourceCategoryType Category{};
    std::string Name;
    bool IsUltimate = false;
  };
  struct Kill {
    std::string MarkName;
    std::optional<Picture> Killer;
  };

  // Who acted, or who died.
  Picture Icon;
  std::string Text;
  Color TextColor;
  std::string TextHead;
  Color TextHeadColor;
  std::optional<Kill> KillInfo;

  static BattleNoticeData CastSpell(const SpellCard& spell, int manaCost);
  static BattleNoticeData PlayerDisconnected(const std::string& nickname);
  // These give nothing for a unit that the feed does not report.
  static std::optional<BattleNoticeData> CastActive(const UnitObject& actor);
  static std::optional<BattleNoticeData> SpawnChampion(TeamHandler& team, int unitId);
  static std::optional<BattleNoticeData> Death(const UnitObject& dead, const UnitObject* attacker, int spellCardId);
};

struct BattleNoticeAccessor {
  // `KillInfo_Icon` is the kind of kill.
  Ref<Image> Icon, Icon_Frame, Freshness, KillInfo_Icon, KillInfo_KillerIcon, KillInfo_KillerIcon_Frame;
  Ref<Node> Icon_DeadMark, CastingInfo, KillInfo;
  Ref<Label> CastingInfo_TextHead, CastingInfo_Text, KillInfo_Text;
  VELMOR_ACCESSOR(BattleNoticeAccessor, Icon, Icon_Frame, Freshness, KillInfo_Icon, KillInfo_KillerIcon,
                  KillInfo_KillerIcon_Frame, Icon_DeadMark, CastingInfo, KillInfo, CastingInfo_TextHead,
                  CastingInfo_Text, KillInfo_Text)
};

class BattleNotice : public Component {
 public:
  VELMOR_COMPONENT(BattleNotice, Component, Accessor)

  BattleNoticeAccessor Accessor;

  void Set(const BattleNoticeData& data);

 private:
  Tween _freshness;
};

}  // namespace velmor
