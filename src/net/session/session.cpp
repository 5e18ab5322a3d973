/*
 * Replaces the session's connection and stops the old one.
 */
#include "net/session/session.h"

namespace velmor {

void G::SetComm(std::shared_ptr<Communicator> comm) {
  const auto previous = std::exchange(Session().Comm, std::move(comm));
  // Setting the same communicator again must not stop it.
  if (previous && previous != Session().Comm && !previous->IsStopped()) {
    previous->Stop(Communicator::StopReasonType::Explicit);
  }
}

}  // namespace velmor
