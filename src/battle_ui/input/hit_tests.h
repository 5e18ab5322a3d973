// What lies under a point of the battle screen: the ground, a champion's skill button, or something flat.
#pragma once

#include <optional>

#include "core/math/vector.h"

namespace velmor {

class Node;
class UnitChampion;

std::optional<Vec3> GetHitMapPosition(Vec2 position);

// A dragged card or skill aims a little above the finger, which would hide the spot.
Vec2 AimingPoint(Vec2 finger);
// The ground that a drag with the finger at that point aims at.
std::optional<Vec3> GetAimedMapPosition(Vec2 finger);

// One of the player's own champions whose active skill is charged, whether or not it can use it right now. One that
// can comes first.
UnitChampion* GetSkillChargedChampion(Vec2 position);

// A panel, a button or a dialog is in the way of the map.
bool IsIgnoreMapScrollUi(Vec2 position);
// Something on another canvas than `hud`'s, such as a dialog, lies on top.
bool IsHudCovered(const Node& hud, Vec2 position);

}  // namespace velmor
