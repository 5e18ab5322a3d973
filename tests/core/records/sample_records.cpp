#include "sample_records.h"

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
VELMOR_FIELDS(Row, Id);
VELMOR_FIELDS(Tuning, Constructed, (Declared, kDefault), (Cache, kTransient), (Title, Named("name"), Partial("Text")),
              Speed, (Range, kNoWire), Opening, Retreat, (Extra, kNoWire));

}  // namespace velmor::sample
