// Checks our codec against the code generated from schema/wire.proto. Each message is filled on the generated side with
// a different value in every field, and must arrive here under the same names and go back unchanged.
#include <gtest/gtest.h>

#include "core/io/bytes.h"
#include "core/records/protobuf.h"
#include "core/text/strings.h"
#include "model/player_state.h"
#include "protocol/messages/account.h"
#include "protocol/room/room_messages.h"
#include "wire.pb.h"

namespace velmor {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Two elements of a list differ in their keys: 1 and 2, which every enumeration has.
constexpr int kListLength = 2;
// Set while the texts other than keys are filled with "" rather than with words.
bool gEmptyTexts = false;

// Filling a value gives the JSON that our record should show for it.
Json Fill(Message& message, int index);

int SampleNumber(const FieldDescriptor& field, int index) {
  if (field.name() == "Key") return index + 1;
  if (field.containing_type()->name().ends_with("Envelope")) return index;
  return field.number() + (field.is_repeated() ? index : 0);
}

Json FillValue(Message& message, const FieldDescriptor& field, int index) {
  const auto& to = *message.GetReflection();
  const int number = SampleNumber(field, index);
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      field.is_repeated() ? to.AddInt32(&message, &field, -number) : to.SetInt32(&message, &field, number);
      return field.is_repeated() ? -number : number;
    case FieldDescriptor::CPPTYPE_INT64:
      to.SetInt64(&message, &field, INT64_MIN + number);
      return INT64_MIN + number;
    case FieldDescriptor::CPPTYPE_UINT64:
      to.SetUInt64(&message, &field, UINT64_MAX - number);
      return UINT64_MAX - number;
    case FieldDescriptor::CPPTYPE_BOOL:
      to.SetBool(&message, &field, true);
      return true;
    case FieldDescriptor::CPPTYPE_ENUM: {
      const auto* last = field.enum_type()->value(field.enum_type()->value_count() - 1);
      to.SetEnum(&message, &field, last);
      return last->number();
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      // Keys stay apart, or the second entry would be refused.
      const bool isText = field.type() == FieldDescriptor::TYPE_STRING && field.name() != "Key";
      const std::string text = gEmptyTexts && isText ? "" : fmt::format("글 {}", number);
      to.SetString(&message, &field, text);
      return field.type() == FieldDescriptor::TYPE_BYTES ? Json(ToBytes(text)) : Json(text);
    }
    default:
      if (field.message_type() != wire::Time::descriptor()) {
        return Fill(field.is_repeated() ? *to.AddMessage(&message, &field) : *to.MutableMessage(&message, &field),
                    index);
      }
      auto& time = static_cast<wire::Time&>(*to.MutableMessage(&message, &field));
      time.set_value(-number);
      time.set_scale(3);
      return DateTime::FromCalendar(1970, 1, 1).AddSeconds(-number);
  }
}

std::string KeyText(const Json& entry) {
  return entry.At("Key").IsString() ? entry.At("Key").AsString() : entry.At("Key").Dump();
}

// Map entries and changes become the members of one object.
Json FillList(Message& message, const FieldDescriptor& field) {
  Json::Array items;
  Json members;
  for (int index = 0; index < kListLength; ++index) {
    const Json item = items.emplace_back(FillValue(message, field, index));
    if (item.Find("Operation")) {
      members.Set("=" + KeyText(item), item.At("NewValue"));
    } else if (item.Find("Key")) {
      members.Set(KeyText(item), item.At("Value"));
    }
  }
  return members.IsNull() ? Json(items) : members;
}

Json FillRoomMessage(wire::RoomMessage& message, int kind) {
  const FieldDescriptor& field = *message.GetDescriptor()->oneof_decl(0)->field(kind);
  message.set_executiontick(900);
  Json json =
      Json::Object{{"$type", fmt::format("GameCommon.Message.{}, velmor", field.name())}, {"ExecutionTick", 900}};
  const Json own = FillValue(message, field, 0);
  for (const auto& [name, value] : own.AsObject()) json.Set(name, value);
  return json;
}

Json Fill(Message& message, int index) {
  const auto& type = *message.GetDescriptor();
  if (&type == wire::RoomMessage::descriptor()) return FillRoomMessage(static_cast<wire::RoomMessage&>(message), index);
  // An envelope takes its value from the number of the field that holds it.
  const bool isTracker = type.name().ends_with("DataTracker");
  Json json = Json::Object();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    json.Set(field.name(), field.is_repeated() ? FillList(message, field)
                                               : FillValue(message, field, isTracker ? field.number() : index));
  }
  const bool isWrapper = type.name().ends_with("Envelope") || type.name().ends_with("Changes");
  return isWrapper ? json.AsObject()[0].second : json;
}

// Our JSON names the keys of an enumeration, where the schema has only numbers.
std::string WithNumericKeys(std::string text) {
  for (const auto& [name, number] :
       {std::pair("Normal", "1"), {"Free", "2"}, {"PlayerLeft", "1"}, {"PlayerRight", "2"}}) {
    text = ReplaceAll(text, fmt::format("{}\":", name), fmt::format("{}\":", number));
  }
  return text;
}

template <class Ours, class Theirs>
void ExpectAgreement(int index = 0) {
  Theirs sent;
  const Json expected = Fill(sent, index);
  const auto ours = Protobuf::Deserialize<Ours>(AsBytes(sent.SerializeAsString()));
  EXPECT_EQ(WithNumericKeys(JsonHelper::SerializeObject(ours, JsonFormat::Indented, {.EnumsAsNumbers = true})),
            expected.Dump(JsonFormat::Indented));

  const Bytes body = Protobuf::Serialize(ours);
  Theirs returned;
  ASSERT_TRUE(returned.ParseFromArray(body.data(), static_cast<int>(body.size())));
  EXPECT_EQ(returned.DebugString(), sent.DebugString());
  // Only a room message has an order of its own.
  if (!std::same_as<Theirs, wire::RoomMessage>) EXPECT_EQ(body, ToBytes(sent.SerializeAsString()));
}

TEST(WireSchema, LoginReplyAndSnapshots) {
  ExpectAgreement<PrLogin, wire::PrLogin>();
  ExpectAgreement<TrackableUserContext, wire::UserContext>();
  ExpectAgreement<TrackableGuildContext, wire::GuildContext>();
}

TEST(WireSchema, ChangeSets) {
  ExpectAgreement<TrackableUserContextTracker, wire::UserContextTracker>();
  ExpectAgreement<TrackableGuildContextTracker, wire::GuildContextTracker>();
}

TEST(WireSchema, RoomMessages) {
  const int kinds = wire::RoomMessage::descriptor()->oneof_decl(0)->field_count();
  EXPECT_EQ(kinds, std::ssize(RoomMessageBase::kSubtypes));
  for (int kind = 0; kind < kinds; ++kind) ExpectAgreement<RoomMessagePtr, wire::RoomMessage>(kind);
}

// An empty text on the server's side is one here, and goes back as one.
TEST(WireSchema, EmptyTextsArriveAndGoBackEmpty) {
  gEmptyTexts = true;
  ExpectAgreement<PrLogin, wire::PrLogin>();
  ExpectAgreement<TrackableUserContext, wire::UserContext>();
  ExpectAgreement<TrackableGuildContext, wire::GuildContext>();
  ExpectAgreement<TrackableUserContextTracker, wire::UserContextTracker>();
  ExpectAgreement<TrackableGuildContextTracker, wire::GuildContextTracker>();
  for (int kind = 0; kind < std::ssize(RoomMessageBase::kSubtypes); ++kind) {
    ExpectAgreement<RoomMessagePtr, wire::RoomMessage>(kind);
  }
  gEmptyTexts = false;
}

}  // namespace
}  // namespace velmor
