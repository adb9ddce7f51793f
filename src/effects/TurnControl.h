#pragma once

namespace zelvanta {

// The table's own controls, driven by the turn cycle and the heartbeat alone:
// the dice, the heartbeat and the pause button. No dialog is given them.
class TurnControl {
 public:
  virtual ~TurnControl() = default;

  // The dice rolled for the player to move; the roll is resolved when they stop.
  virtual void StartRoll() = 0;
  // The heartbeat that blinks the name to move and plays the computers' turns.
  virtual void SetHeartbeat(bool on) = 0;
  // A game of computers held by the pause button.
  virtual bool IsPaused() = 0;
};

}  // namespace zelvanta
