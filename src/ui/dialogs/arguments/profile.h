// What the dialogs about a player and about a quest are opened with.
#pragma once

namespace velmor {

struct ProfileDialogArgument {
  int Uid = 0;
};

struct QuestDialogArgument {
  int QuestId = 0;
};

}  // namespace velmor
