// A card or a skill that the player has picked up. It lasts from the press until it is played or put back, which in the
// two-tap mode takes a second touch. This base follows the finger; the three kinds say what aiming and letting go mean.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle_ui/input/gesture_handler.h"
#include "battle_ui/input/indicators/skill_indicators.h"

namespace velmor {

class BattleCardSlot;
class BattleVisuals;
class CastingIndicators;
class GamePlayInputController;

// A champion on the field, picked up for its active skill; the card of a champion to spawn; a spell's card.
enum class SelectionKind { Champion, ChampionCard, SpellCard };

class Selection {
 public:
  virtual ~Selection() = default;

  virtual SelectionKind Kind() const = 0;

  // Null for the skill of a champion without a card.
  BattleCardSlot* const Slot;

  bool IsOver() const { return _isOver; }
  // On the screen, while a card is dragged over the field. The map scrolls when it is near the edge.
  std::optional<Vec2> EdgeScrollPoint() const { return _edgeScrollPoint; }

  void Press(Vec2 finger);
  // A new touch has begun while this was waiting for one.
  void Resume(bool isOnOwnSlot);
  // Every frame without a touch, as between two taps.
  void Wait();
  void Move(Vec2 finger);
  void Lift(Vec2 finger);
  // `isTakenAway` when it is the game that puts it back, not the player.
  void Cancel(bool isTakenAway = false);

 protected:
  Selection(GamePlayInputController& input, BattleCardSlot* slot, std::shared_ptr<const SkillDescription> skill);

  // This kind of input is not blocked.
  virtual bool IsAllowed() const = 0;
  // What was picked up is still there to be played.
  virtual bool IsAvailable() const { return true; }
  // Between two taps: it could be played right now, or it is put back.
  virtual bool IsUsableNow() const { return true; }
  virtual bool ScrollsMap() const { return true; }
  // Tells the gesture handler, and gives its answer.
  virtual bool Raise(const Gesture& gesture) = 0;

  // These two give the key of the text that says why not, or nothing.
  virtual std::string_view RefusePress() const { return {}; }
  virtual std::string_view RefuseRelease() const = 0;

  // What shows wherever the finger is, and between two taps.
  virtual void ShowRange() = 0;
  virtual void Aim(Vec2 finger, Vec3 hit) = 0;
  virtual void HideAim() = 0;
  // Whether a tap keeps it for a second one.
  virtual bool CanWaitForSecondTap() const { return true; }
  // The release for the last aim.
  virtual Gesture MakeRelease() const = 0;
  // Clears the field, and puts the slot back or leaves it out.
  virtual void Finish(const Gesture& release) = 0;

  void ShowValidSpawnAreaIndicator(bool isSpawnMode);
  void ShowRefusal(std::string_view textKey) const;

  const GamePlayInputController& _input;
  GestureHandler& _gestures;
  BattleVisuals& _visuals;
  CastingIndicators& _castingIndicators;
  TeamHandler& _team;
  const std::shared_ptr<const SkillDescription> _skill;
  SkillIndicators _indicators;
  TargetHighlights _highlights;

 private:
  bool CanGoOn() const;
  bool IsInCancelArea(Vec2 finger) const;
  // False, after cancelling, when there is no ground there.
  bool TryAim(Vec2 finger);
  void Click();
  void Release(Vec2 finger);
  void End(const Gesture& release);

  std::optional<Vec2> _edgeScrollPoint;
  bool _isOver = false;
  // It was refused at the press: the touch only shows its description.
  bool _showDescriptionOnly = false;
  bool _isSecondClick = false;
  bool _draggedOutOfCancelArea = false;
};

}  // namespace velmor
