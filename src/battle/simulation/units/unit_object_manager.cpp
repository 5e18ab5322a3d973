/*
 * Turns rows of the unit table into objects of the class that fits their kind and keeps them in a
 * list that only grows. A row that is absent, or whose kind has no class here, gives null, and
 * then nothing is stored and no body is requested. The team's own unit takes a separate path
 * without a row or a body.
 */
#include "battle/simulation/units/unit_object_manager.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "core/log.h"
#include "data/rows/unit.h"

namespace velmor {
namespace {

constexpr Logger kLog("UnitObjectManager");

// Reads the row unchecked, so the caller must have found it first. The three minion sizes share
// one class, which is therefore told the kind.
std::unique_ptr<UnitObject> MakeUnit(const UnitObject::Argument& argument) {
  const UnitObjectType kind = argument.Row->UnitObjectType;
  switch (kind) {
    using enum UnitObjectType;
    case Summoner:
      return std::make_unique<UnitSummoner>(argument);
    case GuardTower:
      return std::make_unique<UnitGuardTower>(argument);
    case Champion:
      return std::make_unique<UnitChampion>(argument);
    case MinionSmall:
    case MinionMedium:
    case MinionLarge:
      return std::make_unique<UnitMinion>(argument, kind);
    case Building:
      return std::make_unique<UnitBuilding>(argument);
    default:
      kLog.Warn("Invalid UnitObject Type - {}", EnumName(kind));
      return nullptr;
  }
}

}  // namespace

UnitObjectManager::UnitObjectManager() = default;
UnitObjectManager::~UnitObjectManager() = default;

UnitObject* UnitObjectManager::Create(TeamHandler& team, int tableId, uint8_t level, float modelOffsetY) {
  const Unit* row = Unit::Table().TryGet(tableId);
  if (!row) {
    kLog.GameErrorFormat("Create", "Unit doesn't exist.", "TableId={}", tableId);
    return nullptr;
  }
  std::unique_ptr<UnitObject> made = MakeUnit({team, row, level, modelOffsetY});
  if (!made) return nullptr;
  // The list holds pointers, so this reference stays valid when a later unit makes the vector
  // grow.
  UnitObject& unit = *_units.emplace_back(std::move(made));
  unit.Battle().View.CreateBody(unit);
  return &unit;
}

UnitTeam& UnitObjectManager::CreateTeamObject(TeamHandler& team, uint8_t level) {
  return static_cast<UnitTeam&>(
      *_units.emplace_back(std::make_unique<UnitTeam>(UnitObject::Argument{team, nullptr, level})));
}

}  // namespace velmor
