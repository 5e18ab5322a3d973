// What the dialogs that describe a card are opened with. A level of 0 means that the player does not own the card.
#pragma once

namespace velmor {

struct SummonerCardInfoDialogArgument {
  int CardId = 0;
  int CardLevel = 0;
};

struct ChampionCardInfoDialogArgument {
  int CardId = 0;
  int CardLevel = 0;
  bool IsInDeck = false;
};

// Also for `SpawnSpellInfoDialog`.
struct SpellInfoDialogArgument {
  int SpellCardId = 0;
  int SummonerCardId = 0;
  int SummonerCardLevel = 0;
  bool IsInDeck = false;
};

struct RuneInfoDialogArgument {
  int RuneId = 0;
  bool IsInDeck = false;
};

}  // namespace velmor
