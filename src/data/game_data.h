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

// Owns the tables and rules that `Unit::Table()` and `GameRule::Data()` return. Only the data loader, and tests, write
// here. What a reload replaces is kept until this object goes, so that no reference to a row ever dangles.
class GameData : public Referable {
 public:
  // The tables of the latest load, under their data names and in loading order.
  const OrderedMap<std::string, ITessary<int>*>& DataTables() const { return _registered; }
  ITessary<int>* FindRegistered(const std::string& dataName) const;
  // Also finds a table that an earlier load left behind.
  ITessary<int>* FindTable(const RecordType& rowType) const;

  void Publish(std::string dataName, std::shared_ptr<ITessary<int>> table);
  // A new load begins: the tables stay readable, but are neither registered nor patched any more.
  void Unregister();

  // Throw until loaded.
  GameRule& Rule() const;
  GameRuleMatching& RuleMatching() const;
  void Publish(std::shared_ptr<GameRule> rule);
  void Publish(std::shared_ptr<GameRuleMatching> rule);

  // A patch refills rows whole, source texts and all, so whoever translates them has to do it again.
  Signal<> TablesPatched;

  // The members of server patches that came before their tables, and how many loads they have to wait for.
  Json::Object DeferredPatches;
  int RunningLoads = 0;

 private:
  std::vector<std::shared_ptr<void>> _everPublished;
  std::unordered_map<const RecordType*, ITessary<int>*> _tables;
  OrderedMap<std::string, ITessary<int>*> _registered;
  GameRule* _rule = nullptr;
  GameRuleMatching* _ruleMatching = nullptr;
};

namespace G {
inline velmor::GameData& GameData() { return Installed<velmor::GameData>::Get(); }
}  // namespace G

}  // namespace velmor
