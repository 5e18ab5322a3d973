// All the rules over the account at once, for code that uses several kinds. They are shared with the server, which runs
// the changing ones online; the client runs those only offline, and the checks everywhere.
#pragma once

#include "model/rules/achievements.h"
#include "model/rules/chests.h"
#include "model/rules/decks.h"
#include "model/rules/gains.h"
#include "model/rules/grants.h"
#include "model/rules/mailbox.h"
#include "model/rules/ownership.h"
#include "model/rules/progress.h"
#include "model/rules/shop.h"
