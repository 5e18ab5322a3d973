/*
 * Sets up the parts of the battle screen that the scene supplies, then passes battle events and
 * touches on to them. Init has to come first, since the handlers rely on the teams and parts it
 * stores. Events about one side's cards go through SpellBarOf and ChampionBarOf: here the enemy's
 * find no bar and are dropped, while a derived screen can return one. Notices and the top bar are
 * called directly. A touch brings up the description and, where something can be used, the input
 * area; its release puts both away.
 */
#include "battle_ui/hud/normal_game_ui_handler.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/cards/game_scene_champion.h"
#include "battle_ui/hud/cards/game_scene_spell.h"
#include "battle_ui/hud/cards/indicator_description.h"
#include "battle_ui/hud/dev_game_scene_option.h"
#include "battle_ui/hud/game_scene_accessor.h"
#include "battle_ui/hud/notices/game_scene_notice.h"
#include "battle_ui/hud/top/game_scene_emotion.h"
#include "battle_ui/hud/top/game_scene_top_bar.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"

namespace velmor {

void NormalGameUiHandler::Init(const Argument& argument) {
  TeamHandler = &argument.TeamHandler;
  EnemyTeamHandler = &argument.EnemyTeamHandler;
  TopBarUis = argument.GameSceneAccessor.GameSceneTopBar;
  NoticeUis = argument.GameSceneAccessor.GameSceneNotice;
  SpellNoticeParentTf = argument.GameSceneAccessor.SpellNoticeParent;

  // The teams and parts are stored before this point because InitCardUis, which derived screens
  // replace, reads TeamHandler.
  TopBarUis->Init(TeamHandler->Battle());
  NoticeUis->Init(TeamHandler->Battle(), *SpellNoticeParentTf);
  InitCardUis(argument);
  // Comes after every part is initialised, as it calls OnHide on them. With false the duration is
  // 0, so nothing slides out before the battle has begun.
  Hide(false);
  Initialized = true;
}

// The accessor holds these parts as optional, but this version uses the emotion, spell and
// champion parts unchecked. A screen whose scene leaves them out has to override it.
void NormalGameUiHandler::InitCardUis(const Argument& argument) {
  const GameSceneAccessor& accessor = argument.GameSceneAccessor;
  ChampionUis = accessor.GameSceneChampion;
  SpellUis = accessor.GameSceneSpell;
  EmotionUis = accessor.GameSceneEmotion;
  _indicatorDescription = accessor.IndicatorDescription;
  _inputArea = accessor.InputArea;
  _cancelArea = accessor.CancelArea;

  GameController& battle = TeamHandler->Battle();
  // Decided once for the whole battle: turning the filter off later does not bring the emotion
  // part in through ShowUis.
  _usesEmotions = !G::Config().EmotionFilter && IsUseEmotionType(battle.Context.GameMode);
  EmotionUis->Init(battle);
  EmotionUis->SetActive(_usesEmotions);

  SpellUis->Init(*TeamHandler);
  ChampionUis->Init(*TeamHandler);
  // A player exactly at the beginner tier still gets the guides.
  if (G::Uc().User->TierLevel <= GameRule::Data().BeginnerTierLevel) {
    SpellUis->ShowNormalSlotGuide();
    ChampionUis->ShowSlotGuide();
  }
  // Offline, the account's permission is not consulted.
  const bool isDeveloper = G::OfflineMode() || G::Uc().User->Permission >= UserPermission::Developer;
  if (argument.DevUi && isDeveloper) InitDevUi(*argument.DevUi);
}

void NormalGameUiHandler::InitDevUi(Node& parent) {
  _devOption = G::ResourceManager().Instantiate<DevGameSceneOption>(ResourceCategoryType::UiTemplateGameScene,
                                                                    "DevGameSceneOption", &parent);
  // _devOption stays null if the template cannot be made, just as when there is no panel, so each
  // use of it checks first.
  if (_devOption) _devOption->Init(*TeamHandler);
}

// Null also when the side is the own one but the scene has no spell bar. Callers take null to mean
// that there is nothing to update.
GameSceneSpell* NormalGameUiHandler::SpellBarOf(int teamId) const {
  return teamId == TeamHandler->Id ? SpellUis.Get() : nullptr;
}

GameSceneChampion* NormalGameUiHandler::ChampionBarOf(int teamId) const {
  return teamId == TeamHandler->Id ? ChampionUis.Get() : nullptr;
}

std::vector<BattleChampionSlot*> NormalGameUiHandler::ChampionSlots() const {
  // Without a bar the base class answers with an empty list, so the input finds nothing to pick
  // up.
  return ChampionUis ? ChampionUis->ChampionSlots : GameUiHandler::ChampionSlots();
}

std::vector<BattleSpellCardSlot*> NormalGameUiHandler::SpellCardButtons() const {
  return SpellUis ? SpellUis->SpellCardButtons : GameUiHandler::SpellCardButtons();
}

BattleSpellCardSlot* NormalGameUiHandler::UltimateSpellCardSlot() const {
  return SpellUis ? SpellUis->Accessor.UltimateSpellCardSlot.Get() : nullptr;
}

void NormalGameUiHandler::Show() { ShowUis(Constant::Time::DurationOfShowUi); }

void NormalGameUiHandler::Hide(bool showAnimation) { HideUis(showAnimation ? Constant::Time::DurationOfShowUi : 0); }

void NormalGameUiHandler::ShowUis(float duration) {
  TopBarUis->OnShow(duration);
  if (SpellUis) SpellUis->OnShow(duration);
  if (ChampionUis) ChampionUis->OnShow(duration);
  // EmotionUis needs no check here. The flag becomes true only in this class's InitCardUis, which
  // has used the part already; a screen that overrides that function leaves it false.
  if (_usesEmotions) EmotionUis->OnShow(duration);
  NoticeUis->OnShow();
  if (_devOption) _devOption->SetActive(true);
}

void NormalGameUiHandler::HideUis(float duration) {
  TopBarUis->OnHide(duration);
  if (SpellUis) SpellUis->OnHide(duration);
  if (ChampionUis) ChampionUis->OnHide(duration);
  // Whatever the filter says, the tutorial may have brought it in.
  if (EmotionUis) EmotionUis->OnHide(duration);
  NoticeUis->OnHide();
  // Else it shows through the result, half under its panels.
  if (_devOption) _devOption->SetActive(false);
  // A card may still be held when the screen goes away, so its description and the input area must
  // go too.
  HideHoldingUis();
}

void NormalGameUiHandler::CleanToRestartReplay() {
  // Calls HideUis rather than the virtual Hide, so a derived screen's own Hide is not run on a
  // restart.
  HideUis(0);
  // Both sides are asked although this class has a bar only for the own one; a screen that shows
  // both gets both cleaned.
  for (const int teamId : {TeamHandler->Id, EnemyTeamHandler->Id}) {
    if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->CleanToRestartReplay();
    if (GameSceneChampion* bar = ChampionBarOf(teamId)) bar->CleanToRestartReplay();
  }
}

void NormalGameUiHandler::ResetSurrenderButton() { TopBarUis->ResetSurrenderButton(); }

// The course of the battle.

void NormalGameUiHandler::OnPlayerReleased(int uid) { NoticeUis->OnPlayerReleased(uid); }

void NormalGameUiHandler::OnPlayTimeEachSecond(int playTimeSeconds) {
  TopBarUis->OnPlayTimeEachSecond(playTimeSeconds);
  NoticeUis->OnPlayTimeEachSecond(playTimeSeconds);
  for (const int teamId : {TeamHandler->Id, EnemyTeamHandler->Id}) {
    if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->OnPlayTimeEachSecond(playTimeSeconds);
  }
  // Equality, not "at least", so the button is reset in that one second and not in each one after
  // it.
  if (playTimeSeconds == Constant::AllowSurrenderTime) ResetSurrenderButton();
}

void NormalGameUiHandler::OnPhaseLevelUpdated(uint8_t level) { NoticeUis->OnPhaseLevelUpdated(level); }

void NormalGameUiHandler::OnSetAiActive(int teamId, bool active) {
  // The button stands for the own side, so a switch of the enemy's bot leaves it as it is.
  if (_devOption && teamId == TeamHandler->Id) _devOption->UpdateAutoPlayButton(active);
}

void NormalGameUiHandler::OnEmotionExpressed(int senderUid, EmotionType emotionType) {
  // The filter is read at each emotion, unlike _usesEmotions, so a change during the battle takes
  // effect at once.
  if (!G::Config().EmotionFilter) TopBarUis->OnEmotionExpressed(senderUid, emotionType);
}

void NormalGameUiHandler::OnNoticeAboutCancelledAction(std::string_view text) {
  NoticeUis->OnNoticeAboutCancelledAction(text);
}

// Units.

void NormalGameUiHandler::OnUnitDead(int, UnitObject& dead, UnitObject* attacker, int attackSpellCardId, bool) {
  NoticeUis->OnUnitDead(dead, attacker, attackSpellCardId);
}

void NormalGameUiHandler::OnActiveSkillExecuted(int, UnitObject& actor) {
  // Skills of other units pass without a notice, here and in the next two handlers.
  if (IsChampion(actor.UnitObjectType)) NoticeUis->OnActiveSkillExecuted(actor);
}

void NormalGameUiHandler::OnPassiveSkillExecuted(int, UnitObject& actor) {
  if (IsChampion(actor.UnitObjectType)) NoticeUis->OnPassiveSkillExecuted(actor);
}

void NormalGameUiHandler::OnSkillCanceled(int, UnitObject& actor, SkillActionType skillActionType) {
  if (IsChampion(actor.UnitObjectType)) NoticeUis->OnSkillCanceled(actor, skillActionType);
}

void NormalGameUiHandler::OnShowAllyGuardianHitEffect(UnitObject& unit) {
  if (TeamHandler->InBattle) NoticeUis->OnShowAllyGuardianHitEffect(unit);
}

void NormalGameUiHandler::OnShowAllyTowerHitEffect(UnitObject& unit) {
  if (TeamHandler->InBattle) NoticeUis->OnShowAllyTowerHitEffect(unit);
}

void NormalGameUiHandler::OnUpdateSummonerHp() {
  // Outside the battle neither Summoner is touched.
  if (!TeamHandler->InBattle) return;
  TopBarUis->UpdateSummonerHpBar(static_cast<float>(TeamHandler->Summoner->Hp),
                                 static_cast<float>(EnemyTeamHandler->Summoner->Hp));
}

void NormalGameUiHandler::OnChangeSummonerMaxHp(int teamId) {
  // Any id but the own one is taken for the enemy's. There is no InBattle check here, so that
  // side's Summoner must already exist.
  const bool isAlly = teamId == TeamHandler->Id;
  const UnitObject& summoner = *(isAlly ? TeamHandler : EnemyTeamHandler)->Summoner;
  TopBarUis->OnChangeSummonerMaxHp(isAlly, static_cast<float>(summoner.Health.MaxHp()));
}

// Champion cards.

void NormalGameUiHandler::OnSpawnChampion(int teamId, int tableId) {
  // The card bar hears only of its own side's champion, the notices of either side's.
  if (GameSceneChampion* bar = ChampionBarOf(teamId)) bar->OnSpawnChampion(tableId);
  NoticeUis->OnSpawnChampion(teamId, tableId);
}

void NormalGameUiHandler::OnUpdateChampionMana(int teamId, int) {
  if (GameSceneChampion* bar = ChampionBarOf(teamId)) bar->OnUpdateChampionMana();
}

void NormalGameUiHandler::OnUpdateChampionGrade(int originalUnitId, int newGrade, int teamId) {
  if (GameSceneChampion* bar = ChampionBarOf(teamId)) bar->OnUpdateChampionGrade(originalUnitId, newGrade);
}

void NormalGameUiHandler::OnImmedateChampionSpawnable(int teamId, int) {
  if (GameSceneChampion* bar = ChampionBarOf(teamId)) bar->OnImmedateChampionSpawnable();
}

// Spell cards. The spell bar learns of a cast from its dealer.

void NormalGameUiHandler::OnSpellCardCasted(int teamId, int spellCardId, int manaCost, bool, Vec3 position) {
  NoticeUis->OnSpellCardCasted(teamId, spellCardId, manaCost, position);
}

void NormalGameUiHandler::OnSpellReservationDropped(int teamId, const BattleSpellCard& card) {
  if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->OnSpellReservationDropped(card);
}

void NormalGameUiHandler::OnUpdateMana(int teamId, int, bool, bool showChargeEffect) {
  if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->OnUpdateMana(showChargeEffect);
  // The id is compared directly instead of asking SpellBarOf, since a screen with bars for both
  // sides would otherwise refresh the description for the enemy's mana too.
  if (_indicatorDescription && teamId == TeamHandler->Id) _indicatorDescription->OnUpdateManaUis();
}

void NormalGameUiHandler::OnChangeManaRegenSpeed(int teamId) {
  if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->OnChangeManaRegenSpeed();
}

void NormalGameUiHandler::OnChangeSpellManaCost(int teamId) {
  if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->OnChangeSpellManaCost();
}

void NormalGameUiHandler::OnUnlockUltimateSpellCard(int teamId, int, float) {
  if (GameSceneSpell* bar = SpellBarOf(teamId)) bar->OnUnlockUltimateSpellCard();
}

// The finger.

void NormalGameUiHandler::OnSpellCardPressed(BattleSpellCardSlot& slot, Vec2 position) {
  // An empty slot has no card to describe or to play.
  if (!slot.BattleSpellCard) return;
  slot.OnSlotPressed();
  // The content is set first, because showing the description passes only a position and a height.
  _indicatorDescription->SetByBattleSpellCard(slot, *TeamHandler);
  ShowIndicatorDesc(position);
  _inputArea->SetActive(true);
}

void NormalGameUiHandler::OnSpellCardReleased(BattleSpellCardSlot& slot) {
  slot.OnSlotReleased();
  HideHoldingUis();
}

void NormalGameUiHandler::OnChampionCardPressed(BattleChampionSlot& slot, Vec2 position) {
  _indicatorDescription->SetByBattleChampionSlot(slot);
  ShowIndicatorDesc(position);
  // A champion still on the field can be read about but not played: its description shows, while
  // the slot is not pressed and the input area stays off.
  if (!slot.BattleChampionCard->Champion.IsDeadOrDespawned()) return;
  slot.OnSlotPressed();
  _inputArea->SetActive(true);
}

void NormalGameUiHandler::OnChampionCardReleased(BattleChampionSlot& slot) {
  // Runs after every release, also when the press stopped at the description, so OnSlotReleased
  // has to cope without an OnSlotPressed before it.
  slot.OnSlotReleased();
  HideHoldingUis();
}

// The slot is left unused, as it is null for a champion that a skill has put on the field.
void NormalGameUiHandler::OnActiveSkillPressed(UnitObject& actor, BattleChampionSlot*, Vec2 position) {
  _indicatorDescription->SetByActiveSkill(actor);
  ShowIndicatorDesc(position);
  _inputArea->SetActive(true);
}

// The press and both kinds of pressing end here, so the description is given each new position of
// the finger, inside the cancel area or out of it. It needs both the description and the cancel
// area to be there.
void NormalGameUiHandler::ShowIndicatorDesc(Vec2 position) {
  _indicatorDescription->Show(position, _cancelArea->Size().y);
}

// Both parts are checked because HideUis also calls this on screens that have neither. Calling it
// with nothing held does no harm.
void NormalGameUiHandler::HideHoldingUis() {
  if (_indicatorDescription) _indicatorDescription->Hide();
  if (_inputArea) _inputArea->SetActive(false);
}

}  // namespace velmor
