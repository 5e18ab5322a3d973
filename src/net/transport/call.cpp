/*
 * Settles a request with its final reply and tells whoever asked for it.
 */
#include "net/transport/call.h"

#include "core/guard.h"

namespace velmor {

void Call::Finish(velmor::Reply reply) {
  // The first outcome stays; later ones are ignored.
  if (_isDone) return;
  Reply = std::move(reply);
  _isDone = true;
  // Taken out first, so that the callback and all it captured are released after the run.
  if (const auto completed = std::exchange(Completed, nullptr)) RunGuarded(Message.Name(), [&] { completed(Reply); });
}

}  // namespace velmor
