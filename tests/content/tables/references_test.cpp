/*
 * Checks the links between tables by reflection, so new fields and tables are covered without a
 * change here. One test walks down every loaded value with CheckLinks, which sends whole numbers
 * to CheckId and lets goods validate themselves; both pass problems back through a Report that
 * knows the row. Other tests check the ids of the rows and those in the rules. The last one reads
 * the JSON sources themselves, because a misspelt member leaves no trace in the loaded rows.
 */
#include <fmt/format.h>

#include "content/tables/table_check.h"
#include "core/io/file.h"
#include "core/records/json.h"
#include "data/game_data.h"
#include "data/goods/goods.h"
#include "data/goods/prob_item.h"
#include "data/rows/ai.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

using Report = std::function<void(const std::string& path, const std::string& problem)>;

// Also handed to the goods' own validation as its way to look up rows. The table is used without a
// test for null, so the row type must belong to a table that is loaded.
bool HasRow(const RecordType& rowType, int id) { return G::GameData().FindTable(rowType)->ContainsKey(id); }

// Zero is an id that was left out, where the reference may be.
void CheckId(int id, const Field& field, const std::string& path, const Report& report) {
  // A field that refers to nothing is a plain number. -1 is let through just where the field is
  // marked for it, and elsewhere is looked up like any other id.
  if (field.RefersTo.empty() || (id == -1 && field.Has(kFieldAllowsMinusOne))) return;
  if (id == 0 && !field.Has(kFieldRefRequired)) return;
  const TableType* target = FindTableType(field.RefersTo);
  // A table name that does not exist is reported in the same words as a missing row.
  if (!target || !HasRow(*target->RowType, id)) report(path, fmt::format("there is no {} {}", field.RefersTo, id));
}

// Follows the ids and goods anywhere inside the value of `field`. Goods are looked at in the members marked for it,
// and anywhere else they are a member that was not marked.
void CheckLinks(ConstValueRef value, const Field& field, bool verify, const std::string& path, const Report& report) {
  if (!value) return;
  // Once a field is marked, everything inside it counts as marked. `verify` is a copy, so the
  // fields beside it are not affected.
  verify = verify || field.Has(kFieldVerification);
  const ValueType& type = *value.Type;
  if (value.Is<int>()) {
    CheckId(value.As<int>(), field, path, report);
  } else if (value.Is<Goods>()) {
    if (!verify) return report(path, "holds goods, but is not marked for verification");
    value.As<Goods>().OnValidate([&](const std::string& problem) { report(path, problem); }, HasRow);
  } else if (value.Is<ProbItem>()) {
    if (!verify) return report(path, "holds goods, but is not marked for verification");
    value.As<ProbItem>().OnValidate([&](const std::string& problem) { report(path, problem); }, HasRow);
  } else if (type.Kind == ValueKind::Record) {
    for (const Field& member : type.AsRecord().Fields()) {
      // Each member brings its own field, and with it its own reference and marks. The holder and
      // list branches below pass on the outer field instead, so a reference declared on a list of
      // ids applies to each of its items.
      CheckLinks(member.In(value.Data), member, verify, fmt::format("{}.{}", path, member.Name), report);
    }
  } else if (type.Holder) {
    CheckLinks(type.Holder->Get(value.Data), field, verify, path, report);
  } else if (type.List) {
    const auto [items, count] = type.List->Items(value.Data);
    for (size_t i = 0; i < count; ++i) {
      // The list gives a bare address, so the item is found by its size in bytes: with elements of
      // 8 bytes, item 2 begins 16 bytes in.
      const ConstValueRef item{type.Element, static_cast<const std::byte*>(items) + i * type.Element->Size};
      CheckLinks(item, field, verify, fmt::format("{}[{}]", path, i), report);
    }
  }
}

Json ReadSource(std::string_view dataName) {
  return Json::Parse(ReadFileText(SourceFolder() / fmt::format("content/tables/{}.json", dataName)).value());
}

using References = TableCheck;

TEST_F(References, EveryIdAndAllGoodsNameARow) {
  ForEachRow([](const TableType& type, int id, ConstValueRef row) {
    for (const Field& field : type.RowType->Fields()) {
      CheckLinks(field.In(row.Data), field, false, std::string(field.Name),
                 [&](const std::string& path, const std::string& problem) {
                   // Called just when a problem was found, so the condition is a plain false. The
                   // path starts at the row's field and grows on the way down, as in
                   // ChampionCardProbItems[2].
                   Require(false, *type.RowType, id, path, problem);
                 });
    }
  });
}

TEST_F(References, IdsAreOfTheirTablesCategory) {
  ForEachRow([](const TableType& type, int id, ConstValueRef) {
    // An id holds both a category and a number within it. A number of 0 fails even if the category
    // is right.
    const bool fits = EidHelper::GetCategory(id) == type.IdCategory() && EidHelper::GetData(id) >= 1;
    Require(fits, *type.RowType, id, "Id", "belongs to another table, or has the number 0");
  });
}

TEST_F(References, TheRulesNameRows) {
  const GameRule& rule = GameRule::Data();
  RequireRow<Ai>(rule.AiDefaultId);
  RequireRow<TutorialText>(rule.TutorialGameLoadingTextId);
  RequireRow<TutorialText>(rule.TutorialTipDialogCloseButtonTextId);
}

// The loader skips a member that it does not know, so a misspelt one would silently be zero.
TEST_F(References, EveryMemberInTheSourcesIsKnown) {
  const auto checkRows = [](const std::string& dataName, const RecordType& rowType) {
    const Json rows = ReadSource(dataName);
    for (const Json& row : rows.AsArray()) {
      for (const auto& [name, value] : row.AsObject()) {
        // Just the member's name is checked, not its value. The message needs the row's Id, so
        // every source row must have one.
        Require(rowType.FindField(name), rowType, row.At("Id").AsInt(), name, "there is no such field");
      }
    }
  };
  for (const TableType& type : AllTableTypes()) checkRows(type.DataName(), *type.RowType);
  for (const PartialTableType& type : PartialTableTypes()) checkRows(type.DataName(), *type.RowType);

  // The rules are one object, not a list of rows, so there is no id to report, and the record's
  // name serves as the file name.
  for (const RecordType* rules : {&GameRule::kRecordType, &GameRuleMatching::kRecordType}) {
    const Json source = ReadSource(rules->Name);
    for (const auto& [name, value] : source.AsObject()) {
      EXPECT_TRUE(rules->FindField(name)) << rules->Name << ".json, " << name << ": there is no such field";
    }
  }
}

}  // namespace
}  // namespace velmor
