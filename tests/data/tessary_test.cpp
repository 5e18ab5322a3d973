/*
 * Checks the keyed table Tessary and the loaders that fill it from JSON or from binary packs. A
 * loader is a function that hands keys and rows, or makers of rows, to a sink; Load replaces the
 * table's content with them and Update lays them over it. Rows can be made at once or on first
 * access, and much of the testing is about when a row is made, whether its address stays the same
 * and what remains after a failure. The pack tests also damage the binary form and check that it
 * is refused.
 */
#include "data/tables/tessary.h"

#include "core/records/bson.h"
#include "core/service.h"
#include "core/time/manual_time_source.h"
#include "data/rows/booster.h"
#include "data/rows/tip.h"
#include "data/rows/unit.h"
#include "data/tables/table_loaders.h"
#include "data/tables/table_pack.h"
#include "support/data/expect_error.h"
#include "support/data/table_packs.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using TipTable = Tessary<int, Tip>;
using Entries = std::vector<std::pair<int, TessaryLoadData<int>>>;

// The row is handed over without its type, as loaders do. The id marks which call made it.
UntypedRow NewTip(int id) { return std::make_shared<Tip>(Tip{.Id = id}); }

// Replays fixed entries in the order given. They are kept in a vector, not a map, so that a test
// can pass the same key twice.
TessaryLoader<int> Yielding(Entries entries) {
  return [entries = std::move(entries)](const TessarySink<int>& sink) {
    for (const auto& [key, data] : entries) sink(key, data);
  };
}

// The smallest record with a date, for checking how a pack's times are read.
struct Dated {
  int Id = 0;
  DateTime At;
  VELMOR_RECORD(Dated);
};
VELMOR_FIELDS(Dated, Id, At);

TEST(Tessary, WalksInAscendingOrderAndKeepsItsRowsWhenALoadFails) {
  TipTable table;
  table.Load(Yielding({{3, {NewTip(3)}}, {1, {NewTip(1)}}}));

  // Key 2 arrives before the duplicate is noticed, yet it must not be found afterwards. The new
  // rows take effect only once the whole load has succeeded.
  EXPECT_ERROR(table.Load(Yielding({{1, {NewTip(1)}}, {2, {NewTip(2)}}, {1, {NewTip(1)}}})), "Duplicate:1");
  // An entry with neither a row nor a loader is refused by Load.
  EXPECT_ERROR(table.Load(Yielding({{7, {}}})), "Empty:7");
  EXPECT_ERROR(table[2], "Key: 2");

  std::vector<int> ids;
  for (const Tip& tip : table) ids.push_back(tip.Id);
  EXPECT_THAT(ids, ElementsAre(1, 3));
}

TEST(Tessary, LoadsALazyRowOnceAndTriesAgainAfterAFailure) {
  int calls = 0;
  // Counts its calls and fails on the first, so the total shows which accesses made a row.
  const auto failsFirst = [&](int id) {
    if (++calls == 1) throw std::runtime_error("not yet");
    return NewTip(id);
  };
  TipTable table;
  table.Load(Yielding({{1, {.LazyLoader = [](int) { return UntypedRow(); }}}, {2, {.LazyLoader = failsFirst}}}));
  EXPECT_EQ(calls, 0);

  EXPECT_ERROR(table[2], "not yet");
  const auto getter = table.TryGetFunc(2);
  // The getter makes a new row on each call and does not store it, so the two pointers differ.
  EXPECT_NE(getter(), getter());
  EXPECT_EQ(&table[2], table.TryGet(2));
  // One failed access, two calls of the getter and one access that stored its row make four.
  // TryGet found the stored row.
  EXPECT_EQ(calls, 4);

  // A loader that gives nothing leaves a key without a row.
  EXPECT_TRUE(table.ContainsKey(1));
  EXPECT_ERROR(table[1], "Key: 1");
  // The walk starts at key 2, passing over key 1, which has no row.
  EXPECT_EQ(table.begin()->Id, 2);
}

TEST(Tessary, WalksRowsWithTheirKeysOrAsTheyAreStored) {
  int made = 0;
  const auto lazyTip = [&](int id) {
    ++made;
    return NewTip(id);
  };
  TipTable table;
  table.Load(Yielding(
      {{4, {.LazyLoader = lazyTip}}, {2, {NewTip(2)}}, {3, {.LazyLoader = [](int) { return UntypedRow(); }}}}));

  // The untyped walk makes nothing, and hands on the lazy and the empty rows as they are.
  std::vector<std::pair<int, bool>> stored;
  // The cast to the interface selects the untyped walk.
  for (const auto& [id, data] : static_cast<const ITessary<int>&>(table).GetEnumerator())
    stored.emplace_back(id, data.Value != nullptr);
  EXPECT_THAT(stored, ElementsAre(std::pair(2, true), std::pair(3, false), std::pair(4, false)));
  EXPECT_EQ(made, 0);

  std::vector<std::pair<int, int>> rows;
  for (const auto& [id, tip] : table.GetEnumerator()) rows.emplace_back(id, tip.Id);
  EXPECT_THAT(rows, ElementsAre(std::pair(2, 2), std::pair(4, 4)));
  std::vector<int> values;
  for (const Tip& tip : table.Values()) values.push_back(tip.Id);
  EXPECT_THAT(values, ElementsAre(2, 4));
  // The typed walk made row 4 and kept it, so walking the values did not make it again.
  EXPECT_EQ(made, 1);
}

TEST(Tessary, GhostsSurviveAnUpdateButNotALoad) {
  int ghosts = 0;
  TipTable table;
  // The negative ids count the ghosts made, which tells an old ghost from a new one.
  table.GhostValueFactory = [&](int) { return NewTip(-++ghosts); };
  EXPECT_EQ(table[5].Id, -1);
  // TryGet reports just real rows, even after a ghost was handed out for the key.
  EXPECT_EQ(table.TryGet(5), nullptr);

  table.Update(Yielding({{5, {NewTip(5)}}}));
  EXPECT_EQ(table[5].Id, 5);
  // Unlike Load, Update accepts empty entries and takes the row away. Key 5 then shows its first
  // ghost, -1, again.
  table.Update(Yielding({{5, {}}, {6, {}}}));
  EXPECT_EQ(table[5].Id, -1);
  // Even an empty load drops the ghosts, so the next access makes a second one, -2.
  table.Load(Yielding({}));
  EXPECT_EQ(table[5].Id, -2);

  // A factory that gives nothing is asked once, and the key stays missing.
  int asked = 0;
  table.GhostValueFactory = [&](int) {
    ++asked;
    return UntypedRow();
  };
  EXPECT_ERROR(table[6], "Key: 6");
  EXPECT_ERROR(table[6], "Key: 6");
  EXPECT_EQ(asked, 1);
}

TEST(JsonLoader, AnEagerPatchFillsTheLazyRowItIsLaidOver) {
  int made = 0;
  TipTable reference;
  reference.Load(Yielding({{1, {.LazyLoader = [&](int id) {
                              ++made;
                              return NewTip(id);
                            }}}}));
  TipTable patched;
  // Filling the lazy row first makes it in the reference table. The patched table then shares that
  // object, so the new text shows in both and the loader runs just once.
  patched.Update(TessaryJsonPatchLoader(reference, Json::Parse(R"([{"Id": 1, "TipText": "new"}])"), false));

  EXPECT_EQ(&patched[1], reference.TryGet(1));
  EXPECT_EQ(reference[1].TipText, "new");
  EXPECT_EQ(made, 1);
}

TEST(JsonLoader, OnlyTheEagerModeTakesTheKeyFromTheRow) {
  // The second row spells its key "id" and sits on the fourth line of the text, since the comment
  // line counts.
  const Json document = Json::Parse("[\n{\"Id\": 1},\n// a comment\n{\"id\": 2}]");
  TipTable table;
  table.Load(TessaryJsonLoader<int>(Tip::kRecordType, document, false));
  EXPECT_THAT(table.Keys(), ElementsAre(1, 2));

  // The delayed mode looks for "Id" in the document itself and minds the case, whereas the eager
  // mode fills the row first and reads the key from there.
  EXPECT_ERROR(table.Load(TessaryJsonLoader<int>(Tip::kRecordType, document, true)), "Id not found (Line:4)");
  EXPECT_ERROR(table.Load(TessaryJsonLoader<int>(Tip::kRecordType, Json::Parse("[5]"), true)), "must be an object");
  // The eager mode needs a record with an Id member, which BoosterSpec does not have.
  EXPECT_ERROR(table.Load(TessaryJsonLoader<int>(BoosterSpec::kRecordType, document, false)),
               "Cannot get getter function.");
}

// Format and mode make no difference to what a load or a patch does.
class EveryLoader : public testing::TestWithParam<std::tuple<bool, bool>> {
 protected:
  void Load(std::string_view text) {
    const Json rows = Json::Parse(text);
    _units.Load(_isPack ? TessaryBsonPackLoader<int>(Unit::kRecordType, PackOf(rows), _isDelayed)
                        : TessaryJsonLoader<int>(Unit::kRecordType, rows, _isDelayed));
  }
  void Patch(std::string_view text) {
    const Json rows = Json::Parse(text);
    // The patch loaders get the table itself, since they need its present rows to lay the patch
    // over.
    _units.Update(_isPack ? TessaryBsonPackPatchLoader(_units, PackOf(rows), _isDelayed)
                          : TessaryJsonPatchLoader(_units, rows, _isDelayed));
  }

  // The parameter is already available while the fixture is built, so these can be constants.
  const bool _isPack = std::get<0>(GetParam());
  const bool _isDelayed = std::get<1>(GetParam());
  Tessary<int, Unit> _units;
};
// Two switches give four runs of each test: JSON or pack, eager or delayed.
INSTANTIATE_TEST_SUITE_P(Tables, EveryLoader, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(EveryLoader, APatchRefillsRowsInPlaceButSparesPartialMembers) {
  Load(R"([{"Id": 1, "Name": "Wren", "Exp": 5, "FunctionTypes": ["Siege"], "Description": "Quick",
            "ActiveSkillName": "Volley", "Status": {"MaxHp": 90}},
           {"Id": 2, "Exp": 7, "Status": {"Armor": 3}}, {"Id": 3, "Exp": 8}])");
  const Unit* wren = &_units[1];
  // Reading the flags before the patch would expose a result that was remembered and not renewed,
  // when they are read again below.
  EXPECT_EQ(wren->FunctionTypeFlag(), UnitFunctionTypeFlag::Siege);

  Patch(R"([{"Id": 1, "Exp": 6, "FunctionTypes": ["Charge", "Support"], "description": "Quicker"},
            {"Id": 2, "Name": "Gruff"}, {"Id": 4, "Name": "New"}])");

  EXPECT_EQ(&_units[1], wren);
  // A plain member that the patch leaves out goes back to its default, so the old name is gone.
  // ActiveSkillName and Status are spared and keep their values.
  EXPECT_EQ(wren->Name, "");
  EXPECT_EQ(wren->Exp, 6);
  EXPECT_EQ(wren->FunctionTypeFlag(), UnitFunctionTypeFlag::Charge | UnitFunctionTypeFlag::Support);
  // The patch wrote "description" in lower case, and it still reaches the member.
  EXPECT_EQ(wren->Description, "Quicker");
  EXPECT_EQ(wren->ActiveSkillName, "Volley");
  EXPECT_EQ(wren->Status.at(StatusType::MaxHp), 90);
  // Row 2 was not read before the patch, so in delayed mode the patch meets a row that has not
  // been made yet. Its armor must come through all the same.
  EXPECT_EQ(_units[2].Status.at(StatusType::Armor), 3);
  EXPECT_EQ(_units[3].Exp, 8);
  EXPECT_EQ(_units[4].Name, "New");
}

TEST_P(EveryLoader, AFaultyRecordFailsWhenItIsRead) {
  constexpr std::string_view kRows = R"([{"Id": 1}, {"Id": 2, "UnitRaceType": "Martian"}])";
  // Eager loading reads each record at once and fails as a whole. Delayed loading succeeds, and
  // the fault shows only when row 2 is read, while row 1 stays usable.
  if (!_isDelayed) {
    EXPECT_ERROR(Load(kRows), "Martian");
    return;
  }
  Load(kRows);
  EXPECT_EQ(_units[1].Id, 1);
  EXPECT_ERROR(_units[2], "Martian");
}

TEST(TablePack, IsRefusedWholeWhenDamaged) {
  const Bytes good = PackOf(Json::Parse(R"([{"Id": 1}, {"Id": 2, "TipText": "b"}])"));
  // Cuts the pack at each length short of the full one, so a missing last byte must be noticed
  // too.
  for (size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(ReadPackIndex<int>(std::span(good).first(size)), SerializationError) << size;
  }
  // The top bytes of the count, the index size and the first record size.
  for (const size_t at : {7, 11, 19}) {
    // Numbers are stored with the lowest byte first. As a top byte, 0x7F makes a number huge and
    // 0xFF makes it negative.
    for (const uint8_t top : {0x7F, 0xFF}) {
      Bytes bad = good;
      bad[at] = top;
      EXPECT_THROW(ReadPackIndex<int>(bad), SerializationError) << at;
    }
  }
  Bytes other = good;
  other[3] = '2';
  EXPECT_ERROR(ReadPackIndex<int>(other), "Signature mismatch");
}

TEST(TablePack, ReadsItsDatesAsLocalTimes) {
  const DateTime noon = DateTime::FromCalendar(2024, 6, 3, 12, 0, 0, DateTimeKind::Utc);
  Service<ManualTimeSource, TimeSource> clock{noon};
  clock->SetLocalOffset(TimeSpan::FromHours(9));
  Json row = Json::Parse(R"({"Id": 1})");
  // Set as a DateTime rather than as text, so the pack stores a real date.
  row.Set("At", noon);

  for (const bool isDelayed : {false, true}) {
    Tessary<int, Dated> table;
    table.Load(TessaryBsonPackLoader<int>(Dated::kRecordType, PackOf(Json(Json::Array{row})), isDelayed));
    // Noon UTC is read as 21:00 local time under the offset of nine hours set above.
    EXPECT_EQ(table[1].At.Ticks, noon.AddHours(9).Ticks);
    EXPECT_EQ(table[1].At.Kind, DateTimeKind::Local);
  }
}

TEST(TablePack, TakesLongTextKeysAndIgnoresSurplusBytes) {
  Bytes record = Bson::Dump(Json::Parse(R"({"TipText": "found"})"));
  // The key's length, 200, in groups of seven bits: 0xC8 gives 72 and says that more follows, and
  // 0x01 adds 128.
  Bytes index = {0xC8, 0x01};
  index.insert(index.end(), 200, 'k');
  // The size is taken before the surplus byte is added, so the extra 9 lies outside the stated
  // record.
  AppendInt(index, static_cast<int>(record.size()));
  index.push_back(9);
  record.push_back(9);

  Tessary<std::string, Tip> table;
  table.Load(TessaryBsonPackLoader<std::string>(Tip::kRecordType, Pack(1, index, record), false));
  EXPECT_EQ(table[std::string(200, 'k')].TipText, "found");
}

}  // namespace
}  // namespace velmor
