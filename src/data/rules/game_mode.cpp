/*
 * Sorts the battle modes into groups by plain comparison, without any state. The wider questions,
 * such as the number of users or the scene, are answered through the group predicates, so adding a
 * mode to a group changes those answers too.
 */
#include "data/rules/game_mode.h"

#include <stdexcept>

namespace velmor {
namespace {

using enum GameModeType;

bool IsAgainstPlayer(GameModeType mode) { return mode == Pvp || mode == GuildFriendlyBattle || mode == PersonalMatch; }

}  // namespace

int GetRequiredUserCount(GameModeType mode) {
  if (IsCampaignOrTrainingGame(mode)) return 1;
  return IsAgainstPlayer(mode) ? 2 : -1;
}

bool IsBattleRecordingType(GameModeType mode) { return mode == Training || mode == Pvp; }

bool IsUseEmotionType(GameModeType mode) { return mode == Training || IsAgainstPlayer(mode); }

bool IsCampaignOrTrainingGame(GameModeType mode) { return mode == Tutorial || mode == Training || mode == Campaign; }

bool IsDoNotSyncUpdateHp(GameModeType mode) {
  return mode == Tutorial || mode == Campaign || mode == SkillTool || mode == Simulator;
}

std::string_view GetGameSceneName(GameModeType mode) {
  // Tested first because the group below also holds `Tutorial` and would give it "GameScene".
  if (mode == Tutorial) return "TutorialScene";
  if (IsCampaignOrTrainingGame(mode) || IsAgainstPlayer(mode)) return "GameScene";
  throw std::invalid_argument("Invalid gamemode - no scene exists");
}

}  // namespace velmor
