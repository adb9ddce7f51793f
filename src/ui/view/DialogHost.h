#pragma once

#include <QPoint>
#include <QSize>

#include "effects/GameHost.h"
#include "model/GameState.h"
#include "platform/Random.h"

class QWidget;

namespace zelvanta {

// What a dialog may ask of the main window that owns it, beyond the game:
// where to stand, and the help window.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // Top-left corner that centres a window of this frame size on the main window.
  virtual QPoint CentredOnMain(const QSize& frame) const = 0;
  // Top-left corner of the main window's frame.
  virtual QPoint MainTopLeft() const = 0;
  // The help window on a topic, opened from a dialog.
  virtual void OpenHelp(int topic) = 0;
  // The help window on a topic over a dialog that stays open meanwhile;
  // returns once the help window is closed.
  virtual void OpenHelpOver(int topic) = 0;
};

// Everything a dialog is given when it is made: its parent window, the one
// game state, the random source, the game's effects and the host. A dialog
// holds nothing of the game beyond its own transient choices.
//
//   SaleDialog sale(DialogContext{&main, state, random, game, host});
//   sale.PrepareSale(2);
//   sale.exec();
struct DialogContext {
  QWidget* parent;
  GameState& state;
  Random& random;
  GameHost& game;
  DialogHost& host;
};

}  // namespace zelvanta
