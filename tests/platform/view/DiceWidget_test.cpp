#include "platform/view/DiceWidget.h"

#include <QtTest>
#include <chrono>
#include <thread>

#include "platform/Random.h"
#include "platform/view/Pace.h"

namespace zelvanta {

class DiceWidgetTest : public QObject {
  Q_OBJECT

  struct Pair {
    Random random{5};
    DiceWidget first{50, random};
    DiceWidget second{100, random};
    bool firstRollingAtStop = false;
    int firstFaceAtStop = 0;
    bool stopped = false;

    Pair() {
      second.stopAfter(&first);
      connect(&second, &DiceWidget::stopped, [this] {
        stopped = true;
        firstRollingAtStop = first.isRolling();
        firstFaceAtStop = first.face();
      });
    }
  };

  static void Hold(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

 private slots:
  void init() { Pace::SetScale(1.0); }
  void cleanup() { Pace::SetScale(0.0); }

  // The window thread held around the end of the roll, at several moments:
  // whichever tick comes first afterwards, the second die reports its stop
  // only once the first has shown its last face.
  void theFirstDieIsFinalWhenTheSecondStops() {
    const struct {
      int at;
      int length;
    } holds[] = {{380, 90}, {400, 75}, {420, 60}, {440, 140}, {470, 60}};
    for (const auto& hold : holds) {
      Pair dice;
      dice.first.start();
      dice.second.start();
      QTimer::singleShot(hold.at, [&hold] { Hold(hold.length); });
      QTRY_VERIFY_WITH_TIMEOUT(dice.stopped, 3000);
      QVERIFY2(!dice.firstRollingAtStop, qPrintable(QString("held %1 ms at %2 ms").arg(hold.length).arg(hold.at)));
      QTest::qWait(150);
      QCOMPARE(dice.first.face(), dice.firstFaceAtStop);
      QVERIFY(!dice.second.isRolling());
    }
  }

  // A first die that started late (its thread was busy) still stops first.
  void aLateFirstDieStillStopsFirst() {
    Pair dice;
    dice.second.start();
    Hold(450);
    dice.first.start();
    QTRY_VERIFY_WITH_TIMEOUT(dice.stopped, 3000);
    QVERIFY(!dice.firstRollingAtStop);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::DiceWidgetTest)
#include "DiceWidget_test.moc"
