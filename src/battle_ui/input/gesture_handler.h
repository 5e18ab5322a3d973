// What the player's gestures do: they tell the HUD, move the camera and, at a release, play the card or the skill. The
// tutorial derives from it to watch and restrict them.
#pragma once

#include <optional>

#include "core/math/vector.h"
#include "core/tasks/task_host.h"

namespace velmor {

class BattleChampionSlot;
class BattleSpellCardSlot;
class CameraController;
class GameUiHandler;
class UnitChampion;
class UnitObject;
class UserGameController;

// `Click` is the first of two taps.
enum class GestureType { Click, Pressed, Pressing, PressingInCancelArea, Release };

// One step of playing a card or a skill. A `Release` with neither a position nor a target is a cancel.
struct Gesture {
  GestureType Type{};
  // On the screen, for the three kinds of press.
  Vec2 Finger{0};
  // On the field, for a release.
  std::optional<Vec3> Position;
  UnitObject* Target = nullptr;
  // A cancel by the game, not by the player: the battle has ended, a lesson pauses, or a dialog has opened over the
  // battle. It answers nothing.
  bool IsTakenAway = false;
};

class GestureHandler : public Referable {
 public:
  GestureHandler(UserGameController& battle, GameUiHandler& ui, CameraController& camera)
      : Battle(battle), Ui(ui), Camera(camera) {}
  virtual ~GestureHandler() = default;

  UserGameController& Battle;
  GameUiHandler& Ui;
  CameraController& Camera;

  // `Pressing` brings a distance on the ground, and a `Release` may bring the speed at which the view glides on.
  virtual void OnCameraInputGesture(GestureType type, std::optional<Vec3> vector);
  // True when a release has sent the spawn.
  virtual bool OnChampionCardGesture(const Gesture& gesture, BattleChampionSlot& slot);
  // True when a release has cast or reserved the spell.
  virtual bool OnSpellCardGesture(const Gesture& gesture, BattleSpellCardSlot& slot);
  // True when a release has sent the skill.
  virtual bool OnChampionActiveSkillGesture(const Gesture& gesture, UnitChampion& actor, BattleChampionSlot* slot);

 private:
  Task ProcessGlide(Vec3 velocity);

  Task _glide;
};

}  // namespace velmor
