/*
 * Battle events come in through the On... methods and are passed on to the part that shows them:
 * the announcement queue, the two countdowns, the hit arrows, the feeds or tags made under the
 * spell notice parent. FeedOf decides which side's column an event belongs to, and whether it is
 * listed at all, since the player's own side is listed in replays alone. Init has to run before
 * the events and before OnHide, as they use the battle and the parent it stores.
 */
#include "battle_ui/hud/notices/game_scene_notice.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/map/lanes.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/spell_cards.h"
#include "battle_ui/hud/hud_helpers.h"
#include "battle_ui/hud/notices/battle_feed.h"
#include "battle_ui/hud/notices/event_notice.h"
#include "battle_ui/hud/notices/field_notices.h"
#include "battle_ui/hud/notices/hit_notice.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "data/rows/levels.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/hierarchy.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameSceneNotice");
constexpr float kCancelledActionRise = 20;
constexpr float kCancelledActionSeconds = 1.5f;

template <class Notice>
Notice* AddFieldNotice(const std::string& templateName, Node& parent) {
  return G::ResourceManager().Instantiate<Notice>(ResourceCategoryType::UiTemplateGameScene, templateName, &parent);
}

// Takes the feed and the entry as they come: a side without a feed or an event without an entry
// adds nothing, so callers need no checks of their own.
void AddTo(BattleFeed* feed, std::optional<BattleNoticeData> entry) {
  if (feed && entry) feed->Add(std::move(*entry));
}

}  // namespace

void GameSceneNotice::Init(GameController& battle, Node& spellNoticeParent) {
  _battle = &battle;
  _spellNoticeParent = &spellNoticeParent;
}

void GameSceneNotice::OnShow() {
  // The last countdown may have left the announcements lowered.
  Accessor.Event->SetLowered(false);
  AllowEventNotice();
}

void GameSceneNotice::OnHide() {
  Accessor.Event->Disallow();
  // Disallow keeps the waiting announcements, so they are cleared as well, or they could appear at
  // the next OnShow.
  Accessor.Event->Clear();
  for (const Ref<Animation>& part : {Accessor.CountDown, Accessor.CountDownInCenter, Accessor.AllyGuardianHit})
    part->SetActive(false);
  for (const Ref<HitNotice>& arrow : {Accessor.GuardianHitUis, Accessor.TopTowerHitUis, Accessor.BottomTowerHitUis})
    arrow->Reset();
  Accessor.CancelledAction->SetActive(false);
  Accessor.AllyBattle->Clear();
  Accessor.EnemyBattle->Clear();
  // Skill and spell tags live under this parent and are not kept elsewhere, so destroying its
  // children removes them.
  DestroyChildAll(*_spellNoticeParent);
}

void GameSceneNotice::AllowEventNotice() { Accessor.Event->Allow(); }

void GameSceneNotice::DisallowEventNoticeBecauseOfTutorialGuide() { Accessor.Event->Disallow(); }

void GameSceneNotice::OnPlayTimeEachSecond(int playTimeSeconds) {
  // With a time-out of 180 seconds and 170 played, 10 remain. Past the time-out the number is
  // negative and nothing is shown.
  const int remainSeconds = _battle->Context.GameTimeOutSeconds - playTimeSeconds;
  if (remainSeconds < 0 || !GameRule::IsTimeOverCheck()) return;
  // An exact match, so that the announcement comes at one second, whereas the countdown below runs
  // on each second from its limit down to 0.
  if (remainSeconds == Constant::Time::RemainTimeWarningLevelFirst) {
    Accessor.Event->Enqueue(EventNoticeType::RemainTime,
                            fmt::format("{} {}", remainSeconds, Nls::Str("초 후 전투 종료")),
                            Nls::Str("종료시 타워가 많은 가디언 승리"), EventNoticeTitleColorType::Normal);
  }
  if (remainSeconds <= Constant::Time::RemainTimeWarningLevelThird) ShowCountDown(remainSeconds);
}

void GameSceneNotice::ShowCountDown(int remainSeconds) {
  // The last seconds count in the centre and the earlier ones at the side. Announcements are
  // lowered for the side countdown and return to their place when the centre takes over.
  const bool isInCenter = remainSeconds <= Constant::Time::RemainTimeWarningLevelForth;
  Accessor.Event->SetLowered(!isInCenter);
  Accessor.CountDown->SetActive(!isInCenter);
  (isInCenter ? Accessor.CountDownInCenter_Text : Accessor.CountDown_Text)->Text = std::to_string(remainSeconds);
  // The clip is restarted for each number, so that every second has its own beat.
  RestartClip(isInCenter ? *Accessor.CountDownInCenter : *Accessor.CountDown, "CountDown");
}

void GameSceneNotice::OnPhaseLevelUpdated(uint8_t level) {
  // A level without a row is passed over silently.
  if (const PhaseLevel* phase = PhaseLevel::FindPhaseLevel(level)) {
    Accessor.Event->Enqueue(EventNoticeType::PhaseLevelUp, phase->NoticeTitle, phase->NoticeDescription,
                            EventNoticeTitleColorType::Normal);
  }
}

void GameSceneNotice::OnPlayerReleased(int uid) {
  const std::vector<PlayerTeamData>& teams = _battle->Context.TeamDatas;
  // The event carries a user id, while the feed needs the nickname. A player without one is listed
  // with empty brackets.
  const auto team = std::ranges::find(teams, uid, &PlayerTeamData::Id);
  if (team == teams.end()) return kLog.Warn("Ignored the leaving of {}, who is not in this battle", uid);
  Accessor.EnemyBattle->Add(BattleNoticeData::PlayerDisconnected(team->Nickname.value_or("")));
}

void GameSceneNotice::OnNoticeAboutCancelledAction(std::string_view text) {
  Node& notice = *Accessor.CancelledAction;
  // A new message takes the place of the last, whose ending hides the notice before it shows again.
  _cancelledActionMove.Kill();
  notice.SetActive(true);
  // The last message may have been stopped anywhere on its rise, up to 20, so the new one starts
  // from 0 again.
  notice.SetLocalPositionY(0);
  Accessor.CancelledAction_Text->Text = text;
  // Stopped half-way, the message goes all the same instead of hanging over the field.
  _cancelledActionMove =
      Tweens::LocalMoveY(notice, kCancelledActionRise, kCancelledActionSeconds).OnKill(&notice, [&notice] {
        notice.SetActive(false);
      });
}

void GameSceneNotice::OnShowAllyGuardianHitEffect(UnitObject& unit) {
  RestartClip(*Accessor.AllyGuardianHit, "AllyGuardianHit");
  Accessor.GuardianHitUis->Show(unit);
}

void GameSceneNotice::OnShowAllyTowerHitEffect(UnitObject& unit) {
  (IsTopLinePosition(unit.Position) ? Accessor.TopTowerHitUis : Accessor.BottomTowerHitUis)->Show(unit);
}

// A fallen guard tower is announced in any battle, with the title in the colour of the side that
// lost it. The feed entry is separate and also covers summoners and champions.
void GameSceneNotice::OnUnitDead(UnitObject& dead, UnitObject* attacker, int attackSpellCardId) {
  if (IsGuardTower(dead.UnitObjectType) && dead.IsAlly) {
    Accessor.Event->Enqueue(EventNoticeType::AllyTowerBroken, Nls::Str("타워 파괴됨"), Nls::Str("가디언 방어력 약화됨"),
                            EventNoticeTitleColorType::Blue);
  } else if (IsGuardTower(dead.UnitObjectType)) {
    Accessor.Event->Enqueue(EventNoticeType::EnemyTowerBroken, Nls::Str("적 타워 파괴"),
                            Nls::Str("적 가디언 방어력 약화"), EventNoticeTitleColorType::Red);
  }
  // The replay check is needed besides FeedOf, which gives the enemy's column in a normal battle
  // too; without it the enemy's deaths would be listed there. The entry goes to the side of the
  // dead unit, not of the killer.
  if (_battle->Context.IsReplay) AddTo(FeedOf(dead.TeamId), BattleNoticeData::Death(dead, attacker, attackSpellCardId));
}

void GameSceneNotice::OnSpawnChampion(int teamId, int tableId) {
  if (TeamHandler* team = _battle->GetTeamHandler(teamId))
    AddTo(FeedOf(teamId), BattleNoticeData::SpawnChampion(*team, tableId));
}

// In a normal battle the player's own spells stop at the missing feed and get neither an entry nor
// a tag. In a replay both sides get them.
void GameSceneNotice::OnSpellCardCasted(int teamId, int spellCardId, int manaCost, Vec3 position) {
  BattleFeed* feed = FeedOf(teamId);
  const SpellCard* spell = SpellCard::Table().TryGet(spellCardId);
  if (!feed || !spell) return;
  feed->Add(BattleNoticeData::CastSpell(*spell, manaCost));
  // Spells that spawn units are listed in the feed but get no tag on the field.
  if (IsSpawnSpell(*spell)) return;
  if (auto* notice = AddFieldNotice<SpellNotice>("SpellNotice", *_spellNoticeParent))
    notice->Init(*spell, position, _battle->IsAllyTeam(teamId));
}

// The tag appears for either side, while the entry depends on FeedOf and on the actor having a
// champion card.
void GameSceneNotice::OnActiveSkillExecuted(UnitObject& actor) {
  ShowSkillNotice(actor, SkillActionType::Active);
  AddTo(FeedOf(actor.TeamId), BattleNoticeData::CastActive(actor));
}

void GameSceneNotice::OnPassiveSkillExecuted(UnitObject& actor) { ShowSkillNotice(actor, SkillActionType::Passive); }

void GameSceneNotice::ShowSkillNotice(UnitObject& actor, SkillActionType skillActionType) {
  if (auto* notice = AddFieldNotice<PassiveSkillNotice>("PassiveSkillNotice", *_spellNoticeParent))
    notice->Init(actor, skillActionType);
}

void GameSceneNotice::OnSkillCanceled(const UnitObject& actor, SkillActionType skillActionType) {
  // The tags are not tracked, so the current ones are searched for under the parent. Each compares
  // actor and skill type itself, and a tag that has already gone is simply not found.
  for (PassiveSkillNotice* notice : _spellNoticeParent->GetComponentsInChildren<PassiveSkillNotice>())
    notice->TryShowCancelMark(actor, skillActionType);
}

// An opponent's team gets the enemy column in any battle. An allied team gets its own column in a
// replay and null otherwise, so callers must expect null.
BattleFeed* GameSceneNotice::FeedOf(int teamId) const {
  if (!_battle->IsAllyTeam(teamId)) return Accessor.EnemyBattle.Get();
  return _battle->Context.IsReplay ? Accessor.AllyBattle.Get() : nullptr;
}

}  // namespace velmor
