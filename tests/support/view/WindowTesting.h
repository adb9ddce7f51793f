#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "flow/NewGame.h"
#include "flow/view/MainWindow.h"
#include "support/GameArrangement.h"

// Helpers for window tests: a program folder of its own for each test, and
// answers to modal message boxes given from a timer started before the call.
namespace zelvanta::testing {

// The window's game, to arrange a position by hand or drive a rule on it.
inline GameState& Arranged(MainWindow& w) { return GameArrangement::Of(w.game()); }

// A temporary program folder whose image/ and wav/ point at the built ones
// (ZELVANTA_PROGRAM_DIR); Config.INI starts absent.
class ProgramFolder {
 public:
  explicit ProgramFolder(bool withSounds = true) {
    const QString built = qEnvironmentVariable("ZELVANTA_PROGRAM_DIR");
    if (!built.isEmpty()) {
      QFile::link(built + "/image", dir_.filePath("image"));
      if (withSounds) QFile::link(built + "/wav", dir_.filePath("wav"));
    }
  }
  std::string path() const { return dir_.path().toStdString() + "/"; }
  QString config() const { return dir_.filePath("Config.INI"); }

 private:
  QTemporaryDir dir_;
};

// A game of 680 each started through the main window, as the new-game
// window starts one; the heartbeat is then turned off for the test to move.
inline void StartGameWithHeartbeatOff(MainWindow& w, int players, const std::array<std::string, 4>& names,
                                      const std::array<int, 4>& types = {0, kHuman, kHuman, kHuman}) {
  NewGameSetup setup;
  setup.players = players;
  setup.names = names;
  setup.types = types;
  setup.money = {0, 680, 680, 680};
  w.StartNewGame(setup);
  w.heartbeat().setEnabled(false);
}

// Two players with 680 each, player 1 to move, set straight into the state
// (no new-game window, the heartbeat stays off).
inline void SetUpTwoPlayers(MainWindow& w, int typeOfPlayer1) {
  NewGameSetup setup;
  setup.players = 2;
  setup.names = {"", "가람", "나래", ""};
  setup.types = {0, typeOfPlayer1, kHuman, kHuman};
  setup.money = {0, 680, 680, 680};
  w.game().Begin(setup);
  w.ShowPlayerToMove(1);
}

// Presses `button` on the next message box that opens (polling every 10 ms,
// for up to two seconds). Returns at once; call it before the action.
inline void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, button, text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (text) *text = box->text();
      timer->deleteLater();
      box->button(button)->click();
    } else if (++*tries > 200) {
      timer->deleteLater();
    }
  });
  timer->start(10);
}

// The modal dialog of type T that is open, or else a shown one of that type
// (a dialog a computer answers runs beside the game, not modally).
template <typename T>
T* OpenDialog() {
  if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) return dialog;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<T*>(window);
    if (dialog && dialog->isVisible() && !QApplication::activeModalWidget()) return dialog;
  }
  return nullptr;
}

// Runs `action` once the next dialog of type T is open. A hook that may
// outlive its test (the dialog never opens) is given the test's window as
// `owner`, and goes with it rather than acting in the next test.
template <typename T>
void WhenModalOpens(std::function<void(T*)> action, QObject* owner = nullptr) {
  auto* timer = new QTimer(owner);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
    if (auto* dialog = OpenDialog<T>()) {
      timer->deleteLater();
      action(dialog);
    } else if (++*tries > 500) {
      timer->deleteLater();
    }
  });
  timer->start(5);
}

// The control of that object name under root; the test stops if there is none.
template <typename T = QWidget>
T* Find(const QObject& root, const QString& name) {
  T* control = root.findChild<T*>(name);
  if (!control) qFatal("no control %s", qPrintable(name));
  return control;
}

}  // namespace zelvanta::testing
