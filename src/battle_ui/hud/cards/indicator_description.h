// The panel above the finger while a card or a skill is held: its name and description, how long until it can be used,
// and for a spell the mana that is missing. Filling it leaves it hidden, so that it can be placed first.
#pragma once

#include <optional>
#include <string>

#include "core/math/color.h"
#include "engine/scene/component.h"

namespace velmor {

class BattleChampionSlot;
class BattleSpellCardSlot;
class Image;
class Label;
class TeamHandler;
class UnitObject;

struct IndicatorDescriptionAccessor {
  Ref<Label> Title, Desc, CoolTimeUis_Text, ManaUis_Text;
  Ref<Node> CoolTimeUis, CoolTimeUis_needle, ManaUis;
  Ref<Image> CoolTimeUis_gauge;
  VELMOR_ACCESSOR(IndicatorDescriptionAccessor, Title, Desc, CoolTimeUis_Text, ManaUis_Text, CoolTimeUis,
                  CoolTimeUis_needle, ManaUis, CoolTimeUis_gauge)
};

class IndicatorDescription : public Component {
 public:
  VELMOR_COMPONENT(IndicatorDescription, Component, Accessor)

  IndicatorDescriptionAccessor Accessor;

  void SetByBattleSpellCard(BattleSpellCardSlot& slot, TeamHandler& team);
  void SetByBattleChampionSlot(BattleChampionSlot& slot);
  void SetByActiveSkill(UnitObject& actor);

  // Above that point of the screen, inside its parent, and clear of a strip that high along the bottom.
  void Show(Vec2 position, float bottomMargin);
  void Hide();
  void OnUpdateManaUis();

 private:
  struct Wait {
    float Seconds;
    float Progress;
    Color TextColor;
  };

  void OnBuilt() override;
  void OnAfterFrame() override;

  void Set(std::string title, std::string_view titleColor, std::string desc);
  std::optional<Wait> GetWait() const;

  // At most one of these three is set.
  Ref<BattleSpellCardSlot> _battleSpellCardSlot;
  Ref<BattleChampionSlot> _battleChampionSlot;
  Ref<UnitObject> _actorOfActiveSkill;
  Ref<TeamHandler> _team;
  Color _normalCoolTimeColor;
  Color _normalManaTextColor;
};

}  // namespace velmor
