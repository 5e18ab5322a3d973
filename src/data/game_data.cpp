#include "data/game_data.h"

#include <fmt/core.h>

#include "data/tables/table_row.h"

namespace velmor {

ITessary<int>* GameData::FindRegistered(const std::string& dataName) const {
  const auto found = _registered.find(dataName);
  return found == _registered.end() ? nullptr : found->second;
}

ITessary<int>* GameData::FindTable(const RecordType& rowType) const {
  const auto found = _tables.find(&rowType);
  return found == _tables.end() ? nullptr : found->second;
}

void GameData::Publish(std::string dataName, std::shared_ptr<ITessary<int>> table) {
  _tables[&table->ValueType()] = table.get();
  _registered[std::move(dataName)] = table.get();
  _everPublished.push_back(std::move(table));
}

void GameData::Unregister() {
  _registered.clear();
  DeferredPatches.clear();
}

GameRule& GameData::Rule() const {
  if (!_rule) throw std::logic_error("GameRule is not loaded");
  return *_rule;
}

GameRuleMatching& GameData::RuleMatching() const {
  if (!_ruleMatching) throw std::logic_error("GameRuleMatching is not loaded");
  return *_ruleMatching;
}

void GameData::Publish(std::shared_ptr<GameRule> rule) {
  _rule = rule.get();
  _everPublished.push_back(std::move(rule));
}

void GameData::Publish(std::shared_ptr<GameRuleMatching> rule) {
  _ruleMatching = rule.get();
  _everPublished.push_back(std::move(rule));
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
