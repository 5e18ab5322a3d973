/*
 * Checks the protobuf reader and writer against exact bytes, mostly through `ExpectWire`, which
 * compares both directions. `FromWire` alone covers input that the writer would not produce but
 * the reader must accept, such as packed lists, groups or fields in another order. The remaining
 * tests cover nesting limits, damaged input, the text of errors and what a failed write leaves in
 * its buffer. The last one compares the output with what `protoc` makes of it.
 */
#include "core/records/protobuf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sample_records.h"
#include "support/core/command.h"
#include "support/core/hex.h"

namespace velmor::sample {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
std::string Wire(const T& value) {
  return ToSpacedHex(Protobuf::Serialize(value));
}

template <class T>
T FromWire(std::string_view hex) {
  return Protobuf::Deserialize<T>(FromSpacedHex(hex));
}

// Only for values whose bytes are the writer's own form, because the text must match on writing as
// well as on reading.
template <class T>
void ExpectWire(const T& value, std::string_view hex) {
  EXPECT_EQ(Wire(value), hex);
  EXPECT_EQ(FromWire<T>(hex), value) << hex;
}

// Each field begins with a tag, its number times eight plus the wire type, so 0x08 is field 1 as a
// varint. A negative integer is extended to 64 bits whatever its own width, hence ten bytes for -1
// even in `Short`. Text and blob are written when set but empty, which keeps them apart from unset
// ones.
TEST(Protobuf, Scalars) {
  // A span is a zigzag count and a unit. B4 01 is 180, which stands for 90, with unit 2 for
  // minutes; B8 17 is 3000, which stands for 1500, with unit 4 for milliseconds. Unit 0F marks the
  // extreme values.
  const std::pair<Scalars, const char*> cases[] = {
      {{}, ""},
      {{.Int = -1}, "08 FF FF FF FF FF FF FF FF FF 01"},
      {{.Short = -1}, "10 FF FF FF FF FF FF FF FF FF 01"},
      {{.Byte = 200, .Flag = true}, "18 C8 01 28 01"},
      {{.Real = 1}, "35 00 00 80 3F"},
      {{.Kind = Metal::Tin}, "38 64"},
      {{.Sides = Side{-1}}, "48 FF FF FF FF FF FF FF FF FF 01"},
      {{.Text = "", .Blob = Bytes()}, "52 00 5A 00"},
      {{.Span = TimeSpan::FromMinutes(90)}, "62 05 08 B4 01 10 02"},
      {{.Span = TimeSpan::FromSeconds(1.5)}, "62 05 08 B8 17 10 04"},
      {{.Span = TimeSpan::MinValue()}, "62 04 08 01 10 0F"},
      {{.Progress = 1}, "A0 01 01"},
  };
  for (const auto& [value, hex] : cases) ExpectWire(value, hex);
  EXPECT_EQ(FromWire<Scalars>(Wire(FullScalars())), FullScalars());
  // A value that is no record is wrapped as field 1, and here even its zero is written.
  ExpectWire(Metal::None, "08 00");
}

TEST(Protobuf, Dates) {
  // A date is a span since 1970 in the largest unit that holds it exactly, and unit 0, days, is
  // left out. For 1900 the count BD 8F 03 is 51133, which zigzag turns into -25567 days.
  const std::pair<DateTime, const char*> cases[] = {
      {DateTime::UnixEpoch(), "0A 00"},
      {DateTime::FromCalendar(1970, 1, 2), "0A 02 08 02"},
      {DateTime::FromCalendar(1969, 12, 31, 23), "0A 04 08 01 10 01"},
      {DateTime::FromCalendar(1900, 1, 1), "0A 04 08 BD 8F 03"},
      {DateTime::FromCalendar(2017, 3, 1, 9, 30, 15).AddSeconds(0.25), "0A 09 08 A4 B5 A5 93 D1 56 10 04"},
      {DateTime::MinValue(), "0A 04 08 01 10 0F"},
      {DateTime::MaxValue(), "0A 04 08 02 10 0F"},
  };
  for (const auto& [date, hex] : cases) ExpectWire(Stamp{date}, hex);
  EXPECT_EQ(FromWire<Stamp>("0A 02 18 01").Time.Kind, DateTimeKind::Utc);
  // The same field as a fixed 64-bit number holds plain ticks since 1970, and the next line reads
  // it as a group.
  EXPECT_EQ(FromWire<Stamp>("09 05 00 00 00 00 00 00 00").Time.Ticks, DateTime::kUnixEpochTicks + 5);
  EXPECT_EQ(FromWire<Stamp>("0B 08 02 0C").Time, DateTime::FromCalendar(1970, 1, 2));
  // Refused in turn: a unit of 7, a count of 2 with the unit for extremes, a date kind of 3, two
  // day counts beyond the calendar, and a bare varint in place of the message.
  for (const char* hex : {"0A 02 10 07", "0A 04 08 04 10 0F", "0A 02 18 03", "0A 05 08 80 80 80 04",
                          "0A 0A 08 80 80 80 80 80 80 80 80 40", "08 01"}) {
    EXPECT_THROW(FromWire<Stamp>(hex), SerializationError) << hex;
  }
}

TEST(Protobuf, ListsAndMaps) {
  ExpectWire(Tree{.Numbers = {3, 0, 5}}, "08 03 08 00 08 05");
  // A coin that is set but holds only defaults still leaves an empty message, while a map entry
  // spells out key and value even when both are zero.
  ExpectWire(Tree{.Price = Coin(), .Counts = {{Metal::None, 0}}}, "12 00 22 04 08 00 10 00");
  // The middle field packs 3, 0 and 5 into one block; packed and single elements may mix and keep
  // their order.
  EXPECT_EQ(FromWire<Tree>("08 01 0A 03 03 00 05 08 02").Numbers, (std::vector{1, 3, 0, 5, 2}));
  EXPECT_EQ(FromWire<Tree>("22 04 10 07 08 01").Counts.at(Metal::Gold), 7);
  EXPECT_TRUE(FromWire<Tree>("2A 02 08 01").Purse->empty());
  EXPECT_EQ(FromWire<Tree>(Wire(FullTree())), FullTree());
}

TEST(Protobuf, LengthsOfSeveralBytes) {
  // A length needs a second byte from 128 and a third from 16,384. A name of 126 bytes makes its
  // message 128 long with tag and length, and one of 16,381 makes it 16,384, so the lengths of the
  // enclosing messages grow too.
  for (const size_t size : {124, 125, 126, 1020, 16'381, 70'000}) {
    const Tree tree{.Numbers = {1}, .Children = {{.Children = {{.Names = {std::string(size, 'x')}}}}, {}}};
    EXPECT_EQ(Protobuf::Deserialize<Tree>(Protobuf::Serialize(tree)), tree) << size;
  }
}

TEST(Protobuf, RepeatedFieldsMergeAndUnknownOnesAreSkipped) {
  // Repeats follow the field: the last `Int` wins, the blobs are joined, and `Progress` stays at 7
  // although 3 follows.
  EXPECT_EQ(FromWire<Scalars>("08 01 5A 01 01 08 02 5A 01 02 A0 01 07 A0 01 03"),
            (Scalars{.Int = 2, .Blob = Bytes{1, 2}, .Progress = 7}));
  EXPECT_EQ(FromWire<Tree>("12 02 08 01 12 02 10 05").Price, (Coin{Metal::Gold, 5}));
  // Field 15 is unknown and comes in each wire type. The 10 09 inside its group must be skipped
  // with it and not be taken for the coin's `Value`.
  EXPECT_EQ(FromWire<Coin>("78 01 7A 01 00 7D 00 00 00 00 79 00 00 00 00 00 00 00 00 7B 10 09 73 74 7C 10 05"),
            Coin{.Value = 5});
}

TEST(Protobuf, SubtypesTravelInAnEnvelope) {
  Move move;
  move.Tick = 9;
  move.Lane = 2;
  // AA 1F is the tag of field 501, which holds what `Move` adds; the `Tick` of the base follows
  // outside. The reader below accepts the two in either order.
  ExpectWire(move, "AA 1F 04 08 02 12 00 08 09");
  EXPECT_EQ(*FromWire<std::unique_ptr<Command>>("08 09 AA 1F 02 08 02"), static_cast<const Command&>(move));
  // Field 502 selects no subtype here, so the result stays a plain `Command`.
  EXPECT_TRUE(ValueOf(*FromWire<std::unique_ptr<Command>>("B2 1F 00")).Is<Command>());

  Batch batch;
  batch.Commands = {std::make_shared<Move>(move), std::make_shared<Command>()};
  EXPECT_EQ(*FromWire<std::shared_ptr<const Command>>(Wire(batch)), static_cast<const Command&>(batch));
  EXPECT_THROW(FromWire<Move>(Wire(batch)), SerializationError);
  EXPECT_THROW(Wire(Unlisted()), SerializationError);
}

TEST(Protobuf, APlainBaseComesFirstInTheNumbering) {
  // The base's `Id` takes number 1 and the fields of `Tuning` continue from 2. The 4 belongs to
  // `Cache`, which is not written.
  EXPECT_EQ(Wire(Tuning{{1}, 2, 3, 4, "a"}), "08 01 10 02 18 03 22 01 61");
}

TEST(Protobuf, AFailedWriteLeavesNothingBehind) {
  Bytes out{7};
  // `Numbers` can be written before the undefined metal fails, so the buffer is back to its single
  // 7 only if those bytes are removed again.
  const Tree tree{.Numbers = {1}, .Price = Coin{Metal{9}}};
  EXPECT_THAT([&] { Protobuf::Write(ValueOf(tree), out); },
              ThrowsMessage<SerializationError>("Tree.Price: Coin.Type: 9 is not a value of Metal."));
  EXPECT_EQ(out, Bytes{7});
}

TEST(Protobuf, ErrorsSayWhatAndWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"18 80 02", "Scalars.Byte: 256 is not a value of uint8, at byte 3."},
      {"10 80 80 02", "32768 is not a value of int16"},
      {"10 FF FF FD FF FF FF FF FF FF 01", "-32769 is not a value of int16"},
      {"08 80 80 80 80 10", "not a value of int32"},
      {"28 02", "not a value of bool"},
      {"40 00", "0 is not a value of Os"},
      {"0A 00", "wire type does not fit"},
      {"50 01", "wire type does not fit"},
      {"08 80", "cut short"},
      {"35 00", "cut short"},
      {"52 FF FF FF FF 07", "longer than its message"},
      {"62 01 08 02", "runs over the end"},
      {"00", "invalid number"},
      {"7C", "invalid wire type"},
      {"7B 08 01", "not closed"},
  };
  for (const auto& [hex, error] : cases) {
    EXPECT_THAT([&] { FromWire<Scalars>(hex); }, ThrowsMessage<SerializationError>(HasSubstr(error))) << hex;
  }
  // The entries have a key but no value, which is allowed; what fails is the second Gold, since a
  // repeated key does not replace the first.
  EXPECT_THAT([] { FromWire<Tree>("22 02 08 01 22 02 08 01"); },
              ThrowsMessage<SerializationError>(HasSubstr("The key Gold occurs twice")));
}

TEST(Protobuf, NestingStopsAt64) {
  Tree tree;
  for (int depth = 0; depth < 64; ++depth) tree = Tree{.Children = {tree}};
  Bytes body = Protobuf::Serialize(tree);
  EXPECT_EQ(Protobuf::Deserialize<Tree>(body), tree);

  // Bytes under the number of `Children` wrap the body once more.
  body = Protobuf::Serialize(body);
  // `Serialize` wrote the bytes as field 1. 0x1A is field 3 with the same wire type, so the length
  // after it still fits and the tree gets its 65th level.
  body[0] = 0x1A;
  EXPECT_THAT([&] { Protobuf::Deserialize<Tree>(body); }, ThrowsMessage<SerializationError>(HasSubstr("too deeply")));
  // Each 0x7B opens another group of an unknown field, so skipping must respect a depth limit as
  // well.
  EXPECT_THROW(Protobuf::Deserialize<Coin>(Bytes(100'000, 0x7B)), SerializationError);
}

TEST(Protobuf, SurvivesAnyDamagedByte) {
  ForEachDamaged(Protobuf::Serialize(FullTree()), [](const Bytes& body) { Protobuf::Deserialize<Tree>(body); });
  ForEachDamaged(Protobuf::Serialize(FullScalars()), [](const Bytes& body) { Protobuf::Deserialize<Scalars>(body); });
}

TEST(Protobuf, ProtocReadsWhatWeWrite) {
  const Tree tree{.Numbers = {-1}, .Price = Coin{Metal::Tin, 300}, .Counts = {{Metal::Gold, 0}}, .Names = {"wren!"}};
  // Passes each byte to the shell as an octal escape, which needs `printf` and `protoc` on the
  // machine.
  const std::string command =
      fmt::format("printf '\\{:03o}' | protoc --decode_raw", fmt::join(Protobuf::Serialize(tree), "\\"));
  // Splitting and joining evens out line breaks and indents. Raw decoding knows no signed types,
  // so -1 appears as 2^64 - 1.
  EXPECT_EQ(fmt::to_string(fmt::join(SplitAny(RunCommand(command)), " ")),
            "1: 18446744073709551615 2 { 1: 100 2: 300 } 4 { 1: 1 2: 0 } 6: \"wren!\"");
}

}  // namespace
}  // namespace velmor::sample
