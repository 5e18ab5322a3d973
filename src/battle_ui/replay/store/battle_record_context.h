// The player's past battles and their replays on this device, and the messages of the one battle that is being recorded
// or played back. A disk that fails is logged and never keeps the game from going on.
#pragma once

#include "app/login/battle_hooks.h"
#include "battle/simulation/control/game_control_listener.h"
#include "battle_ui/replay/store/replay_file.h"
#include "core/ref.h"
#include "core/service.h"

namespace velmor {

class BattleRecordContext final : public BattleRecordStore, public GameControlListener, public Referable {
 public:
  BattleRecordContext();

  // Newest first. A record's `ReplayUrl` is none or a plain file name.
  std::vector<BattleRecord> BattleRecords;
  ReplayMessageList ReplayMessages;

  // Also deletes other players' files, and replays that are too old.
  std::optional<DateTime> LoadStoredRecords() override;
  void MergeServerRecords(const std::vector<BattleRecord>& records) override;
  // Writes the list and the recorded messages, and deletes the replays of the battles that no longer fit in the list.
  void InsertAndSaveBattleRecord(BattleRecord record);

  void ClearReplayMessage() { ReplayMessages.clear(); }
  void AddReplayMessage(const RoomMessagePtr& message) override { ReplayMessages.push_back(message); }

  // Whether the record has a replay of the present format. The file is not looked at.
  static bool IsExistValidReplayData(const BattleRecord& record);
  // Both enter the replay scene, or give false and change nothing.
  bool StartReplay(const BattleRecord& record);
  bool StartSharedReplay(const std::filesystem::path& file);

 private:
  void SaveReplayData(const BattleRecord& record) const;
  void StartReplayGame(const BattleRecord& record, ReplayMessageList messages);

  Installed<BattleRecordStore> _asStore{*this};
};

namespace G {
inline velmor::BattleRecordContext& BattleRecordContext() { return Installed<velmor::BattleRecordContext>::Get(); }
}  // namespace G

}  // namespace velmor
