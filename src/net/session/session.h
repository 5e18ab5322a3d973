// Who is playing and through which connection, and the contexts that outlive a scene. The login writes most of it and
// everybody reads it. The player themselves is in the model: `G::Uid()`, `G::Uc()` and `G::Gc()`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/simulation/control/game_context.h"
#include "core/service.h"
#include "data/enums/account.h"
#include "model/player_state.h"
#include "net/session/dev_context.h"
#include "net/session/main_context.h"
#include "net/transport/communicator.h"
#include "protocol/messages/chat.h"

namespace velmor {

class ServerEndPointData;

struct ChatContext {
  // Everything received since the channel was joined, in the order it came: the history after any line pushed while
  // the join was under way.
  std::vector<ChatMessageInfo> MessageInofs;
};

struct Session {
  // Null until the login has chosen a profile.
  std::shared_ptr<ServerEndPointData> ServerEndPoint;
  // Change it with `G::SetComm`.
  std::shared_ptr<Communicator> Comm;
  // Why the last session ended, and what the login scene is to say about it.
  Communicator::StopReasonType CommStopReason{};
  std::string CommErrorMessage;

  bool OfflineMode = false;
  velmor::AuthType AuthType{};
  // Never log it.
  std::string AuthToken;
  std::string AuthId;
  std::string AuthLoginId;
  std::string AuthName;

  velmor::MainContext MainContext;
  // The important notice shows at most once in a run of the game.
  bool HasShownImportantNotice = false;
  velmor::ChatContext ChatContext;
  velmor::DevContext DevContext;
  velmor::GameContext GameContext;
};

namespace G {

inline velmor::Session& Session() { return Installed<velmor::Session>::Get(); }

// Null when there is no session.
inline Communicator* Comm() { return Session().Comm.get(); }
// Stops the one before, if it still runs, which fails its open requests.
void SetComm(std::shared_ptr<Communicator> comm);

inline bool OfflineMode() { return Session().OfflineMode; }
inline velmor::MainContext& MainContext() { return Session().MainContext; }
inline velmor::ChatContext& ChatContext() { return Session().ChatContext; }
inline velmor::DevContext& DevContext() { return Session().DevContext; }
// The current or the next battle. Assign a new one to prepare a battle.
inline velmor::GameContext& GameContext() { return Session().GameContext; }

}  // namespace G
}  // namespace velmor
