// What the dialogs that describe a card are opened with. A level of 0 means that the player does not own the card.
// Somebody else's card is shown without the buttons, and does not follow the changes of the player's own.
#pragma once

namespace velmor {

struct SummonerCardInfoDialogArgument {
  int CardId = 0;
  int CardLevel = 0;
  bool HideButtonUis = false;
  bool IgnoreCardInfoChange = false;
};

struct ChampionCardInfoDialogArgument {
  int CardId = 0;
  int CardLevel = 0;
  bool IsInDeck = false;
  bool HideButtonUis = false;
  bool HideCardCountUi = false;
  bool IgnoreCardInfoChange = false;
};

// Also for `SpawnSpellInfoDialog`.
struct SpellInfoDialogArgument {
  int SpellCardId = 0;
  int SummonerCardId = 0;
  int SummonerCardLevel = 0;
  bool IsInDeck = false;
  bool HideButtonUis = false;
  bool IgnoreCardInfoChange = false;
};

struct RuneInfoDialogArgument {
  int RuneId = 0;
  bool IsInDeck = false;
  bool HideButtonUis = false;
};

}  // namespace velmor
