#pragma once

#include <string>

#include "data/tables/table_row.h"

namespace velmor {

// A hint for the loading screen.
struct Tip : TableRow<Tip> {
  VELMOR_RECORD(Tip);

  int Id = 0;
  std::string TipText;
};

}  // namespace velmor
