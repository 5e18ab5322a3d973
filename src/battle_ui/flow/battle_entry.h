// The one way into a battle, from the login, from any page of the menu and from the list of replays.
#pragma once

namespace velmor {

// Covers the screen with the loading dialog that suits `G::GameContext()`, and loads the battle's scene behind it.
void EnterBattle();

}  // namespace velmor
