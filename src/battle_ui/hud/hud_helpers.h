// Small jobs that the parts of the HUD have in common: effects, sliding in and out, and following the battlefield.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "resources/resource_category.h"

namespace velmor {

class Animation;
enum class TutorialActionUiControlType : int;
struct GameContext;
struct SpellCard;
class UnitObject;

// An effect of the battle screen's category. It stays for as long as its parent; a missing one is logged.
Node* AddUiEffect(Node& parent, const std::string& resourceName);
// The same for half a second.
void ShowUiEffect(Node& parent, const std::string& resourceName);

ResourceCategoryType GetSpellSlotResourceCategory(const SpellCard& spell);

// From the first moment, even when it is already playing.
void RestartClip(Animation& animation, std::string_view clip);
// Up to `peak` and back to 1.
Tween Pop(Node& node, float peak);

// Moves a node between two anchored positions along one axis, and keeps it switched off while it is away.
class Slide {
 public:
  enum class Axis { X, Y };

  Slide(Axis axis, float shown, float hidden) : _axis(axis), _shown(shown), _hidden(hidden) {}

  Tween In(Node& node, float seconds);
  void Out(Node& node, float seconds);

 private:
  void Place(Node& node, float place) const;
  Tween Move(Node& node, float end, float seconds);

  Axis _axis;
  float _shown;
  float _hidden;
  Tween _move;
};

bool IsHiddenByTutorial(const GameContext& context, TutorialActionUiControlType part);

// Where a point of the battlefield shows on the screen. Nothing without a battle camera.
std::optional<Vec2> FieldToScreen(Vec3 position);
// Whether the player can see the unit: strictly inside the screen, and above the band at the bottom that the cards
// cover.
bool IsUnitShownInUiCamera(const UnitObject& unit);

}  // namespace velmor
