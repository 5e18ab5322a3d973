// The bytes of the account and the guild as the server sends them, where a few fixed bodies show the rules at once:
// dates are always written, empty dictionaries never, and a change set always carries every part.
#include <gtest/gtest.h>

#include "core/records/protobuf.h"
#include "model/guild/guild_context.h"
#include "model/user/user_context.h"
#include "support/core/hex.h"

namespace velmor {
namespace {

template <class T>
std::string Wire(const T& value) {
  return ToSpacedHex(Protobuf::Serialize(value));
}

// Each of the 24 parts with length 0; from field 16 on a key takes two bytes.
constexpr std::string_view kEmptyUserChanges =
    "0A 00 12 00 1A 00 22 00 2A 00 32 00 3A 00 42 00 4A 00 52 00 5A 00 62 00 6A 00 72 00 7A 00 82 01 00 8A 01 00 92 01 "
    "00 9A 01 00 A2 01 00 AA 01 00 B2 01 00 BA 01 00 C2 01 00";

TEST(ContextWire, FreshContextsAndChangeSetsHaveFixedBodies) {
  // Six dates of the user's data at their smallest value, and nothing else.
  EXPECT_EQ(
      Wire(TrackableUserContext()),
      "0A 29 4A 04 08 01 10 0F F2 01 04 08 01 10 0F 82 02 04 08 01 10 0F 9A 02 04 08 01 10 0F A2 02 04 08 01 10 0F "
      "AA 02 04 08 01 10 0F");
  EXPECT_EQ(Wire(TrackableGuildContext()), "0A 06 62 04 08 01 10 0F");
  EXPECT_EQ(Wire(TrackableGuildContextTracker()), "0A 00 12 00 1A 00 22 00 2A 00 32 00");
  EXPECT_EQ(Wire(TrackableUserContextTracker()), kEmptyUserChanges);

  // Both read back empty, from those bytes or from none.
  for (const Bytes& body : {FromSpacedHex(kEmptyUserChanges), Bytes()}) {
    EXPECT_FALSE(Protobuf::Deserialize<TrackableUserContextTracker>(body).HasChange());
  }
}

TEST(ContextWire, GuildMembersTravelAsEntries) {
  TrackableGuildContext guild;
  guild.Members.Add(1001, {1001, 2, 0});
  guild.Members.Add(5, {});
  EXPECT_EQ(Wire(guild), "0A 06 62 04 08 01 10 0F 12 0A 08 E9 07 12 05 08 E9 07 10 02 12 04 08 05 12 00");

  // Entries of one dictionary need not be adjacent, and a default record is still a record. A key without a record
  // is left out, so that nobody meets a member who is not there; a key twice fails.
  const auto read = Protobuf::Deserialize<TrackableGuildContext>(
      FromSpacedHex("12 02 08 00 12 04 08 05 12 00 1A 04 08 07 12 00 12 0A 08 E9 07 12 05 08 E9 07 10 02"));
  EXPECT_EQ(read.Members.Count(), 2);
  EXPECT_EQ(read.Members[1001].Grade, 2);
  EXPECT_EQ(read.Members[5], GuildMember());
  EXPECT_EQ(read.JoinRequests.Count(), 1);
  EXPECT_THROW(Protobuf::Deserialize<TrackableGuildContext>(FromSpacedHex("12 04 08 05 12 00 12 04 08 05 12 00")),
               SerializationError);
}

// A text that is not there is left out; an empty one is written with no bytes, and each reads back as it was. Both hold
// for the snapshots and for the change sets, whose envelope is empty for a text that is not there.
TEST(ContextWire, TextsTellNoneFromEmpty) {
  TrackableUserContext user;
  user.User.Set(&UserData::Name, "");
  EXPECT_EQ(
      Wire(user),
      "0A 2B 0A 00 4A 04 08 01 10 0F F2 01 04 08 01 10 0F 82 02 04 08 01 10 0F 9A 02 04 08 01 10 0F A2 02 04 08 01 "
      "10 0F AA 02 04 08 01 10 0F");
  EXPECT_EQ(Protobuf::Deserialize<TrackableUserContext>(Protobuf::Serialize(user)).User->Name, "");
  EXPECT_EQ(Protobuf::Deserialize<TrackableUserContext>(Protobuf::Serialize(TrackableUserContext())).User->Name,
            std::nullopt);

  TrackableGuildContext guild;
  guild.Guild.Set(&GuildData::Notice, "");
  EXPECT_EQ(Wire(guild), "0A 08 2A 00 62 04 08 01 10 0F");
  const auto readGuild = Protobuf::Deserialize<TrackableGuildContext>(Protobuf::Serialize(guild));
  EXPECT_EQ(std::tie(readGuild.Guild->Name, readGuild.Guild->Notice), std::tuple(std::nullopt, ""));

  using UserChanges = TrackablePocoTracker<UserData>;
  UserChanges toNone, toEmpty;
  toNone.TrackSet(&UserData::Name, "Ada", std::nullopt);
  toEmpty.TrackSet(&UserData::Name, "Ada", "");
  EXPECT_EQ(Wire(toNone), "0A 00");
  EXPECT_EQ(Wire(toEmpty), "0A 02 0A 00");
  EXPECT_EQ(*Protobuf::Deserialize<UserChanges>(FromSpacedHex("0A 00")).NewValue(&UserData::Name), std::nullopt);
  EXPECT_EQ(*Protobuf::Deserialize<UserChanges>(FromSpacedHex("0A 02 0A 00")).NewValue(&UserData::Name), "");
  // An empty second envelope continues the first.
  EXPECT_EQ(*Protobuf::Deserialize<UserChanges>(FromSpacedHex("0A 05 0A 03 41 64 61 0A 00")).NewValue(&UserData::Name),
            "Ada");

  // Inside the account's change set, and applied to a copy that had a name.
  TrackableUserContextTracker changes;
  changes.Of(&TrackableUserContext::User).TrackSet(&UserData::Tag, std::nullopt, "");
  const Bytes body = Protobuf::Serialize(changes);
  EXPECT_EQ(ToSpacedHex(body).substr(0, 20), "0A 05 8A 02 02 0A 00");
  TrackableUserContext copy;
  copy.User.Set(&UserData::Tag, "#1");
  Protobuf::Deserialize<TrackableUserContextTracker>(body).ApplyTo(copy);
  EXPECT_EQ(copy.User->Tag, "");
}

// The account's enums take only the values that they name, on the way in and out, except the tutorial's flags, which
// take any combination. Numbers that do not fit their field are refused too.
TEST(ContextWire, EnumsAndSmallNumbersTakeOnlyWhatFits) {
  const struct {
    std::string_view Body;
    bool Fits;
  } cases[] = {
      {"0A 02 40 02", true},                                // a tester
      {"0A 02 40 01", false},                               // a permission that names nobody
      {"0A 03 B0 02 39", true},                             // the last country
      {"0A 03 B0 02 3A", false},                            // one past it
      {"0A 0B 28 FF FF FF FF FF FF FF FF FF 01", true},     // no language
      {"0A 02 28 2B", false},                               // one past the last language
      {"0A 0C E8 01 FF FF FF FF FF FF FF FF FF 01", true},  // every tutorial flag
      {"0A 03 58 80 02", false},                            // a level of 256
      {"7A 02 08 0B", true},                                // the last kind of chest as a key
      {"7A 02 08 0C", false},                               // one past it
  };
  for (const auto& each : cases) {
    const Bytes body = FromSpacedHex(each.Body);
    if (each.Fits) {
      EXPECT_NO_THROW(Protobuf::Deserialize<TrackableUserContext>(body)) << each.Body;
    } else {
      EXPECT_THROW(Protobuf::Deserialize<TrackableUserContext>(body), SerializationError) << each.Body;
    }
  }
  // A change set's envelopes hold to the same.
  EXPECT_NO_THROW(Protobuf::Deserialize<TrackableUserContextTracker>(FromSpacedHex("0A 04 42 02 08 03")));
  EXPECT_THROW(Protobuf::Deserialize<TrackableUserContextTracker>(FromSpacedHex("0A 04 42 02 08 01")),
               SerializationError);

  TrackableUserContext uc;
  uc.User.Set(&UserData::LanguageCode, LanguageCode::None);
  EXPECT_EQ(Protobuf::Deserialize<TrackableUserContext>(Protobuf::Serialize(uc)).User->LanguageCode,
            LanguageCode::None);
  TrackableUserContext nobody;
  nobody.User.Set(&UserData::Permission, UserPermission(1));
  EXPECT_THROW(Protobuf::Serialize(nobody), SerializationError);
  TrackableUserContext nowhere;
  nowhere.User.Set(&UserData::LocaleCode, LocaleCode(58));
  EXPECT_THROW(Protobuf::Serialize(nowhere), SerializationError);
}

}  // namespace
}  // namespace velmor
