/*
 * Checks how edits to tracked records and dictionaries become change sets, and what can be done
 * with those. A tracker attached with `SetTracker` receives the edits and merges them to one
 * change per key or property. `ApplyTo` replays the changes on a value or merges them into another
 * tracker, and `RollbackTo` does the reverse. The JSON and wire tests fix the exact text and
 * bytes, which carry new values but no old ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/records/protobuf.h"
#include "support/core/hex.h"
#include "tracking/trackable_container.h"

namespace velmor::tracking_test {

VELMOR_ENUM(Crate, int, None, Wooden, Free);

struct Card {
  uint8_t Level = 0;
  int Count = 0;
  VELMOR_RECORD(Card);
};

struct Profile {
  std::optional<std::string> Name;
  Crate Favourite{};
  DateTime Joined;
  int Gold = 0;
  VELMOR_RECORD(Profile);
};

struct Account : TrackableContainer<Account> {
  TrackablePoco<Profile> User;
  TrackableDictionary<int, Card> Cards;
  TrackableDictionary<uint8_t, uint64_t> Flags;
  TrackableDictionary<Crate, DateTime> Times;
  TrackableDictionary<std::string, int64_t> Named;
  VELMOR_RECORD(Account);
};

VELMOR_FIELDS(Card, Level, Count);
// `Gold` has the explicit field number 13, while the others are numbered by position from 1. Its
// tag on the wire is therefore 13 * 8 + 2 = 106, the 6A in the tests below.
VELMOR_FIELDS(Profile, Name, Favourite, Joined, (Gold, Wire(13)));
VELMOR_FIELDS(Account, User, Cards, Flags, Times, Named);

namespace {

using Numbers = TrackableDictionary<int, int>;
using NumberChanges = Numbers::TrackerType;
using CardChanges = TrackableDictionaryTracker<int, Card>;
using ProfileChanges = TrackablePocoTracker<Profile>;
using AccountChanges = Account::TrackerType;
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

// Reports on key 1, one per sign. Report n goes from the value 10n to 10n + 1.
std::string Merged(std::string_view signs) {
  // Feeds the tracker directly, without a dictionary, so that it can also get sequences such as
  // two adds in a row, which a dictionary would refuse.
  NumberChanges changes;
  for (int value = 10; const char sign : signs) {
    if (sign == '+') changes.TrackAdd(1, value + 1);
    if (sign == '-') changes.TrackRemove(1, value);
    if (sign == '=') changes.TrackModify(1, value, value + 1);
    value += 10;
  }
  return changes.ToString();
}

// The first old value and the last new one survive. In "-+" the remove brings the old value 10 and
// the add the new value 21, which together make a modify. In "+-" the key ends as it began,
// absent, so no change is left.
TEST(DictionaryTracker, MergesReportsOnOneKey) {
  EXPECT_EQ(Merged("+-"), "{  }");
  EXPECT_EQ(Merged("+="), "{ +1:21 }");
  EXPECT_EQ(Merged("-+"), "{ =1:10->21 }");
  EXPECT_EQ(Merged("=+"), "{ =1:10->21 }");
  EXPECT_EQ(Merged("=="), "{ =1:10->21 }");
  EXPECT_EQ(Merged("==-"), "{ -1:10 }");
  EXPECT_THAT([] { Merged("++"); }, ThrowsMessage<std::logic_error>("Add after add is impossbile."));
  EXPECT_THAT([] { Merged("--"); }, ThrowsMessage<std::logic_error>("Remove after remove is impossbile."));
  EXPECT_THAT([] { Merged("-="); }, ThrowsMessage<std::logic_error>("Modify after remove is impossible."));
}

TEST(TrackableDictionary, ReportsEveryEditInOrder) {
  Numbers numbers{{1, 10}, {2, 20}, {3, 30}};
  NumberChanges changes;
  numbers.SetTracker(&changes);
  EXPECT_FALSE(numbers.Remove(9));
  // The two-argument form removes the entry only if it holds the given value, and key 1 holds 10.
  EXPECT_FALSE(numbers.Remove(1, 11));
  EXPECT_THROW(numbers.Add(1, 5), std::invalid_argument);
  EXPECT_THROW(numbers[9], std::out_of_range);
  EXPECT_FALSE(numbers.Changed());

  // Setting the value that is already there still counts as a modify, unlike in `TrackablePoco`,
  // where it is ignored.
  numbers.Set(2, 20);
  numbers.Set(4, 40);
  EXPECT_TRUE(numbers.Remove(1, 10));
  EXPECT_EQ(changes.ToString(), "{ =2:20->20, +4:40, -1:10 }");
  EXPECT_EQ(numbers.Keys(), (std::vector{2, 3, 4}));

  // Rolling back into a tracker gives the opposite changes: adds and removes swap, and a modify
  // swaps its old and new values, which are both 20 here.
  NumberChanges inverse;
  changes.RollbackTo(inverse);
  EXPECT_EQ(inverse.ToString(), "{ =2:20->20, -4:40, +1:10 }");
  // Merged as the reports they stand for: an Add from a peer brings no old value, and a Remove no new one.
  using enum TrackableDictionaryOperation;
  NumberChanges received;
  received.ChangeMap[5] = {Add, 1, 2};
  received.ChangeMap[6] = {Remove, 3, 4};
  NumberChanges applied;
  NumberChanges undone;
  received.ApplyTo(applied);
  received.RollbackTo(undone);
  EXPECT_EQ(*applied.GetChange(5), (NumberChanges::Change{Add, 0, 2}));
  EXPECT_EQ(*applied.GetChange(6), (NumberChanges::Change{Remove, 3, 0}));
  EXPECT_EQ(*undone.GetChange(5), (NumberChanges::Change{Remove, 2, 0}));
  EXPECT_EQ(*undone.GetChange(6), (NumberChanges::Change{Add, 0, 3}));
  // The changes do not fit this dictionary: it has no 2 to modify and no 1 to remove, and it
  // already holds the 4 that they add.
  Numbers other{{4, 0}};
  EXPECT_THROW(changes.ApplyTo(other, true), std::invalid_argument);

  // Clearing reports a remove for each of the entries 2, 3 and 4, and these merge with what is
  // held. The modify of 2 becomes a remove, the add of 4 vanishes, 3 is new, and 1 was gone
  // already.
  numbers.Clear();
  EXPECT_EQ(changes.ToString(), "{ -2:20, -1:10, -3:30 }");
}

// Every edit ends a walk that is under way at its next step, whether it adds, replaces, removes, empties or takes the
// entries away; a failed edit, a read or an edit of another dictionary does not.
TEST(TrackableDictionary, AnEditEndsAWalkOfItAtTheNextStep) {
  const std::vector<std::pair<const char*, std::function<void(Numbers&)>>> edits{
      {"add", [](Numbers& numbers) { numbers.Add(9, 90); }},
      {"replace", [](Numbers& numbers) { numbers.Set(1, 10); }},
      {"remove", [](Numbers& numbers) { numbers.Remove(2); }},
      {"clear", [](Numbers& numbers) { numbers.Clear(); }},
      {"assign", [](Numbers& numbers) { numbers = Numbers{{1, 10}, {2, 20}, {3, 30}}; }},
      {"move away", [](Numbers& numbers) { const Numbers taken = std::move(numbers); }},
  };
  for (const auto& [name, edit] : edits) {
    Numbers numbers{{1, 10}, {2, 20}, {3, 30}};
    std::vector<int> seen;
    const auto walk = [&] {
      for (const auto& [key, value] : numbers) {
        seen.push_back(key);
        edit(numbers);
      }
    };
    EXPECT_THAT(walk, ThrowsMessage<std::logic_error>(HasSubstr("changed while it was being walked"))) << name;
    EXPECT_EQ(seen, std::vector{1}) << name;
  }

  Numbers numbers{{1, 10}, {2, 20}};
  Numbers other;
  int sum = 0;
  for (const auto& [key, value] : numbers) {
    sum += value;
    EXPECT_FALSE(numbers.Remove(7));
    EXPECT_THROW(numbers.Add(1, 1), std::invalid_argument);
    other.Set(key, numbers[key]);
  }
  EXPECT_EQ(sum, 30);
  EXPECT_EQ(other, numbers);
}

TEST(Tracker, NotifiesOnlyOnTheFirstChange) {
  int notices = 0;
  NumberChanges numbers;
  ProfileChanges profile;
  // Counts a notice only if the tracker already holds the change when it calls, so the order of
  // recording and notifying is checked too.
  numbers.HasChangeSet = profile.HasChangeSet = [&](ITracker& tracker) { notices += tracker.HasChange(); };
  for (int round = 1; round <= 2; ++round) {
    numbers.TrackAdd(1, 1);
    numbers.TrackAdd(2, 2);
    profile.TrackSet(&Profile::Gold, 1, 2);
    profile.TrackSet(&Profile::Gold, 2, 3);
    EXPECT_EQ(notices, 2 * round);
    numbers.Clear();
    // Rolling a tracker back into itself must make it ready to notify again, as `Clear` does for
    // the other one.
    profile.RollbackTo(profile);
  }
}

TEST(TrackablePoco, RecordsRealChangesAndKeepsTheFirstOldValue) {
  TrackablePoco<Profile> user(Profile{.Gold = 100});
  ProfileChanges changes;
  user.SetTracker(&changes);
  user.Set(&Profile::Gold, 100);
  EXPECT_FALSE(user.Changed());

  user.Set(&Profile::Gold, 150);
  user.Set(&Profile::Name, "");
  // Back at the starting value, but the property stays recorded, as 100->100. Equal values are
  // skipped when they are set, not when changes merge.
  user.Set(&Profile::Gold, 100);
  user.Set(&Profile::Favourite, Crate::Free);
  EXPECT_EQ(changes.ToString(), "{ Gold:100->100, Name:->, Favourite:None->Free }");
  // No name and an empty name both print as nothing, so the old value is checked by itself.
  EXPECT_EQ(*changes.OldValue(&Profile::Name), std::nullopt);

  EXPECT_FALSE(changes.Has(&Profile::Joined));
  user.Set(&Profile::Joined, DateTime{0, DateTimeKind::Utc});
  EXPECT_NE(changes.GetChange("Joined"), nullptr);
}

TEST(TrackableContainer, CopiesAreDetachedAndAssignmentStaysAttached) {
  Account account;
  // Added before the tracker is attached, so it is not among the changes.
  account.Cards.Add(1, {});
  const auto changes = std::make_shared<AccountChanges>();
  account.SetTracker(changes);

  Account copy = account;
  copy.Cards.Remove(1);
  copy.User.Set(&Profile::Gold, 5);
  // Assigning the whole account or one of its dictionaries replaces the contents without reporting
  // anything, though card 1 goes and the gold becomes 5. The later edits start from these values,
  // hence 5->6 and 1->3.
  account = copy;
  account.Flags = {{0, 1}};
  EXPECT_FALSE(account.Changed());
  EXPECT_EQ(copy.Tracker(), nullptr);

  account.Flags.Set(0, 3);
  account.User.Set(&Profile::Gold, 6);
  // The account still reports to these same changes, and rolling them back onto it is refused.
  EXPECT_THROW(changes->RollbackTo(account), std::logic_error);
  account.SetTracker(nullptr);
  account.Cards.Add(2, {});
  EXPECT_EQ(changes->ToString(), "{ User:{ Gold:5->6 }, Flags:{ =0:1->3 } }");

  // Changes of a container go to its own kind only, neither to another kind of tracker nor to one
  // of its parts.
  NumberChanges otherKind;
  EXPECT_THROW(changes->ApplyTo(otherKind), std::invalid_argument);
  EXPECT_THROW(changes->ApplyTo(account.Cards), std::invalid_argument);
}

// Makes one edit from small ranges, keys 0 to 3 and values 0 to 2, so that edits often meet on the
// same key and merge. The four numbers are drawn before the switch, whichever case is taken.
void EditAtRandom(Account& account, std::mt19937& random) {
  const int key = static_cast<int>(random() % 4);
  const int value = static_cast<int>(random() % 3);
  const bool remove = random() % 3 == 0;
  switch (random() % 6) {
    case 0:
      return account.User.Set(&Profile::Gold, value);
    case 1:
      // A value of 0 gives an empty name, which must stay distinct from no name in every form.
      return account.User.Set(&Profile::Name, remove ? std::nullopt : std::optional(std::string(value, 'x')));
    case 2:
      return remove ? void(account.Cards.Remove(key)) : account.Cards.Set(key, {.Count = value});
    case 3:
      // The negation wraps around: 1 becomes the largest 64-bit number and 2 the one below it.
      return remove ? account.Flags.Clear() : account.Flags.Set(key, -static_cast<uint64_t>(value));
    case 4:
      return remove ? void(account.Times.Remove(Crate::Free)) : account.Times.Set(Crate::Free, {value});
    default:
      // Key 0 gives the empty string, so that is tried as a dictionary key as well.
      return account.Named.Set(std::string(key, '-'), value);
  }
}

TEST(TrackableContainer, ChangeSetsLeadFromOneStateToTheNextInEveryForm) {
  // A fixed seed gives the same edits on every run, so a failure can be repeated.
  std::mt19937 random(7);
  Account account;
  AccountChanges total;
  for (int round = 0; round < 200; ++round) {
    // The copy goes through the wire format, so each round also checks that a whole account
    // survives it.
    const Account before = Protobuf::Deserialize<Account>(Protobuf::Serialize(account));
    const auto changes = std::make_shared<AccountChanges>();
    account.SetTracker(changes);
    for (int edit = 0; edit < 8; ++edit) EditAtRandom(account, random);
    SCOPED_TRACE(changes->ToString());

    // The same changes as they are, after a trip over the wire and after one through JSON. Each
    // must turn the state before the round into the state after it.
    for (const AccountChanges& form :
         {*changes, Protobuf::Deserialize<AccountChanges>(Protobuf::Serialize(*changes)),
          JsonHelper::DeserializeObject<AccountChanges>(JsonHelper::SerializeObject(*changes))}) {
      Account replayed = before;
      form.ApplyTo(replayed);
      ASSERT_EQ(replayed, account);
    }
    Account undone = JsonHelper::DeserializeObject<Account>(JsonHelper::SerializeObject(account));
    // Uses the tracker itself, because the other two forms have lost the old values that a
    // rollback needs.
    changes->RollbackTo(undone);
    ASSERT_EQ(undone, before);
    changes->ApplyTo(total);
  }
  // The account was empty when tracking began, so the merged changes of all rounds must build it
  // from an empty one.
  Account rebuilt;
  total.ApplyTo(rebuilt);
  EXPECT_EQ(rebuilt, account);
}

TEST(ChangeSetJson, CarriesNewValuesOnly) {
  NumberChanges changes;
  changes.TrackAdd(3, 7);
  changes.TrackRemove(4, 9);
  changes.TrackModify(-5, 1, 2);
  // A change without an operation, which the JSON leaves out.
  changes.ChangeMap[6] = {};
  const std::string text = JsonHelper::SerializeObject(changes);
  // The sign comes before the key, so "=-5" is a modify of key -5. A remove has no new value and
  // is written with 0.
  EXPECT_EQ(text, R"({"+3":7,"-4":0,"=-5":2})");
  EXPECT_EQ(JsonHelper::DeserializeObject<NumberChanges>(text).ToString(), "{ +3:7, -4:0, =-5:0->2 }");
  EXPECT_EQ(JsonHelper::DeserializeObject<ProfileChanges>(R"({"Gold":250})").ToString(), "{ Gold:->250 }");
  EXPECT_FALSE(JsonHelper::DeserializeObject<std::optional<NumberChanges>>("null"));
}

TEST(ChangeSetJson, RefusesWhatItCannotPlace) {
  // In turn: no sign, an unknown sign, a key that is not a number and a value that is not one.
  for (const char* text : {R"({"":1})", R"({"*1":1})", R"({"+x":1})", R"({"+1":"x"})"}) {
    EXPECT_THROW(JsonHelper::DeserializeObject<NumberChanges>(text), SerializationError) << text;
  }
  // A repeated key goes through the tracker's merging, whose complaint comes out as a
  // `SerializationError` with the same text.
  EXPECT_THAT([] { JsonHelper::DeserializeObject<NumberChanges>(R"({"-1":0,"-1":0})"); },
              ThrowsMessage<SerializationError>("Remove after remove is impossbile."));
  // Property names must match in case.
  EXPECT_THROW(JsonHelper::DeserializeObject<ProfileChanges>(R"({"gold":1})"), SerializationError);
}

TEST(ChangeSetWire, DictionaryChanges) {
  NumberChanges numbers;
  numbers.TrackModify(7, 1, 5);
  numbers.TrackRemove(0, 3);
  // Each 0A opens one change. In the first, 08 03 is the operation, modify, 10 07 the key and 18
  // 05 the new value. The second is a remove, operation 2, which has no value but does write its
  // key 0.
  EXPECT_EQ(Wire(numbers), "0A 06 08 03 10 07 18 05 0A 04 08 02 10 00");
  CardChanges cards;
  cards.TrackAdd(1, {});
  cards.TrackRemove(2, {.Level = 4});
  EXPECT_EQ(Wire(cards), "0A 06 08 01 10 01 1A 00 0A 04 08 02 10 02");
  // This entry has key 1, no operation and an unknown field 9. The unknown field is dropped, and
  // the missing operation is written back as 0.
  EXPECT_EQ(Wire(FromWire<NumberChanges>("0A 02 10 01 48 01")), "0A 04 08 00 10 01");
  // Read on top of what is held, which then knows no more old values than what was read.
  numbers.TrackAdd(2, 6);
  Protobuf::Read(FromSpacedHex("0A 06 08 01 10 03 18 07"), ValueOf(numbers));
  EXPECT_EQ(numbers.ToString(), "{ =7:0->5, -0:0, +2:6, +3:7 }");

  TrackableDictionary<int, Card> none;
  // An add that arrives without its card puts nothing into the dictionary.
  FromWire<CardChanges>("0A 04 08 01 10 01").ApplyTo(none);
  EXPECT_TRUE(none.IsEmpty());

  // Operations end at 3, modify, so 4 is refused.
  EXPECT_THROW(FromWire<NumberChanges>("0A 02 08 04"), SerializationError);
  // Both entries are for key 1, an add and then a remove. Reported to a tracker they would cancel
  // out, but on the wire a second entry for a key is refused.
  EXPECT_THROW(FromWire<NumberChanges>("0A 04 08 01 10 01 0A 04 08 02 10 01"), SerializationError);
  // An add without a key, which a dictionary with string keys refuses.
  EXPECT_THROW((FromWire<TrackableDictionaryTracker<std::string, int>>("0A 02 08 01")), SerializationError);
}

TEST(ChangeSetWire, PropertyChangesTravelInEnvelopesInFieldOrder) {
  ProfileChanges changes;
  changes.TrackSet(&Profile::Gold, 100, 0);
  changes.TrackSet(&Profile::Joined, {5}, {});
  changes.TrackSet(&Profile::Name, "a", "");
  // The order is 1, 3, 13, not that of the calls. The envelope tells a change to a default value
  // from no change: gold set to 0 is the empty 6A 00, while `Favourite`, untouched, has none.
  EXPECT_EQ(Wire(changes), "0A 02 0A 00 1A 06 0A 04 08 01 10 0F 6A 00");
  // An empty envelope continues an earlier one, and unknown fields are skipped.
  EXPECT_EQ(FromWire<ProfileChanges>("6A 03 08 96 01 0A 03 0A 01 61 0A 00 70 01").ToString(),
            "{ Name:->a, Gold:->150 }");
  // Field 2 is `Favourite`, and `Crate` has no member with the value 9.
  EXPECT_THROW(FromWire<ProfileChanges>("12 02 08 09"), SerializationError);
}

TEST(ChangeSetWire, ContainersWriteEveryPart) {
  // The five parts are written even when they are empty, unlike in the account itself below, whose
  // empty dictionaries leave no bytes.
  EXPECT_EQ(Wire(AccountChanges()), "0A 00 12 00 1A 00 22 00 2A 00");
  Account account;
  account.Flags.Add(0, 0);
  // The first eight bytes are the user with its default `Joined`. The rest is the one flag, with
  // its key and value written although both are 0.
  EXPECT_EQ(Wire(account), "0A 06 1A 04 08 01 10 0F 1A 04 08 00 10 00");
}

}  // namespace
}  // namespace velmor::tracking_test
