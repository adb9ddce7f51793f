#pragma once

#include <QPoint>
#include <QSize>
#include <string>

#include "effects/Seat.h"
#include "model/GameState.h"
#include "platform/Cues.h"
#include "platform/ProgramSettings.h"
#include "platform/Random.h"
#include "ui/view/HelpTexts.h"

class QWidget;

namespace zelvanta {

// What a dialog may have the table do for it: a cue, a question with OK and
// Cancel (true for OK), a warning. Never the dice, a turn or the game itself.
class DialogCues {
 public:
  virtual ~DialogCues() = default;

  virtual void PlayCue(Cue cue, CueStep step = CueStep::kOpenAndPlay) = 0;
  virtual bool ConfirmBox(const std::string& text, const std::string& caption) = 0;
  virtual void WarnBox(const std::string& text) = 0;
  // Said to a screen reader, with no box: a refusal while a question is out.
  virtual void Say(const std::string& text) = 0;
};

// What a dialog may ask of the main window that owns it, beyond the game:
// where to stand, the help window, and a hint.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // Top-left corner that centres a window of this frame size on the main window.
  virtual QPoint CentredOnMain(const QSize& frame) const = 0;
  // Top-left corner of the main window's frame.
  virtual QPoint MainTopLeft() const = 0;
  // The pause button holds the game: a computer's sale waits.
  virtual bool IsPaused() = 0;
  // The help window on a topic, opened from a dialog.
  virtual void OpenHelp(HelpTopic topic) = 0;
  // The help window on a topic over a dialog that stays open meanwhile;
  // returns once the help window is closed.
  virtual void OpenHelpOver(HelpTopic topic) = 0;
  // The strong computer's hint for a person's landing offer or sale, in
  // words: the answer it would take and each answer's chance of winning.
  // It decides nothing.
  virtual std::string HintForOffer(const Offer& offer) = 0;
  virtual std::string HintForSale(int seller) = 0;
  // Where the game is hosted on another computer, the sale dialog sends a
  // person's decision there instead of carrying it out.
  virtual bool SellsElsewhere() const { return false; }
  virtual void SendSale(int /*seller*/, const SaleAnswer& /*answer*/) {}
};

// Everything a dialog is given when it is made: its parent window, the game
// to read, the random source, the cues and the host. A dialog holds nothing
// of the game beyond its own transient choices; what it decides reaches the
// game through a session the game lends (LandingSession, SaleSession).
//
//   CardPicker moon(DialogContext{&main, game.state(), settings, random, cues, host});
//   moon.PickCard(Deck::kMoon, 0);
struct DialogContext {
  QWidget* parent;
  const GameState& state;
  const ProgramSettings& settings;
  Random& random;
  DialogCues& cues;
  DialogHost& host;
};

}  // namespace zelvanta
