/*
 * Keeps the current tables and rules, and swaps new ones in without pulling the old rows from
 * under their readers. Each publish moves the former object to a list of replaced ones, which
 * keeps it alive until that list is cleared. Reads go through the set of the active scope if there
 * is one, and otherwise through the current set.
 */
#include "data/game_data.h"

#include <fmt/core.h>

#include "data/tables/table_row.h"

namespace velmor {

ITessary<int>* TableSet::Find(const RecordType& rowType) const {
  const auto found = _tables.find(&rowType);
  return found == _tables.end() ? nullptr : found->second.get();
}

ITessary<int>* GameData::FindRegistered(const std::string& dataName) const {
  const auto found = _registered.find(dataName);
  return found == _registered.end() ? nullptr : found->second;
}

ITessary<int>* GameData::FindTable(const RecordType& rowType) const { return Reading().Find(rowType); }

void GameData::Publish(std::string dataName, std::shared_ptr<ITessary<int>> table) {
  _registered[std::move(dataName)] = table.get();
  // The row type is the key, so a reload lands in the same slot and pushes the former table out.
  // On a first load the slot is null and nothing is kept.
  Replace(std::exchange(_current._tables[&table->ValueType()], std::move(table)));
}

void GameData::Unregister() {
  _registered.clear();
  DeferredPatches.clear();
}

GameRule& GameData::Rule() const {
  GameRule* rule = Reading().Rule();
  if (!rule) throw std::logic_error("GameRule is not loaded");
  return *rule;
}

GameRuleMatching& GameData::RuleMatching() const {
  GameRuleMatching* rule = Reading().RuleMatching();
  if (!rule) throw std::logic_error("GameRuleMatching is not loaded");
  return *rule;
}

void GameData::Publish(std::shared_ptr<GameRule> rule) { Replace(std::exchange(_current._rule, std::move(rule))); }

void GameData::Publish(std::shared_ptr<GameRuleMatching> rule) {
  Replace(std::exchange(_current._ruleMatching, std::move(rule)));
}

TableSetHold GameData::Hold() const {
  if (_scope) return _scope;
  // Copies the shared pointers, not the rows. Later callers get the same copy until a publish
  // drops it.
  if (!_held) _held = std::make_shared<const TableSet>(_current);
  return _held;
}

void GameData::Replace(std::shared_ptr<void> replaced) {
  _held.reset();
  if (!replaced) return;
  // The weak pointer outlasts `ReleaseReplaced`, so an object that some hold still keeps alive can
  // be counted.
  _replacedAlive.emplace_back(replaced);
  _replaced.push_back(std::move(replaced));
}

void GameData::ReleaseReplaced() {
  // Has to come first: only then have the objects that nobody else holds expired.
  _replaced.clear();
  std::erase_if(_replacedAlive, [](const std::weak_ptr<void>& replaced) { return replaced.expired(); });
}

int GameData::CountReplacedAlive() {
  std::erase_if(_replacedAlive, [](const std::weak_ptr<void>& replaced) { return replaced.expired(); });
  return static_cast<int>(_replacedAlive.size());
}

TableSetScope::TableSetScope(const TableSetHold& set) : _data(set ? Installed<GameData>::Find() : nullptr) {
  // Remembers the outer scope's set, so scopes nest and must end in the reverse order of their
  // start.
  if (_data) _previous = std::exchange(_data->_scope, set);
}

TableSetScope::~TableSetScope() {
  if (_data) _data->_scope = std::move(_previous);
}

const ITessary<int>* detail::FindLiveTable(const RecordType& rowType) {
  const GameData* data = Installed<GameData>::Find();
  return data ? data->FindTable(rowType) : nullptr;
}

const ITessary<int>& detail::GetLiveTable(const RecordType& rowType) {
  const ITessary<int>* table = FindLiveTable(rowType);
  if (!table) throw std::logic_error(fmt::format("{}.Table is not found", rowType.Name));
  return *table;
}

}  // namespace velmor
