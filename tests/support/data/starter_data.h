#pragma once

#include "core/text/word_checker.h"
#include "support/data/test_data.h"

namespace velmor {

// Fills whichever `GameData` is installed from content/tables. Throws when they do not load.
void LoadStarterTables();

// The game's own tables and rules, read from content/tables, for as long as this lives. A test can change them as it
// would any `TestData`.
class StarterData : public TestData {
 public:
  StarterData() { LoadStarterTables(); }

 private:
  Service<WordChecker::WordList> _words;
};

}  // namespace velmor
