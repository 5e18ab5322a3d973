/*
 * Checks the JSON mapper and the BSON reader and writer that share its record handling. Most tests
 * compare exact text or bytes, since stored data depends on them, and then read the result back
 * into an equal record. `Link`, `Order` and `March` are declared here for cases that need a field
 * converter, a pointer loop or a namespace with an older alias. Failed reads must raise
 * `SerializationError`, and a failed populate must leave its target as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/math/vector.h"
#include "core/records/bson.h"
#include "core/records/vector_converters.h"
#include "core/text/strings.h"
#include "sample_records.h"
#include "support/core/fake_clock.h"
#include "support/core/hex.h"

namespace velmor::sample {

// Writes twice the value and halves it on reading, so the text shows whether the field's converter
// ran: a `Half` of 4 is stored as 8.
struct Doubled {
  static Json ToJson(int value) { return value * 2; }
  static int FromJson(const Json& json) { return json.AsInt() / 2; }
};

struct Link {
  int Half = 0;
  std::shared_ptr<Link> Next;
  VELMOR_RECORD(Link);
};
VELMOR_FIELDS(Link, (Half, With<Doubled>()), Next);

// Orders that earlier builds named in the project's namespace, and that now have one of their own.
struct Order {
  virtual ~Order() = default;
  // Names are written with the first namespace; the second is accepted on reading only, which is
  // how `velmor.March` still finds its type.
  static constexpr RecordNamespace kRecordNamespace{"Game.Room", kDefaultRecordNamespace};
  VELMOR_POLYMORPHIC_RECORD(Order);
};
struct March : Order {
  int Lane = 0;
  VELMOR_RECORD(March, Order);
};
VELMOR_FIELDS(Order);
VELMOR_FIELDS(March, Lane);
VELMOR_SUBTYPES(Order, March);

namespace {

using JsonHelper::DeserializeObject;
using JsonHelper::SerializeObject;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonMapper, WritesEveryScalarAndReadsItBack) {
  const std::string text = SerializeObject(FullScalars());
  // `Long` is 2^53 + 1, which a double cannot hold, and `Huge` is the largest unsigned 64-bit
  // value, so a detour through floating point would change the text.
  EXPECT_EQ(text, R"({"Int":-1,"Short":-32768,"Byte":200,"Long":9007199254740993,"Flag":true,"Real":0.1,)"
                  R"("Kind":"Tin","System":"Broken","Sides":"Ally, Neutral","Text":"","Blob":"AQL/",)"
                  R"("Span":"1.12:00:00","Huge":18446744073709551615,"Precise":2.0,"Progress":3})");
  EXPECT_EQ(DeserializeObject<Scalars>(text), FullScalars());
  EXPECT_EQ(SerializeObject(Stamp{DateTime::UnixEpoch().AddSeconds(1.5)}), R"({"Time":"1970-01-01T00:00:01.5Z"})");
  EXPECT_EQ(SerializeObject(std::vector{DayOfWeek::Monday}), R"(["Monday"])");
  // JSON has no number for infinity, so this needs a written form that the reader turns back into
  // one.
  EXPECT_TRUE(std::isinf(DeserializeObject<float>(SerializeObject(-INFINITY))));
}

TEST(JsonMapper, LeavesDefaultsOutAndPutsThemBack) {
  EXPECT_EQ(SerializeObject(Scalars()), "{}");
  // `Constructed` is 5 in a fresh object and is still written, because the value that may be left
  // out is 0. For `Declared` that value is 5, so the next line writes its 0 and drops the 0 of
  // `Constructed`.
  EXPECT_EQ(SerializeObject(Tuning{.Cache = 1}), R"({"Constructed":5})");
  EXPECT_EQ(SerializeObject(Tuning{.Constructed = 0, .Declared = 0}), R"({"Declared":0})");
  EXPECT_EQ(SerializeObject(Coin{Metal::Gold}, JsonFormat::Compact, {.WriteDefaults = true, .EnumsAsNumbers = true}),
            R"({"Type":1,"Value":0})");

  // `ID` matches `Id` without regard to case, `Cache` is not taken from the text, and the unknown
  // member and both comments are skipped. The fields not mentioned go to their defaults, 0 for
  // `Constructed` and 5 for `Declared`.
  const auto read = DeserializeObject<Tuning>(R"({"ID": 7, "Cache": 3, "Unknown": [{}], /* a */ "Speed": 1} // b)");
  EXPECT_EQ(read, (Tuning{{7}, 0, 5, 0, "", Tuning::Pace::Fast}));
  // Without the reset `Constructed` keeps the 5 that a new object starts with.
  EXPECT_EQ(DeserializeObject<Tuning>("{}", {.ResetUnmentioned = false}).Constructed, 5);
}

TEST(JsonMapper, PopulatingKeepsIdentityReplacesListsAndFillsMaps) {
  Tree tree{.Numbers = {1, 2}, .Price = Coin{Metal::Gold, 5}, .Counts = {{Metal::Tin, 1}, {Metal::Gold, 2}}};
  // The three kinds of member behave differently: the list is replaced, the coin keeps its `Type`
  // because only `Value` is given, and the map changes Tin, adds Silver and keeps Gold.
  JsonHelper::PopulateObject(R"({"Numbers":[3],"Price":{"Value":6},"Counts":{"Silver":3,"Tin":4}})", tree,
                             {.ResetUnmentioned = false});
  EXPECT_EQ(SerializeObject(tree),
            R"({"Numbers":[3],"Price":{"Type":"Gold","Value":6},"Counts":{"Tin":4,"Gold":2,"Silver":3}})");

  const Tree before = tree;
  // `Numbers` is valid and comes before the member that fails, so the tree stays equal only if
  // nothing read so far is left in it.
  EXPECT_THROW(JsonHelper::PopulateObject(R"({"Numbers":[],"Price":3})", tree), SerializationError);
  EXPECT_EQ(tree, before);

  Tuning tuning{.Opening = std::make_unique<Move>()};
  const Command* opening = tuning.Opening.get();
  // The text names no type, so the object already there is filled in place. `Lane` is found
  // because the fields are those of the actual `Move`, not of the declared `Command`.
  JsonHelper::PopulateObject(R"({"Opening":{"Lane":2}})", tuning);
  EXPECT_EQ(tuning.Opening.get(), opening);
  EXPECT_EQ(static_cast<const Move*>(opening)->Lane, 2);
}

TEST(JsonMapper, NamesTheTypeOnlyWhereItDiffers) {
  Batch batch;
  batch.Commands = {std::make_shared<Command>(), std::make_shared<Move>(), nullptr};
  const std::string text = SerializeObject(batch);
  // The list declares `Command`, so a plain one needs no `$type`, even though it then looks like
  // an empty object.
  EXPECT_EQ(text, R"({"Commands":[{},{"$type":"velmor.Move, velmor"},null]})");
  EXPECT_EQ(DeserializeObject<Batch>(text), batch);
  // The part after the comma does not decide the match, and space before the name is ignored.
  for (const char* name : {"Move", " velmor.Move", "velmor.Move, Elsewhere"}) {
    const auto command = DeserializeObject<std::unique_ptr<Command>>(fmt::format(R"({{"$type":"{}"}})", name));
    EXPECT_TRUE(ValueOf(*command).Is<Move>()) << name;
  }
}

// A record's full name is its own namespace and name, whatever the module that follows; the name that earlier builds
// wrote for it still reads, and no other namespace does.
TEST(JsonMapper, NamesATypeByItsFullNameAndReadsTheOneItHadBefore) {
  EXPECT_EQ(March::kRecordType.FullName(), "Game.Room.March");
  EXPECT_EQ(Move::kRecordType.FullName(), "velmor.Move");
  auto march = std::make_shared<March>();
  march->Lane = 2;
  const std::vector<std::shared_ptr<Order>> orders{march};
  const std::string text = SerializeObject(orders);
  EXPECT_EQ(text, R"([{"$type":"Game.Room.March, velmor","Lane":2}])");
  EXPECT_EQ(DeserializeObject<std::vector<std::shared_ptr<Order>>>(text).at(0)->AsRecord().Type, &March::kRecordType);
  for (const char* name : {"March", "Game.Room.March", "Game.Room.March, Another.Module", "velmor.March, velmor"}) {
    const auto read = DeserializeObject<std::shared_ptr<Order>>(fmt::format(R"({{"$type":"{}","Lane":3}})", name));
    ASSERT_TRUE(ValueOf(*read).Is<March>()) << name;
    EXPECT_EQ(static_cast<const March&>(*read).Lane, 3) << name;
  }
  for (const char* name : {"Game.March", "Room.March, velmor", "Game.Room.Move", "GameCommon.Message.March"}) {
    // The message quotes the name only up to its comma, so `Room.March, velmor` is looked for as
    // 'Room.March'.
    EXPECT_THAT([&] { DeserializeObject<std::shared_ptr<Order>>(fmt::format(R"({{"$type":"{}"}})", name)); },
                ThrowsMessage<SerializationError>(HasSubstr("'" + std::string(SplitOnce(name, ',').first) + "'")))
        << name;
  }
}

TEST(JsonMapper, ErrorsSayWhatAndWhere) {
  // Each text is paired with a part of the message it must cause, so wording outside that part may
  // change. A fraction is refused rather than cut off, 2147483648 is one above the int32 limit,
  // and list positions in a path count from zero. The 100,000 open brackets must end in an error
  // before recursion uses up the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"Id\":\n\"x\"\n}", "Expected an integer, found 'x', line 3. Path 'Id'."},
      {"{\"Id\": 1.5\n}", "1.5 is not a valid integer, line 1."},
      {R"({"Id": 2147483648})", "out of range for int32"},
      {R"({"Id": null})", "found null"},
      {R"({"Speed": "Warp"})", "'Warp' is not a valid Pace"},
      {R"({"Range": [1, 2, 3]})", "at most 2 elements"},
      {R"({"Opening": {"$type": "Batch", "Commands": [{}, {"Tick": []}]}})", "Path 'Opening.Commands[1].Tick'."},
      {R"({"Opening": {"$type": "Unlisted"}})", "'Unlisted' was not resolved"},
      {R"({"Opening": {"$type": "Game.Room.Move"}})", "'Game.Room.Move' was not resolved"},
      {R"({"Opening": {"$type": "Game.Outer+Move, Elsewhere"}})", "'Game.Outer+Move' in assembly 'Elsewhere'"},
      {R"({"Opening": {"$type": "Coin, Game"}})", "Could not find type 'Coin' in assembly 'Game'"},
      {R"({"Retreat": {"$type": "Batch"}})", "'Batch' was not resolved"},
      {"{\n\"Id\": 1\n\"Speed\"", "line 3."},
      {"{} x", "Invalid JSON"},
      {"", "Invalid JSON"},
      {"[]", "Expected an object, found an array"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_THAT([&] { DeserializeObject<Tuning>(text); }, ThrowsMessage<SerializationError>(HasSubstr(error)));
  }
}

TEST(JsonMapper, Converters) {
  // Vectors of this kind travel as arrays and are read leniently: extra elements are dropped,
  // missing ones are 0, and a value that is no array gives the zero vector. `Vec3` travels as an
  // object with named members instead.
  EXPECT_EQ(SerializeObject(Vector3f{1.5f, 0, 2}), "[1.5,0.0,2.0]");
  EXPECT_EQ(DeserializeObject<std::vector<Vector2i>>("[[1,2,3],[7],[],5]"),
            (std::vector<Vector2i>{{1, 2}, {7, 0}, {}, {}}));
  EXPECT_EQ(SerializeObject(Vec3(1, 2, 3)), R"({"x":1.0,"y":2.0,"z":3.0})");
  EXPECT_EQ(DeserializeObject<Vec3>(R"({"z":3,"X":1})"), Vec3(1, 0, 3));
  EXPECT_EQ(DeserializeObject<Link>(R"({"Half":8})").Half, 4);
  EXPECT_EQ(DeserializeObject<Tuning>(R"({"Extra":{"b":[1],"a":null}})").Extra.Dump(), R"({"b":[1],"a":null})");
}

TEST(JsonMapper, LeavesReferenceLoopsOut) {
  const auto link = std::make_shared<Link>(1);
  // The second link points back to the first. Its `Next` is left out because that object is still
  // being written; following it would never end.
  link->Next = std::make_shared<Link>(2, link);
  EXPECT_EQ(SerializeObject(link), R"({"Half":2,"Next":{"Half":4}})");
  // Breaks the cycle of shared pointers, which would otherwise keep both links alive after the
  // test.
  link->Next = nullptr;
}

TEST(JsonMapper, RemovesCommentsOnlyOutsideStrings) {
  // The escaped quote must not end the string, or the `//` after it would count as a comment. A
  // removed comment takes the `\r` with it but leaves the `\n`.
  EXPECT_EQ(JsonHelper::RemoveLineComment("[\"http://a\\\"//b\", // one\r\n1] // last"), "[\"http://a\\\"//b\", \n1] ");
}

TEST(Bson, ReadsAndWritesThePublishedLayout) {
  // The length 0x13 is 19 bytes and counts itself: 4 for the length, 1 for the type, 5 for the
  // name with its zero, 8 for the date and 1 for the end. The date is 0x05DC, or 1500
  // milliseconds.
  const std::string hex = "13 00 00 00 09 54 69 6D 65 00 DC 05 00 00 00 00 00 00 00";
  const Stamp stamp{DateTime::UnixEpoch().AddSeconds(1.5)};
  EXPECT_EQ(ToSpacedHex(Bson::Serialize(stamp)), hex);
  const auto read = Bson::Deserialize<Stamp>(FromSpacedHex(hex));
  EXPECT_EQ(read, stamp);
  EXPECT_EQ(read.Time.Kind, DateTimeKind::Unspecified);
}

// Replays need both: the integers at their full width, and a date as the clock value that it holds, in whatever time
// zone the device is. The narrow integers of files written before still read.
TEST(Bson, WritesEveryIntegerWideAndADateWithoutItsZone) {
  FakeClock clock;
  clock.SetLocalOffset(TimeSpan::FromHours(9));
  const Stamp local{DateTime::UnixEpoch().AddSeconds(1.5).WithKind(DateTimeKind::Local)};
  // These are the bytes of the test above, so the offset of nine hours was not subtracted from the
  // local date.
  EXPECT_EQ(ToSpacedHex(Bson::Serialize(local)), "13 00 00 00 09 54 69 6D 65 00 DC 05 00 00 00 00 00 00 00");
  EXPECT_EQ(Bson::Deserialize<Stamp>(Bson::Serialize(local)).Time.Ticks, local.Time.Ticks);

  const Json numbers = Json::Parse(R"({"a":7,"b":-1})");
  // Type 0x12 has eight bytes for its integer and the older 0x10 has four, which makes the
  // documents 27 and 19 bytes long for the same two numbers.
  const std::string wide = "1B 00 00 00 12 61 00 07 00 00 00 00 00 00 00 12 62 00 FF FF FF FF FF FF FF FF 00";
  EXPECT_EQ(ToSpacedHex(Bson::Dump(numbers)), wide);
  EXPECT_EQ(Bson::Parse(FromSpacedHex("13 00 00 00 10 61 00 07 00 00 00 10 62 00 FF FF FF FF 00")), numbers);
}

TEST(Bson, SharesTheMapper) {
  EXPECT_EQ(Bson::Deserialize<Scalars>(Bson::Serialize(FullScalars())), FullScalars());
  EXPECT_EQ(Bson::Deserialize<Tree>(Bson::Serialize(FullTree())), FullTree());
  const std::vector<std::string> words{"a", "", "한글"};
  EXPECT_EQ(JsonHelper::DeserializeObjectFromData<std::vector<std::string>>(Bson::Serialize(words)), words);
  EXPECT_THROW(Bson::Deserialize<Coin>(Bson::Serialize(words)), SerializationError);
  // Empty data gives an empty result here rather than an exception.
  EXPECT_FALSE(JsonHelper::DeserializeObjectFromData<Coin>({}));
}

TEST(Bson, RefusesDamagedDocuments) {
  const Bytes whole = Bson::Serialize(FullTree());
  // Covers each shorter prefix, including the empty one, so no cut may pass for a complete
  // document.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Bson::Parse(std::span(whole).first(size)), SerializationError);
  }
  // A string that claims two gigabytes, and a date beyond the year 9999.
  for (const char* hex :
       {"0E 00 00 00 02 61 00 FF FF FF 7F 61 00 00", "10 00 00 00 09 61 00 FF FF FF FF FF FF FF 7F 00"}) {
    EXPECT_THAT([&] { Bson::Parse(FromSpacedHex(hex)); }, ThrowsMessage<SerializationError>(HasSubstr("at byte")));
  }
  Json deep = Json::Array();
  // The loop wraps an array that already exists, which makes one level more than `kMaxDepth`.
  for (int i = 0; i < Json::kMaxDepth; ++i) deep = Json::Array{Json(), deep};
  EXPECT_THROW(Bson::Parse(Bson::Dump(deep)), SerializationError);
}

TEST(Bson, SurvivesAnyDamagedByte) {
  ForEachDamaged(Bson::Serialize(FullTree()), [](const Bytes& data) { Bson::Deserialize<Tree>(data); });
}

}  // namespace
}  // namespace velmor::sample
