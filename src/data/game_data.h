#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/signal.h"
#include "core/records/json.h"
#include "core/records/ordered_map.h"
#include "core/ref.h"
#include "core/service.h"
#include "data/tables/tessary.h"

namespace velmor {

struct GameRule;
struct GameRuleMatching;

// The tables and rules that were current at one moment. Whoever holds one keeps every row in it, whatever is loaded
// afterwards; a table that two sets share is kept once.
class TableSet {
 public:
  ITessary<int>* Find(const RecordType& rowType) const;
  GameRule* Rule() const { return _rule.get(); }
  GameRuleMatching* RuleMatching() const { return _ruleMatching.get(); }

 private:
  friend class GameData;

  std::unordered_map<const RecordType*, std::shared_ptr<ITessary<int>>> _tables;
  std::shared_ptr<GameRule> _rule;
  std::shared_ptr<GameRuleMatching> _ruleMatching;
};

using TableSetHold = std::shared_ptr<const TableSet>;

// Owns the tables and rules that `Unit::Table()` and `GameRule::Data()` return. Only the data loader, and tests, write
// here. What a load replaces stays until `ReleaseReplaced`, which the launcher calls as one scene gives way to the
// next, and for as long as a `TableSetHold` has it. docs/data.md says who holds what.
class GameData : public Referable {
 public:
  // The tables of the latest load, under their data names and in loading order.
  const OrderedMap<std::string, ITessary<int>*>& DataTables() const { return _registered; }
  ITessary<int>* FindRegistered(const std::string& dataName) const;
  // Also finds a table that an earlier load left behind. Inside a `TableSetScope`, in that scope's set.
  ITessary<int>* FindTable(const RecordType& rowType) const;

  void Publish(std::string dataName, std::shared_ptr<ITessary<int>> table);
  // A new load begins: the tables stay readable, but are neither registered nor patched any more.
  void Unregister();

  // Throw until loaded. Inside a `TableSetScope`, those of that scope's set.
  GameRule& Rule() const;
  GameRuleMatching& RuleMatching() const;
  void Publish(std::shared_ptr<GameRule> rule);
  void Publish(std::shared_ptr<GameRuleMatching> rule);

  // The tables and rules that are read now, for as long as the hold lives.
  TableSetHold Hold() const;
  // Lets go of what loads have replaced since the last call. Only sound where nothing that saw those rows is left,
  // apart from whoever holds a set.
  void ReleaseReplaced();
  // Of the tables and rule objects that loads have replaced, how many are still alive.
  int CountReplacedAlive();

  // A patch refills rows whole, source texts and all, so whoever translates them has to do it again.
  Signal<> TablesPatched;

  // The members of server patches that came before their tables, and how many loads they have to wait for.
  Json::Object DeferredPatches;
  int RunningLoads = 0;

 private:
  friend class TableSetScope;

  const TableSet& Reading() const { return _scope ? *_scope : _current; }
  void Replace(std::shared_ptr<void> replaced);

  TableSet _current;
  // `_current` as handed out, until the next publish.
  mutable TableSetHold _held;
  TableSetHold _scope;
  std::vector<std::shared_ptr<void>> _replaced;
  std::vector<std::weak_ptr<void>> _replacedAlive;
  OrderedMap<std::string, ITessary<int>*> _registered;
};

// Makes `Unit::Table()` and `GameRule::Data()` read `set` for as long as this lives, whatever is loaded meanwhile. A
// battle reads its own set in this way. Does nothing for a null set or when no `GameData` is installed.
class TableSetScope {
 public:
  explicit TableSetScope(const TableSetHold& set);
  TableSetScope(const TableSetScope&) = delete;
  TableSetScope& operator=(const TableSetScope&) = delete;
  ~TableSetScope();

 private:
  GameData* _data;
  TableSetHold _previous;
};

namespace G {
inline velmor::GameData& GameData() { return Installed<velmor::GameData>::Get(); }
}  // namespace G

}  // namespace velmor
