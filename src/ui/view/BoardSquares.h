#pragma once

#include <QWidget>
#include <array>

#include "model/GameState.h"

namespace zelvanta {

// The forty squares of the board as keyboard stops and screen-reader
// elements laid over the board picture, letting every click through. One
// square at a time stands in the Tab order; the arrow keys walk the ring
// (Right/Down onwards, Left/Up back, Page Down/Up a side, Home/End the two
// ends) and the square reached asks for its card as a click on it does;
// Escape asks for the card to go. Each square's accessible name is read
// from the state when asked: "화성, 60만, 샛별지기 소유, 기지 2개".
class BoardSquares : public QWidget {
  Q_OBJECT
 public:
  // place: the board picture's area on its parent, in picture pixels.
  BoardSquares(QWidget* parent, const QRect& place, const GameState& state);

  QWidget* square(int n) const { return IsSquare(n) ? squares_[n] : nullptr; }
  // The square that Tab reaches.
  int current() const { return current_; }
  const GameState& state() const { return state_; }

  // Moves the keyboard stop to square n and gives it the focus.
  void Go(int n);

 signals:
  void cardWanted(int square);
  void cardDismissed();

 private:
  friend class BoardSquare;
  void onKey(int key);

  const GameState& state_;
  std::array<QWidget*, kSquares + 1> squares_{};
  int current_ = 1;
};

}  // namespace zelvanta
