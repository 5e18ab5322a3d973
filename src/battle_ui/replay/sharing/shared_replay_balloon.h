// A shared replay in the guild's chat. It shows both players, and fetches the file only when somebody wants to watch it
// or to know more. The chat makes one from "UiTemplateMainScene/SharedReplayBalloon" for each such message.
#pragma once

#include "battle_ui/replay/sharing/battle_record_digest.h"
#include "battle_ui/replay/sharing/shared_replay_link.h"
#include "engine/scene/component.h"

namespace velmor {

class CustomButton;
class Label;
class PlayerPlate;

struct SharedReplayBalloonAccessor {
  Ref<Label> SenderText, TimeText;
  Ref<Node> Players;
  Ref<PlayerPlate> MyInfo_Account, EnemyInfo_Account;
  Ref<CustomButton> WatchButton;
  VELMOR_ACCESSOR(SharedReplayBalloonAccessor, SenderText, TimeText, Players, MyInfo_Account, EnemyInfo_Account,
                  WatchButton)
};

class SharedReplayBalloon : public Component {
 public:
  VELMOR_COMPONENT(SharedReplayBalloon, Component, Accessor, OnBattleInfoClicked, OnMyInfoClicked, OnEnemyInfoClicked,
                   OnWatchButtonClicked)

  SharedReplayBalloonAccessor Accessor;

  // A link that has expired also clears its day out of the cache.
  void Init(const std::string& nickname, const std::string& message, TimeSpan timeSpanFromReceivedTime);

 private:
  void OnBattleInfoClicked();
  void OnMyInfoClicked();
  void OnEnemyInfoClicked();
  void OnWatchButtonClicked();

  void StartOnScene(const Task& task) const;
  // These tell the player why not. The link, unless the message has none or it has expired.
  std::optional<SharedReplayLink> AvailableLink() const;
  ValueTask<bool> ReadBattleRecord();

  Task ProcessShowBattleInfo();
  Task ProcessShowProfile(std::string nickname);
  Task ProcessWatch();

  BattleRecordDigest _digest;
  // None for a message that makes no sense.
  std::optional<SharedReplayLink> _link;
  std::optional<BattleRecord> _battleRecord;
};

}  // namespace velmor
