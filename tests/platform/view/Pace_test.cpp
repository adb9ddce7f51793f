/*
 * Checks how waits, timers and input behave together when game time is scaled. Pace holds one
 * scale for the whole process, so a case that changes it affects the later ones unless it is set
 * back. Waits run inside handlers and around posted clicks, and the recorded order of events shows
 * what was let through and what was held.
 */
#include "platform/view/Pace.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

namespace zelvanta {

class PaceTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each case and undoes the 0.0 or 0.5 that an earlier case may have left.
  void init() { Pace::SetScale(1.0); }

  void aWaitLastsItsScaledTime() {
    QElapsedTimer clock;
    clock.start();
    Pace::Wait(120);
    QVERIFY(clock.elapsed() >= 120);
    // At scale 0 a wait of 5000 ms must be over almost at once; 1000 ms leaves room for a slow
    // machine.
    Pace::SetScale(0.0);
    clock.restart();
    Pace::Wait(5000);
    QVERIFY(clock.elapsed() < 1000);
  }

  void aGameTimerTickInsideAWaitComesOnceAfterTheHandlerReturns() {
    GameTimer timer(10);
    QStringList events;
    connect(&timer, &GameTimer::tick, [&] {
      events << "tick";
      if (events.count("tick") == 1) {
        // About ten 10 ms intervals pass here, yet "waited" must directly follow the first "tick":
        // the handler is not entered again while it waits.
        Pace::Wait(100);  // several intervals pass inside this handler
        events << "waited";
      }
    });
    timer.setEnabled(true);
    QTRY_VERIFY(events.count("tick") >= 2);
    timer.setEnabled(false);
    // Only the first three events are compared, as more ticks may arrive before the timer is
    // stopped.
    QCOMPARE(events.mid(0, 3), (QStringList{"tick", "waited", "tick"}));
  }

  void aTickHeldDuringAWaitIsDroppedWhenTheTimerStops() {
    GameTimer timer(5);
    int ticks = 0;
    connect(&timer, &GameTimer::tick, [&] { ++ticks; });
    timer.setEnabled(true);
    Pace::Wait(60);
    timer.setEnabled(false);
    // Runs the event loop so that a tick still held from the wait would show up and be counted.
    QTest::qWait(50);
    QCOMPARE(ticks, 0);
  }

  // Input during a wait reaches the controls that answer during waits at
  // once; everything else comes once the wait is over, in order.
  void inputDuringAWaitWaitsUnlessItsControlAnswers() {
    QWidget window;
    window.resize(200, 100);
    auto* answering = new QPushButton("pause", &window);
    answering->setGeometry(0, 0, 100, 100);
    auto* other = new QPushButton("other", &window);
    other->setGeometry(100, 0, 100, 100);
    Pace::AnswerDuringWaits(answering);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList clicks;
    connect(answering, &QPushButton::clicked, [&] { clicks << (Pace::IsWaiting() ? "pause in wait" : "pause"); });
    connect(other, &QPushButton::clicked, [&] { clicks << (Pace::IsWaiting() ? "other in wait" : "other"); });

    bool decided = false;
    // Fires from inside the wait below, so the three clicks arrive while it is running: other,
    // answering, other.
    QTimer::singleShot(0, [&] {
      decided = Pace::MayAct(answering) && !Pace::MayAct(other);
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 50));
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 50));
    });
    Pace::Wait(100);
    QVERIFY(decided);
    // Both clicks on the other button are still held at this point; they arrive once the event
    // loop runs again.
    QCOMPARE(clicks, QStringList{"pause in wait"});
    QTRY_COMPARE(clicks, (QStringList{"pause in wait", "other", "other"}));
  }

  void timerIntervalsFollowTheScale() {
    Pace::SetScale(0.5);
    QCOMPARE(Pace::Scaled(500), 250);
    GameTimer timer(400);
    int ticks = 0;
    connect(&timer, &GameTimer::tick, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY(ticks >= 1);
    // 400 ms at scale 0.5 is 200 ms. The bound of 390 allows for delay but still fails an unscaled
    // timer.
    QVERIFY(clock.elapsed() < 390);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::PaceTest)
#include "Pace_test.moc"
