// The screen of an ordinary battle: it sets the HUD up and hands each event to the part that shows it. The tutorial's
// and the replay's screens derive from it. It must not be called once its battle is gone.
#pragma once

#include "battle_ui/hud/game_ui_handler.h"

namespace velmor {

class DevGameSceneOption;
class GameSceneAccessor;
class GameSceneChampion;
class GameSceneEmotion;
class GameSceneNotice;
class GameSceneSpell;
class GameSceneTopBar;
class IndicatorDescription;

class NormalGameUiHandler : public GameUiHandler {
 public:
  struct Argument {
    // Of a battle that is initialised and has not started.
    velmor::TeamHandler& TeamHandler;
    velmor::TeamHandler& EnemyTeamHandler;
    velmor::GameSceneAccessor& GameSceneAccessor;
    // The parent of the developer's option panel. Without one there is no panel.
    Node* DevUi = nullptr;
  };

  Ref<GameSceneTopBar> TopBarUis;
  Ref<GameSceneNotice> NoticeUis;
  Ref<GameSceneChampion> ChampionUis;
  Ref<GameSceneSpell> SpellUis;
  Ref<GameSceneEmotion> EmotionUis;
  Ref<Node> SpellNoticeParentTf;

  // Builds the HUD and leaves it hidden until the battle starts.
  void Init(const Argument& argument);

  virtual void Show();
  virtual void Hide(bool showAnimation);
  virtual void ResetSurrenderButton();

  Node* CancelArea() const override { return _cancelArea.Get(); }
  std::vector<BattleChampionSlot*> ChampionSlots() const override;
  std::vector<BattleSpellCardSlot*> SpellCardButtons() const override;
  BattleSpellCardSlot* UltimateSpellCardSlot() const override;

  void OnSpellCardPressed(BattleSpellCardSlot& slot, Vec2 position) override;
  void OnSpellCardPressing(BattleSpellCardSlot&, Vec2 position) override { ShowIndicatorDesc(position); }
  void OnSpellCardPressingInCancelArea(BattleSpellCardSlot&, Vec2 position) override { ShowIndicatorDesc(position); }
  void OnSpellCardReleased(BattleSpellCardSlot& slot) override;
  void OnChampionCardPressed(BattleChampionSlot& slot, Vec2 position) override;
  void OnChampionCardPressing(BattleChampionSlot&, Vec2 position) override { ShowIndicatorDesc(position); }
  void OnChampionCardPressingInCancelArea(BattleChampionSlot&, Vec2 position) override { ShowIndicatorDesc(position); }
  void OnChampionCardReleased(BattleChampionSlot& slot) override;
  void OnActiveSkillPressed(UnitObject& actor, BattleChampionSlot*, Vec2 position) override;
  void OnActiveSkillPressing(UnitObject&, Vec2 position) override { ShowIndicatorDesc(position); }
  void OnActiveSkillPressingInCancelArea(UnitObject&, Vec2 position) override { ShowIndicatorDesc(position); }
  void OnActiveSkillReleased(UnitObject&, BattleChampionSlot*) override { HideHoldingUis(); }

 protected:
  // Everything below the top bar and the notices. A replay builds both sides' bars instead, and names them in the two
  // functions that follow; the events then find their way by themselves.
  virtual void InitCardUis(const Argument& argument);
  // Null for a side whose cards are not on show.
  virtual GameSceneSpell* SpellBarOf(int teamId) const;
  virtual GameSceneChampion* ChampionBarOf(int teamId) const;

  // These pass over the parts that the scene does not have.
  void ShowUis(float duration);
  void HideUis(float duration);

  void OnBattleStarted() override { Show(); }
  void OnBattleFinished() override { Hide(true); }
  void CleanToRestartReplay() override;
  void OnPlayerReleased(int uid) override;
  void OnPlayTimeEachSecond(int playTimeSeconds) override;
  void OnPhaseLevelUpdated(uint8_t level) override;
  void OnSetAiActive(int teamId, bool active) override;
  void OnEmotionExpressed(int senderUid, EmotionType emotionType) override;
  void OnNoticeAboutCancelledAction(std::string_view text) override;

  void OnUnitDead(int teamId, UnitObject& dead, UnitObject* attacker, int attackSpellCardId, bool isDropExp) override;
  void OnActiveSkillExecuted(int teamId, UnitObject& actor) override;
  void OnPassiveSkillExecuted(int teamId, UnitObject& actor) override;
  void OnSkillCanceled(int teamId, UnitObject& actor, SkillActionType skillActionType) override;
  void OnShowAllyGuardianHitEffect(UnitObject& unit) override;
  void OnShowAllyTowerHitEffect(UnitObject& unit) override;
  void OnUpdateSummonerHp() override;
  void OnChangeSummonerMaxHp(int teamId) override;

  void OnSpawnChampion(int teamId, int tableId) override;
  void OnUpdateChampionMana(int teamId, int diff) override;
  void OnUpdateChampionGrade(int originalUnitId, int newGrade, int teamId) override;
  void OnImmedateChampionSpawnable(int teamId, int increaseMana) override;

  void OnSpellCardCasted(int teamId, int spellCardId, int manaCost, bool isAlly, Vec3 position) override;
  void OnSpellReservationDropped(int teamId, const BattleSpellCard& card) override;
  void OnUpdateMana(int teamId, int diff, bool allowExceed, bool showChargeEffect) override;
  void OnChangeManaRegenSpeed(int teamId) override;
  void OnChangeSpellManaCost(int teamId) override;
  void OnUnlockUltimateSpellCard(int teamId, int spellId, float initCoolTimeSeconds) override;

 private:
  void InitDevUi(Node& parent);
  void ShowIndicatorDesc(Vec2 position);
  void HideHoldingUis();

  Ref<Node> _inputArea;
  Ref<Node> _cancelArea;
  Ref<IndicatorDescription> _indicatorDescription;
  Ref<DevGameSceneOption> _devOption;
  bool _usesEmotions = false;
};

}  // namespace velmor
