#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/enums/battle.h"
#include "data/enums/user_tutorial.h"
#include "protocol/room/battle_records.h"

namespace velmor {

// Only ever moves forward.
enum class GameState { None, Preparing, ResourceInitialized, GameStarted, BattleStarted, BattleFinished };

enum class CameraMode { Camera1, Camera2, Camera3, Camera4, Camera5, Camera6 };

enum class TutorialActionUiControlType : int;

// One battle's settings and where it stands. Whoever prepares a battle fills a new one and keeps it for as long as the
// controller lives; the controller moves the state and writes the outcome.
struct GameContext {
  // The player at this client. In a replay of other players' battle, the one whose side is watched.
  int LocalUid = 0;
  std::vector<PlayerTeamData> TeamDatas;
  TeamSide MyTeamSide = TeamSide::None;
  std::string MapObjectName;
  GameModeType GameMode = GameModeType::None;
  // The campaign stage or the tutorial deck, depending on the mode.
  int ModeExtraValue = 0;
  bool IsOneGuardTowerMode = false;
  UserTutorial TutorialType{};
  // The local player's progress. Bots go easy on a lead only for those who have finished the lessons.
  UserTutorial CompletedTutorials{};
  velmor::CameraMode CameraMode = CameraMode::Camera1;
  uint8_t TierLevel = 0;
  // Every side but the local player's is played by the bot.
  bool PlayAlone = false;
  int RandomSeed = 0;
  int64_t RoomToken = 0;
  bool IsReplay = false;
  int MasterUserUid = 0;

  // The end has been decided. The battle goes on until the finish message comes back from the room.
  bool FinishBattleTrigger = false;
  velmor::BattleEndType BattleEndType = BattleEndType::None;
  // `None` is a draw.
  TeamSide WinnerSide = TeamSide::None;
  velmor::GameState GameState = GameState::None;

  int GameTimeOutSeconds = 0;
  int MaxSpellMana = 0;
  int MaxChampionMana = 0;
  std::map<TutorialActionUiControlType, bool> UiVisibleControlMapForTutorial;

  // The master alone decides what must not be decided twice: attacks, hit points, deaths, the bot's moves and the end.
  bool IsMaster() const { return IsReplay || MasterUserUid == LocalUid; }
  // The time-out is noticed on the first whole second past it, and the finish comes back from the room after that.
  int LongestBattleSeconds() const { return GameTimeOutSeconds + 2; }
};

}  // namespace velmor
