/*
 * Checks the tables that describe enums and records at run time, and the operations built on them:
 * finding a field by name, copying, comparing and setting values from plain text. A test wraps an
 * object with `ValueOf`, changes it through that view and then looks at the object itself. Text
 * that cannot be read raises an error and leaves the field as it was.
 */
#include "core/records/reflection.h"

#include <gtest/gtest.h>

#include "core/math/vector.h"
#include "core/records/vector_converters.h"
#include "sample_records.h"

namespace velmor::sample {
namespace {

TEST(EnumTable, FollowsTheCompilersValues) {
  // `Pewter` and `Tin` share a value, so the list has one entry for both and `Tin` is the name
  // given back, while either name can be parsed.
  EXPECT_EQ(EnumValues<Metal>(), (std::vector{Metal::None, Metal::Gold, Metal::Silver, Metal::Tin}));
  EXPECT_EQ(EnumName(Metal::Pewter), "Tin");
  EXPECT_EQ(ParseEnum<Metal>("pewter"), Metal::Tin);
  EXPECT_EQ(ParseEnum<Os>("Ios"), Os::Ios);
  EXPECT_EQ(ParseEnum<Os>("-3"), Os::Broken);
  EXPECT_EQ(EnumName(Tuning::Marks::High), "High");
  // `Os` has no member for zero, so a value-initialized one is undefined.
  EXPECT_FALSE(IsDefined(Os{}));
  for (const char* text : {"", "Iron", "256", "Gold, Silver"}) EXPECT_FALSE(ParseEnum<Metal>(text)) << text;
}

TEST(EnumTable, NamesCombinationsOfFlags) {
  EXPECT_EQ(EnumName(Side::Ally | Side::Neutral), "Ally, Neutral");
  // A name that covers several bits is preferred to the names of its parts, so Ally and Enemy
  // appear as `Both`.
  EXPECT_EQ(EnumName(Side::Both | Side::Neutral), "Both, Neutral");
  // One bit of 9 has no name, so the whole value is written as a number.
  EXPECT_EQ(EnumName(Side{9}), "9");
  EXPECT_EQ(ParseEnum<Side>("Enemy,Ally"), Side::Both);
  EXPECT_TRUE(HasAnyFlag(Side::Ally, Side::Both));
  EXPECT_FALSE(HasFlag(Side::Ally, Side::Both));
}

TEST(Reflection, FindsFieldsOfBasesAndIgnoresCase) {
  Tuning tuning;
  GetField(ValueOf(tuning), "id").As<int>() = 4;
  // The field is known by its record name, which differs from the member `Title`; a search for the
  // member's name finds nothing.
  GetField(ValueOf(tuning), "name").As<std::string>() = "Wren";
  EXPECT_EQ(tuning.Id, 4);
  EXPECT_EQ(tuning.Title, "Wren");
  EXPECT_EQ(Tuning::kRecordType.FindField("name")->PartialTableName, "Text");
  const Field& constructed = *Tuning::kRecordType.FindField("Constructed");
  EXPECT_EQ(constructed.RefersTo, "Row");
  EXPECT_TRUE(constructed.Has(kFieldAllowsMinusOne) && constructed.Has(kFieldRefRequired));
  EXPECT_FALSE(Tuning::kRecordType.FindField("name")->Has(kFieldRefRequired));
  EXPECT_EQ(Tuning::kRecordType.FindField("Id")->EidCategory, 100);
  EXPECT_FALSE(FindField(ValueOf(tuning), "Title"));
  EXPECT_THROW(GetField(ValueOf(tuning), "Id").As<float>(), std::invalid_argument);
}

TEST(Reflection, CopiesAndComparesThroughPointers) {
  Tuning original;
  auto move = std::make_unique<Move>();
  move->Tick = 3;
  move->Cost.Value = 9;
  original.Opening = std::move(move);
  original.Range = {1, 2};

  const std::unique_ptr<Tuning> copy = CloneRecord(original);
  EXPECT_EQ(*copy, original);
  // Changing the coin inside the copied command must not reach the original; a shared pointer
  // would keep the two equal.
  dynamic_cast<Move&>(*copy->Opening).Cost.Value = 8;
  EXPECT_NE(*copy, original);
  // Seen through the base both hold the same defaults, so it is the actual type that makes them
  // differ.
  EXPECT_NE(static_cast<const Command&>(Move()), Command());
}

template <class T>
T FromText(std::string_view text) {
  T value{};
  SetFromText(ValueOf(value), text);
  return value;
}

TEST(Reflection, SetsValuesFromPlainText) {
  EXPECT_EQ(FromText<float>(" -1.5 "), -1.5f);
  EXPECT_EQ(FromText<std::optional<bool>>("False"), false);
  EXPECT_EQ(FromText<std::string>(" a "), " a ");
  EXPECT_EQ(FromText<Side>("Ally, Enemy"), Side::Both);
  // Numbers are split at spaces and commas, but strings at commas only, so that "a b" stays whole.
  EXPECT_EQ(FromText<std::vector<int>>("1 2, 3"), (std::vector{1, 2, 3}));
  EXPECT_EQ(FromText<std::vector<std::string>>("a b, c"), (std::vector<std::string>{"a b", "c"}));
  EXPECT_EQ(FromText<Vector2i>("3 -1"), (Vector2i{3, -1}));
  // A missing z becomes 0, whereas a single number for `Vec2` fills both parts.
  EXPECT_EQ(FromText<Vec3>("1 2"), Vec3(1, 2, 0));
  EXPECT_EQ(FromText<Vec2>("2"), Vec2(2, 2));

  Tuning tuning{.Range = {7, 8}};
  // The 1 can be read before the x fails, yet the old 7 must survive, so a list is not stored
  // piece by piece.
  EXPECT_THROW(static_cast<void>(SetFieldFromText(ValueOf(tuning), "range", "1 x")), SerializationError);
  EXPECT_THROW(static_cast<void>(SetFieldFromText(ValueOf(tuning), "range", "1 2 3")), SerializationError);
  EXPECT_EQ(tuning.Range[0], 7);
  // An unknown field is reported by the result, not by an exception.
  EXPECT_FALSE(SetFieldFromText(ValueOf(tuning), "missing", "1"));
}

}  // namespace
}  // namespace velmor::sample
