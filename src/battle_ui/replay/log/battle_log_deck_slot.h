// The deck that one side of a past battle played, or that a player shows on the profile: a banner of its summoner, and
// icons of its champions and spells. Each opens that card's dialog, as somebody else's card.
#pragma once

#include "engine/scene/component.h"
#include "protocol/room/battle_records.h"
#include "resources/async_handle.h"

namespace velmor {

class ChampionCardSlotSmall;
class Image;
class Label;
class SpellSlot;

struct BattleLogDeckSlotAccessor {
  Ref<Image> Summoner_Button_Illust, Frame;
  Ref<Label> LevelText;
  Ref<Node> Summoner, SpellSlots, ChampionSlots;
  VELMOR_ACCESSOR(BattleLogDeckSlotAccessor, Summoner_Button_Illust, Frame, LevelText, Summoner, SpellSlots,
                  ChampionSlots)
};

class BattleLogDeckSlot : public Component {
 public:
  VELMOR_COMPONENT(BattleLogDeckSlot, Component, Accessor, ShowEmptyPlaces, ShowManaCosts, OnSummonerClicked)

  BattleLogDeckSlotAccessor Accessor;
  // Shows a place without a card, or a card that this client does not know, as an empty place that does nothing
  // when touched, rather than leaving it out.
  bool ShowEmptyPlaces = false;
  bool ShowManaCosts = false;

  AsyncGroupHandle SetAsync(const PlayerTeamData& team);
  AsyncGroupHandle SetAsync(const SummonerCardInfo& summoner, const std::vector<int>& spellCardIds,
                            const std::vector<ChampionCardInfo>& champions);

 private:
  void BuildSlots();
  AsyncGroupHandle ShowSummoner();
  AsyncGroupHandle ShowSpells(const std::vector<int>& spellCardIds);
  AsyncGroupHandle ShowChampions(const std::vector<ChampionCardInfo>& champions);
  void OnSummonerClicked();

  SummonerCardInfo _summoner;
  std::vector<Ref<SpellSlot>> _spellSlots;
  std::vector<Ref<ChampionCardSlotSmall>> _championSlots;
};

}  // namespace velmor
