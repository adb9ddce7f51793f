#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "landing/DialogClocks.h"
#include "ui/view/GameDialog.h"

class QLabel;
class QShowEvent;

namespace zelvanta {

class Announcer;
class BevelPanel;
class GameTimer;
class PicturesOnFirstShow;
class SpeedButton;

// The card picker of the Earth and Moon squares: fifteen face-down cards,
// one pick, the drawn card revealed below. A computer's pick and close are
// made by the picker's own timer.
class CardPicker : public GameDialog {
  Q_OBJECT
 public:
  explicit CardPicker(const DialogContext& context);

  // Prepares the picker for deck 1 (Moon) or 2 (Earth), shows it modally
  // and returns the card drawn, 1..13.
  // A person picks a card by hand; a computer's `computerCard` (1..13) is
  // turned over once its pause is over.
  int PickCard(Deck deck, int computerCard = 0);
  // Where the game is hosted on another computer the host draws the card a
  // person's pick turns over; by default the pick draws it here.
  void DrawCardsWith(std::function<int()> draw) { draw_ = std::move(draw); }
  void SetupDeck(Deck deck);

  // Handlers.
  void onCardClicked();
  void onTimer();
  void onOkClicked();
  void onHelpClicked();

  void done(int result) override;
  // Escape and the window system cannot close the picker: it closes only
  // through OK, help or a computer's timer, always with a card drawn.
  void reject() override;

  // The card of the last pick, 1..13.
  int drawnCard() const { return card_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TurnOver(int card);
  void OnShown();
  void OnClosed();
  bool CardDrawn() const;
  void SetClientHeight(int height);

  CardPickerClock clock_;
  Deck deck_ = kMoonDeck;
  int card_ = 0;
  int computerCard_ = 0;  // 0 while a person picks
  std::function<int()> draw_;
  bool drawing_ = false;

  QLabel* panTitle_ = nullptr;
  BevelPanel* panButton_ = nullptr;
  SpeedButton* firstCard_ = nullptr;
  QLabel* imgMoon_ = nullptr;
  SpeedButton* btnGlyphMoon_ = nullptr;
  SpeedButton* btnGlyphEarth_ = nullptr;
  SpeedButton* okButton_ = nullptr;
  GameTimer* computerClock_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace zelvanta
