#pragma once

#include "protocol/nomivex_table.h"

namespace velmor {

// Every message that the client and the server exchange, with its id. A new message is added to the list in
// catalogue.cpp; a room message, to the sub-types of `RoomMessageBase`.
const NomivexTable& MessageCatalogue();

}  // namespace velmor
