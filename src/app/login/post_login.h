// What is fetched and loaded once the player is known. The requests fail quietly: the game can start without a mailbox,
// old battles or the chat.
#pragma once

#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

class LoadingBar;

namespace LoginTaskProcessor {

// Only for a player who still has lessons ahead. False when a table is missing or faulty.
ValueTask<bool> ProcessLoadTutorialTables();

// All of the below, the warm-up of the first battle, the language and the badges. It leaves the bar full.
Task ProcessPostLogin(Ref<LoadingBar> loadingBar);

// With the digests of the senders and of their guilds.
Task ProcessReloadPostData();
Task ProcessGetBattleRecords();
// Empties the chat whatever the guild. True once the channel is joined.
ValueTask<bool> ProcessJoinChatChannel(int guildId);

}  // namespace LoginTaskProcessor
}  // namespace velmor
