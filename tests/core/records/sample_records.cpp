/*
 * Supplies the values that the codec tests share. The macro lists tie each record to its fields,
 * with the wire options of some fields beside them, and the two builders fill such records with
 * edge values. ForEachDamaged then takes encoded bytes and shows a reader many corrupted copies of
 * them.
 */
#include "sample_records.h"

#include <gtest/gtest.h>

namespace velmor::sample {

VELMOR_FIELDS(Coin, Type, Value);
VELMOR_FIELDS(Scalars, Int, Short, Byte, Long, Flag, Real, Kind, System, Sides, Text, Blob, Span, Huge, Precise,
              (Progress, Wire(20), kRaiseOnly));
VELMOR_FIELDS(Stamp, Time);
VELMOR_FIELDS(Tree, Numbers, Price, Children, Counts, Purse, Names);
VELMOR_FIELDS(Command, Tick);
VELMOR_FIELDS(Move, Lane, Cost);
VELMOR_FIELDS(Batch, Commands);
VELMOR_FIELDS(Unlisted);
VELMOR_SUBTYPES(Command, (Move, 501), (Batch, 600));
VELMOR_FIELDS(Row, (Id, EidCategory(Metal::Tin)));
VELMOR_FIELDS(Tuning, (Constructed, RefersOrMinusOne{{"Row", true}}), (Declared, kDefault), (Cache, kTransient),
              (Title, Named("name"), Partial("Text")), Speed, (Range, kNoWire), Opening, Retreat, (Extra, kNoWire));

// Long is 2^53 + 1, which a double rounds to ...992, so a codec that passes integers through
// double is caught. Text is present but empty, which must stay distinct from absent.
Scalars FullScalars() {
  return {.Int = -1,
          .Short = -32768,
          .Byte = 200,
          .Long = 9007199254740993,
          .Flag = true,
          .Real = 0.1f,
          .Kind = Metal::Tin,
          .System = Os::Broken,
          .Sides = Side::Ally | Side::Neutral,
          .Text = "",
          .Blob = Bytes{1, 2, 255},
          .Span = TimeSpan::FromHours(36),
          .Huge = UINT64_MAX,
          .Precise = 2,
          .Progress = 3};
}

Tree FullTree() {
  return {.Numbers = {0, -5},
          .Price = Coin{Metal::Gold, 3},
          .Children = {{}, {.Names = {"inner"}}},
          .Counts = {{Metal::Tin, 1}, {Metal::Gold, 0}},
          .Purse = {{{2, Coin{Metal::Silver, 4}}, {1, Coin()}}},
          .Names = {"", "한글"}};
}

// Every variant starts from a fresh copy, so one byte at a time is wrong. Another exception type
// escapes to the calling test.
void ForEachDamaged(const Bytes& data, void (*read)(const Bytes&)) {
  int refused = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    for (const uint8_t bits : {0x01, 0x04, 0x10, 0x80, 0xFF}) {
      Bytes damaged = data;
      damaged[i] ^= bits;
      try {
        read(damaged);
      } catch (const SerializationError&) {
        ++refused;
      }
    }
  }
  // Empty data fails here, as nothing was refused.
  EXPECT_GT(refused, 0);
}

}  // namespace velmor::sample
