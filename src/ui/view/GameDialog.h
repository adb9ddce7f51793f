#pragma once

#include <QDialog>

#include "ui/view/DialogHost.h"

namespace zelvanta {

class PicturesOnFirstShow;

// A dialog of the game: what it keeps of the context it was made with, and
// its pictures, loaded the first time it is shown.
class GameDialog : public QDialog {
 protected:
  explicit GameDialog(const DialogContext& context);

  const GameState& state_;
  const ProgramSettings& settings_;
  Random& random_;
  DialogCues& cues_;
  DialogHost& host_;
  PicturesOnFirstShow* pictures_;
};

}  // namespace zelvanta
