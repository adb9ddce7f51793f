#include "platform/view/Pace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zelvanta {
namespace {

double gScale = 1.0;
int gWaitDepth = 0;
std::vector<QPointer<GameTimer>> gHeldTimers;
std::vector<QPointer<QObject>> gAnswering;

// Input held back during a wait, each piece ready to be delivered.
std::vector<std::function<void()>> gHeldInput;

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

bool Answers(const QObject* control) {
  for (const QObject* o = control; o; o = o->parent()) {
    if (std::any_of(gAnswering.begin(), gAnswering.end(), [o](const QPointer<QObject>& a) { return a == o; })) {
      return true;
    }
  }
  return false;
}

// The window system hands input to the window: a mouse event is meant for
// the control under it, a key for the control with the focus.
const QObject* Addressee(QObject* receiver, QEvent* event) {
  auto* window = qobject_cast<QWindow*>(receiver);
  if (!window) return receiver;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != window) continue;
    if (auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
      QWidget* control = top->childAt(mouse->position().toPoint());
      return control ? control : top;
    }
    if (dynamic_cast<QKeyEvent*>(event)) return top->focusWidget() ? top->focusWidget() : top;
    return top;
  }
  return receiver;
}

bool Within(const QObject* object, const QObject* ancestor) {
  for (const QObject* o = object; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// The delivery, later, of input that came during a wait. Mouse and wheel
// events share their point with every event Qt makes after them, so they are
// made anew at delivery from what they said; touch and tablet input is not
// kept.
std::function<void()> Later(QObject* receiver, const QEvent* event) {
  const QPointer<QObject> to(receiver);
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
    const QEvent::Type type = mouse->type();
    const QPointF local = mouse->position(), scene = mouse->scenePosition(), global = mouse->globalPosition();
    const Qt::MouseButton button = mouse->button();
    const Qt::MouseButtons buttons = mouse->buttons();
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    const QPointingDevice* device = mouse->pointingDevice();
    return [=] {
      QMouseEvent again(type, local, scene, global, button, buttons, modifiers, device);
      if (to) QCoreApplication::sendEvent(to, &again);
    };
  }
  if (const auto* wheel = dynamic_cast<const QWheelEvent*>(event)) {
    const QPointF local = wheel->position(), global = wheel->globalPosition();
    const QPoint pixels = wheel->pixelDelta(), angle = wheel->angleDelta();
    const Qt::MouseButtons buttons = wheel->buttons();
    const Qt::KeyboardModifiers modifiers = wheel->modifiers();
    const Qt::ScrollPhase phase = wheel->phase();
    const bool inverted = wheel->inverted();
    return [=] {
      QWheelEvent again(local, global, pixels, angle, buttons, modifiers, phase, inverted);
      if (to) QCoreApplication::sendEvent(to, &again);
    };
  }
  if (event->isPointerEvent()) return {};
  std::shared_ptr<QEvent> copy(event->clone());
  const bool shortcut = event->type() == QEvent::Shortcut;
  return [to, copy, shortcut] {
    if (!to) return;
    // A shortcut goes straight to its action: one of a window that a dialog
    // has blocked since is dropped, as the key would have been then.
    const QWidget* modal = QApplication::activeModalWidget();
    if (shortcut && modal && !Within(to, modal)) return;
    QCoreApplication::sendEvent(to, copy.get());
  };
}

// Sees every event while a wait runs and holds back the input.
class InputGate : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (gWaitDepth == 0 || !IsInput(event->type())) return false;
    // Input the program sends itself (a held event delivered, a click passed
    // on to a control) goes through; shortcuts are sent by the program on
    // behalf of a key that was pressed.
    if (!event->spontaneous() && event->type() != QEvent::Shortcut) return false;
    if (Answers(Addressee(receiver, event))) return false;
    // A pointer moving with no button down only hovers.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseMove && mouse && mouse->buttons() == Qt::NoButton) return true;
    if (auto deliver = Later(receiver, event)) gHeldInput.push_back(std::move(deliver));
    return true;
  }
};

void InstallInputGate() {
  static InputGate* gate = nullptr;
  if (gate || !QCoreApplication::instance()) return;
  gate = new InputGate;
  gate->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(gate);
}

}  // namespace

void Pace::Wait(int ms) {
  InstallInputGate();
  const int total = Scaled(ms);
  ++gWaitDepth;
  QElapsedTimer clock;
  clock.start();
  // Input passes through the gate, which keeps it for later unless it is
  // meant for a control that answers during waits; game timers hold their
  // tick (see GameTimer).
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (clock.elapsed() < total) {
    // Sleeps until an event arrives; the wake-up timer is the last of them.
    wake.start(static_cast<int>(total - clock.elapsed()));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents();
  --gWaitDepth;
  if (gWaitDepth == 0) {
    // The held ticks run once the handler that waited has returned, and the
    // held input after them, in the order it came.
    for (const QPointer<GameTimer>& timer : std::exchange(gHeldTimers, {})) {
      if (timer) QMetaObject::invokeMethod(timer.data(), &GameTimer::deliverHeldTick, Qt::QueuedConnection);
    }
    for (std::function<void()>& deliver : std::exchange(gHeldInput, {})) {
      // A wait begun by input delivered before this one holds it again.
      const auto deliverOrHold = [deliver = std::move(deliver)]() mutable {
        if (gWaitDepth > 0) {
          gHeldInput.push_back(std::move(deliver));
        } else {
          deliver();
        }
      };
      QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deliverOrHold), Qt::QueuedConnection);
    }
  }
}

void Pace::Hold(GameTimer* timer) { gHeldTimers.emplace_back(timer); }

bool Pace::IsWaiting() { return gWaitDepth > 0; }

void Pace::AnswerDuringWaits(QObject* control) { gAnswering.emplace_back(control); }

bool Pace::MayAct(const QObject* control) { return gWaitDepth == 0 || Answers(control); }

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
