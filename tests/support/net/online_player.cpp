/*
 * Logs a client in to a hosted server over a local connection. One task updates the communicator
 * each frame, and `LogIn` steps the engine while it waits for the connection and then the reply.
 */
#include "support/net/online_player.h"

#include "net/room/room_task_processor.h"
#include "net/session/context_changes.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"

namespace velmor {

OnlinePlayer::OnlinePlayer(TestEngine& engine)
    : Server(engine.Web, server::Tables::Installed), _engine(engine), _tasks(G::Engine().Tasks()) {
  _tasks.Start(ProcessUpdates());
}

Task OnlinePlayer::ProcessUpdates() {
  for (;;) {
    co_await NextFrame{};
    // The task starts before `Connect` has set a communicator, so there may be none yet.
    if (G::Comm()) G::Comm()->Update();
  }
}

Communicator& OnlinePlayer::Connect() {
  G::SetComm(std::make_shared<Communicator>(IPEndPoint{"127.0.0.1", Server.Port()}));
  G::Comm()->Start();
  return *G::Comm();
}

Communicator& OnlinePlayer::LogIn() {
  Communicator& comm = Connect();
  _engine.StepUntil([&] { return comm.IsConnected(); });
  const CallPtr call = G::ChannelSend(PqLogin{AuthType::Guest, kAuthToken}, SendingAction::None);
  _engine.StepUntil([&] { return call->IsDone(); });
  const PrLogin* reply = call->As<PrLogin>();
  // A failed call also counts as done, and is told apart by having no `PrLogin` reply.
  if (!reply) throw std::runtime_error("The login was refused.");

  comm.SessionToken = reply->SessionToken;
  G::Player().Uid = reply->Uid;
  G::Player().ApplyUserContextSnapshot(reply->UserContext);
  G::Player().ApplyGuildContextSnapshot(reply->GuildContext);
  // The handlers for pushed changes are set after the snapshots, so that a change has a state to
  // apply to.
  comm.SetHandler<PcUserContextChange>(
      [](const auto& push) { G::ApplyUserContextChange(push.UserContextChange, push.AnalyticsType); });
  comm.SetHandler<PcGuildContextChange>([](const auto& push) { G::ApplyGuildContextChange(push.GuildContextChange); });
  comm.SetHandler<PcApplyGuildContext>(
      [](const auto& push) { G::Player().ApplyGuildContextSnapshot(push.GuildContext); });
  RoomTaskProcessor::RegistPacketHandler();
  return comm;
}

}  // namespace velmor
