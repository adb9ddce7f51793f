#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "platform/Random.h"
#include "platform/view/Pace.h"

namespace zelvanta {

// An animated die: once started it changes to a random face other than the
// one it shows at its own interval, makes one last change at the first tick
// after 500 ms and then stops, reporting the stop. A die told to stop after
// another keeps rolling until that one has stopped, so when it reports its
// stop both faces are final, however late the ticks arrive.
class DiceWidget : public QWidget {
  Q_OBJECT
 public:
  DiceWidget(int intervalMs, Random& random, QWidget* parent = nullptr);

  int face() const { return face_; }
  void setFace(int face);
  void start();
  // Stops where it is without reporting a stop: the roll is abandoned.
  void abandon() { timer_.setEnabled(false); }
  bool isRolling() const { return timer_.isEnabled(); }
  void stopAfter(const DiceWidget* first) { first_ = first; }

 signals:
  void stopped();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onTick();

  Random& random_;
  GameTimer timer_;
  QElapsedTimer clock_;
  const DiceWidget* first_ = nullptr;
  int face_ = 1;
};

}  // namespace zelvanta
