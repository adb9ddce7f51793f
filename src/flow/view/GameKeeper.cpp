/*
 * Ties the saved-game functions to the window's menu, dice and exit. Rolls drive a counter that
 * decides when the state is written to the settings' config file, and the end of a game removes
 * what was written. Both the menu item and the question at the start lead to one restore path,
 * which hands the loaded state back to the window.
 */
#include "flow/view/GameKeeper.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <ctime>

#include "flow/view/MainWindow.h"
#include "platform/Ini.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "saves/ResumeGame.h"

namespace zelvanta {

GameKeeper::GameKeeper(MainWindow& window, QAction* resumeItem) : window_(window), resumeItem_(resumeItem) {
  connect(resumeItem_, &QAction::triggered, this, &GameKeeper::Resume);
}

void GameKeeper::Refresh() {
  const GameState& s = window_.state();
  resumeItem_->setEnabled(!HasGameToSave(s) && KeptGameLine(window_.settings().configFile).has_value());
}

void GameKeeper::AfterRoll() {
  if (++rollsSinceKept_ < kRollsBetweenKeeps) return;
  // Reset before the write, so after a failed write the next attempt comes only after another
  // kRollsBetweenKeeps rolls.
  rollsSinceKept_ = 0;
  // A file that refuses the write loses only this keeping; the exit says so.
  try {
    KeepRunningGame(window_.state(), window_.settings().configFile, std::time(nullptr));
  } catch (const IniWriteError&) {
  }
}

void GameKeeper::GameEnded() {
  rollsSinceKept_ = 0;
  try {
    ForgetRunningGame(window_.settings().configFile);
  } catch (const IniWriteError&) {
  }
  Refresh();
}

void GameKeeper::AtExit(bool rollUnderWay) {
  // Nothing is caught here, unlike in the periodic keeping: a failed write reaches the caller,
  // which can still tell the player.
  if (!rollUnderWay) KeepRunningGame(window_.state(), window_.settings().configFile, std::time(nullptr));
}

void GameKeeper::OfferAtStart() {
  const std::optional<std::string> kept = KeptGameLine(window_.settings().configFile);
  if (!kept) return;
  QMessageBox box(&window_);
  box.setWindowTitle("이어하기");
  box.setText(QtText("지난번에 하던 게임이 있습니다.\n" + *kept + "\n\n이어서 할까요???"));
  DressAsGameBox(box);
  ShowSign(box, window_.settings().appDir, MessageSign::kQuestion);
  QPushButton* resume = box.addButton("이어하기", QMessageBox::AcceptRole);
  box.addButton("나중에", QMessageBox::RejectRole);
  box.setDefaultButton(resume);
  box.exec();
  // Any other way out of the box just returns, so the kept game stays on offer in the menu.
  if (box.clickedButton() == resume) Resume();
}

void GameKeeper::Resume() {
  // Never over a game being played: that game is the one kept.
  if (HasGameToSave(window_.state())) return;
  // Works on a copy, so a refusal leaves the window's own state as it was.
  GameState s = window_.state();
  if (const auto refusal = ResumeRunningGame(s, window_.settings().configFile)) {
    window_.WarnBox(ResumeRefusalText(*refusal));
    Refresh();
    return;
  }
  rollsSinceKept_ = 0;
  window_.PlayCue(Cue::kFanfare);
  window_.ShowRestoredGame(s);
}

}  // namespace zelvanta
