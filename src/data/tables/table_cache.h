#pragma once

#include <cstdint>
#include <optional>
#include <utility>

// What a row type works out from its whole table, such as how many cards are enabled, kept from its first use. The type
// forgets it in its `SetDirty()`, which the data loader calls before a patch changes the table's rows in place. A table
// that is not the one it was worked out from, after a fresh load or in a battle's own set, has it worked out again.
//
// One thread runs the game, and the tables are only read there, so nothing here is locked.
namespace velmor {

template <class Row, class T>
class TableCache {
 public:
  // `compute` takes no arguments and reads `Row::Table()`. The reference holds until the table changes.
  template <class Compute>
  const T& Get(Compute&& compute) {
    const uint64_t contents = Row::Table().Contents();
    if (!_value || _contents != contents) {
      _value.reset();
      _value.emplace(std::forward<Compute>(compute)());
      _contents = contents;
    }
    return *_value;
  }

  void Forget() { _value.reset(); }

 private:
  std::optional<T> _value;
  uint64_t _contents = 0;
};

}  // namespace velmor
