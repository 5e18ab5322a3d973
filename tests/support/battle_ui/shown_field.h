// The battlefield with no HUD around it: the real content, the field's template, and a battle that the engine steps.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle_ui/visuals/battle_visuals.h"
#include "support/battle/starter_battles.h"
#include "support/engine/test_engine.h"

namespace velmor {

class ShownField : public TestEngine {
 public:
  // It draws only when VELMOR_SCREENSHOTS names a folder.
  ShownField();
  explicit ShownField(DisplayMode mode);
  ~ShownField();

  const StarterBattleContent& Content() const;
  CameraController& FieldCamera() const { return *Field->CameraController; }

  // Two sides on that map who do nothing by themselves, each with the first three champions.
  staged::Options IdleBattle(const std::string& mapName = "Meadow") const;
  // Replaces the battle that is shown, and plays up to the first tick.
  StagedBattle& Show(staged::Options options);
  void ClearBattle();
  // The names of the pooled objects that somebody still holds.
  static std::vector<std::string> ObjectsInUse();
  UnitBody& BodyOf(const UnitObject& unit) const {
    if (!Visuals) throw std::logic_error("No battle is shown");
    return *Visuals->FindBody(unit);
  }

 private:
  struct Services;
  std::unique_ptr<Services> _services;

 public:
  Ref<BattleField> Field;
  std::optional<BattleVisuals> Visuals;
  std::optional<StagedBattle> Battle;
};

class ShownFieldTest : public testing::Test, public ShownField {};

}  // namespace velmor
