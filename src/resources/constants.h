// The names that code and content have to agree on: sounds, templates, clips, bundles and preference keys.
#pragma once

#include <string>

#include "data/enums/units.h"

namespace velmor::Constant {

// Holds strings and numbers that code and content share, with a few helpers that put together
// asset names by team. `inline` gives the whole program one copy of each constant, however many
// files include them. The strings have to match their counterparts character for character, since
// a misspelt one still compiles.
inline constexpr char DateTimeToStringFormat[] = "yyyy/MM/dd HH:mm:ss";
inline constexpr int DefaultRewardChestId = 10099999;
inline constexpr float IndicatorOffsetY = 0.5f;
inline constexpr float SpawnEffectOffsetY = 0.1f;
// Seconds of play after which a player may give up.
inline constexpr int AllowSurrenderTime = 120;

// Seconds left in a battle.
namespace Time {
inline constexpr int RemainTimeWarningLevelFirst = 60;
inline constexpr int RemainTimeWarningLevelSecond = 30;
inline constexpr int RemainTimeWarningLevelThird = 30;
inline constexpr int RemainTimeWarningLevelForth = 10;
inline constexpr float DurationOfShowUi = 0.4f;
}  // namespace Time

namespace PlayerPrefKey {
// These strings are the stored keys, and the constants only refer to them. A constant can be
// renamed freely, but under a changed string a value that a device has already stored is no longer
// found.
inline constexpr char FunnelPvpCountKey[] = "FunnelPvpCount";
inline constexpr char FunnelPlayTimeKey[] = "FunnelPlayTime";
inline constexpr char FunnelPlayTimeLastSentKey[] = "FunnelPlayTimeLastSent";
inline constexpr char FunnelTierLevelLastSentKey[] = "FunnelTierLevelLastSent";
inline constexpr char FunnelTierRatingLastSentKey[] = "FunnelTierRatingLastSent";
// Spelled as players' devices already store it.
inline constexpr char FunnelClearedCampaignCountKey[] = "FunnelClearedCampaignCountCount";
// Here `Count` stands once before `LastSent`, unlike the doubled `Count` in the key above, so this
// string cannot be derived by adding `LastSent` to that one.
inline constexpr char FunnelClearedCampaignCountLastSentKey[] = "FunnelClearedCampaignCountLastSent";
inline constexpr char AnalyticsTimeOnPageKey[] = "AnalyticsTimeOnPage";
inline constexpr char LanguageCodeKey[] = "LanguageCode";
}  // namespace PlayerPrefKey

namespace Replay {
inline constexpr char SharedDataPathBase[] = "sharedReplay";
inline constexpr char SharedMarkerExt[] = ".shared";
}  // namespace Replay

namespace Sound {
inline constexpr char PopupNormal[] = "SFX_PopupAppear";
inline constexpr char PopupCaution[] = "SFX_PopupCaution";
inline constexpr char PopupCardUpgrade[] = "SFX_CardUpgrade";
inline constexpr char PopupLevelUp[] = "SFX_LevelUp";
inline constexpr char SceneChangeIn[] = "SFX_SceneChangeIn";
inline constexpr char SceneChangeOut[] = "SFX_SceneChangeOut";
// The sound's name does not follow the constant's here, nor for `PopupCardUpgrade` and
// `TypingScript`, so one cannot be worked out from the other.
inline constexpr char LayoutChange[] = "SFX_SceneChangeNormal";
inline constexpr char NoticeGeneral[] = "SFX_NoticeGeneral";
inline constexpr char GainGold[] = "SFX_GainGold";
inline constexpr char GainGem[] = "SFX_GainGem";
inline constexpr char GainDust[] = "SFX_GainDust";
inline constexpr char GainExp[] = "SFX_GainExp";
inline constexpr char GainCard[] = "SFX_GainCard";
inline constexpr char GainNewCard[] = "SFX_GainNewCard";
inline constexpr char CardCraft[] = "SFX_CardCraft";
inline constexpr char ChestOpen[] = "SFX_ChestOpen";
inline constexpr char GainChestCard[] = "SFX_GainChestCard";
inline constexpr char Purchase[] = "SFX_Purchase";
inline constexpr char DeckUnlock[] = "SFX_DeckUnlock";
inline constexpr char ArenaUp[] = "SFX_ArenaUp";
inline constexpr char BattleStart[] = "SFX_BattleStart";
inline constexpr char TierUpComplete[] = "SFX_TierUpComplete";
inline constexpr char TierUpgrading[] = "SFX_TierUpgrading";
inline constexpr char Warning[] = "SFX_Warning";
inline constexpr char Impossible[] = "SFX_Impossible";
inline constexpr char ManaUse[] = "SFX_ManaUse";
inline constexpr char MinionUpgrade[] = "SFX_MinionUpgrade";
inline constexpr char AddSpell[] = "SFX_AddSpell";
inline constexpr char NoticeTimeLeft[] = "SFX_NoticeTimeLeft";
inline constexpr char TypingScript[] = "SFX_Script";
inline constexpr char BattleVictory[] = "SFX_BattleVictory";
inline constexpr char BattleDefeat[] = "SFX_BattleDefeat";
inline constexpr char BattleDraw[] = "SFX_BattleDraw";
}  // namespace Sound

namespace Asset {

// Both paths end in a slash, so a file name is appended directly: "Tables/" and "A.json" give
// "Tables/A.json".
inline constexpr char ResourcesLocalizationPath[] = "Localization/";
inline constexpr char ResourcesTablePath[] = "Tables/";
inline constexpr char SelectedTargetFocusEffect[] = "ui_skill_focus";
inline constexpr char ActiveSkillWaitEffect[] = "ult_wait";
inline constexpr char ActiveSkillReadyEffect[] = "ult_ready";
inline constexpr char LockIconResourceName[] = "Icon_Lock";

namespace Name {
inline constexpr char AttackBox[] = "AttackBox";
inline constexpr char AttackSphere[] = "AttackSphere";
inline constexpr char BillboardText[] = "BillboardText";
inline constexpr char FloatingText[] = "FloatingText";
inline constexpr char CriticalHitFloatingText[] = "CriticalHitFloatingText";
inline constexpr char AllyTeamColorResourcePostFix[] = "_Ally";
inline constexpr char EnemyTeamColorResourcePostFix[] = "_Enemy";
}  // namespace Name

namespace BundleName {
// The table reader in data_files.cpp spells this bundle's name out as a literal, so the two have
// to change together.
inline constexpr char Tables[] = "tables";
inline constexpr char SkillDescription[] = "skilldescs";
inline constexpr char Localization[] = "localization";
inline constexpr char Effects[] = "effects";
inline constexpr char Maps[] = "maps";
inline constexpr char Models[] = "models";
}  // namespace BundleName

namespace AnimationName {
inline constexpr char Walk[] = "walk";
inline constexpr char Wait[] = "wait";
inline constexpr char Death[] = "death";
inline constexpr char AttackReady[] = "attackready";
inline constexpr char Knockdown[] = "knockdown";
inline constexpr char Stun[] = "stun";
}  // namespace AnimationName

inline std::string TeamPostFix(bool isAlly) {
  return isAlly ? Name::AllyTeamColorResourcePostFix : Name::EnemyTeamColorResourcePostFix;
}

// A replay shows more about the enemy's champions than a battle does.
inline std::string GetMiniStatusUiName(UnitObjectType type, bool isAlly, bool isReplay) {
  // True for one case only: an enemy champion in a replay. An allied champion in a replay, or
  // another kind of enemy unit, gets the plain name.
  const bool revealed = isReplay && !isAlly && type == UnitObjectType::Champion;
  // The parts are prefix, unit type and team. An enemy champion in a replay gives
  // "ReplayMiniStatusUi", the type's enum name and "_Enemy"; in a battle the first part is
  // "MiniStatusUi". Renaming an enum value therefore changes the template that is asked for.
  return (revealed ? "ReplayMiniStatusUi" : "MiniStatusUi") + std::string(EnumName(type)) + TeamPostFix(isAlly);
}
// The postfix brings its own underscore: "hero_shadow_Ally" or "hero_shadow_Enemy".
inline std::string GetShadowName(bool isAlly) { return "hero_shadow" + TeamPostFix(isAlly); }
// Colours mark the team here instead of the postfixes, so a change to those does not reach these
// names.
inline std::string GetIndicatorName(bool isAlly) { return isAlly ? "hero_indicator_blue" : "hero_indicator_red"; }
inline std::string GetHonorBuildingIndicatorName(bool isAlly) { return isAlly ? "aura_blue" : "aura_red"; }

}  // namespace Asset

namespace Layer {
inline constexpr int BattleCardSortingOrder = 10;
// Derived, so that it stays one above the battle cards when their order changes: 10 + 1 = 11 now.
inline constexpr int GuideGestureSortingOrder = BattleCardSortingOrder + 1;
}  // namespace Layer

}  // namespace velmor::Constant
