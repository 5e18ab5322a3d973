#pragma once

namespace velmor::LoginTaskProcessor {

// Gives the current communicator a handler for every push, those of the battle rooms included, and lets through the
// pushes that it has held back since it connected. Most handlers end in an event of push_events.h.
void RegistPacketHandler();

}  // namespace velmor::LoginTaskProcessor
