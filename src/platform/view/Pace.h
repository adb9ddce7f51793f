#pragma once

#include <QObject>
#include <QTimer>

namespace zelvanta {

class GameTimer;

// The game's pacing on its one thread. A blocking wait lets no input and no
// game timer run until it ends, yet the windows keep painting; every wait and
// every game timer interval passes through the one scale that tests turn down.
// Input that arrives during a wait is held back and delivered once the wait
// is over, except input for the few controls that answer during waits (the
// pause button: a player must be able to halt the game at any moment).
class Pace {
 public:
  static void Wait(int ms);
  static bool IsWaiting();
  static void SetScale(double scale);
  static int Scaled(int ms);

  // The control (a widget, or the action or shortcut of its key) takes its
  // clicks and keys at once even while a wait runs.
  static void AnswerDuringWaits(QObject* control);
  // May this control act now: no wait runs, or it answers during waits.
  // Clicks that do not come as input (the accessibility interface, a
  // program) pass here, so every game control asks before it acts.
  static bool MayAct(const QObject* control);

 private:
  friend class GameTimer;
  static void Hold(GameTimer* timer);
};

// A game timer: ticks at its interval (scaled), and a tick that falls inside a
// blocking wait is held back and delivered once right after the handler that
// waited has returned, if the timer is still running then.
class GameTimer : public QObject {
  Q_OBJECT
 public:
  explicit GameTimer(int intervalMs, QObject* parent = nullptr);

  int interval() const { return intervalMs_; }
  void setEnabled(bool on);
  bool isEnabled() const { return timer_.isActive(); }

 signals:
  void tick();

 private:
  friend class Pace;
  void onTimeout();
  void deliverHeldTick();

  QTimer timer_;
  int intervalMs_;
  bool held_ = false;
};

}  // namespace zelvanta
