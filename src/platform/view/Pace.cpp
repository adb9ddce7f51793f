#include "platform/view/Pace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zelvanta {
namespace {
double gScale = 1.0;
int gWaitDepth = 0;
std::vector<QPointer<GameTimer>> gHeldTimers;
}  // namespace

void Pace::Wait(int ms) {
  const int total = Scaled(ms);
  ++gWaitDepth;
  QElapsedTimer clock;
  clock.start();
  // Paint and window-system events only; input stays queued until the wait
  // ends and game timers hold their tick (see GameTimer).
  const auto flags = QEventLoop::ExcludeUserInputEvents;
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (clock.elapsed() < total) {
    // Sleeps until an event arrives; the wake-up timer is the last of them.
    wake.start(static_cast<int>(total - clock.elapsed()));
    QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents(flags);
  --gWaitDepth;
  if (gWaitDepth == 0) {
    // The held ticks run once the handler that waited has returned.
    for (const QPointer<GameTimer>& timer : std::exchange(gHeldTimers, {})) {
      if (timer) QMetaObject::invokeMethod(timer.data(), &GameTimer::deliverHeldTick, Qt::QueuedConnection);
    }
  }
}

void Pace::Hold(GameTimer* timer) { gHeldTimers.emplace_back(timer); }

bool Pace::IsWaiting() { return gWaitDepth > 0; }

void Pace::SetScale(double scale) { gScale = std::max(0.0, scale); }

int Pace::Scaled(int ms) { return static_cast<int>(std::lround(ms * gScale)); }

GameTimer::GameTimer(int intervalMs, QObject* parent) : QObject(parent), intervalMs_(intervalMs) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &GameTimer::onTimeout);
}

void GameTimer::setEnabled(bool on) {
  if (on == timer_.isActive()) return;
  if (on) {
    timer_.start(Pace::Scaled(intervalMs_));
  } else {
    timer_.stop();
    held_ = false;
  }
}

void GameTimer::onTimeout() {
  if (Pace::IsWaiting()) {
    if (!held_) {
      held_ = true;
      Pace::Hold(this);
    }
    return;
  }
  emit tick();
}

void GameTimer::deliverHeldTick() {
  // A later wait may have begun before this queued call ran: hold on.
  if (Pace::IsWaiting()) {
    Pace::Hold(this);
    return;
  }
  if (!held_) return;
  held_ = false;
  if (timer_.isActive()) emit tick();
}

}  // namespace zelvanta
