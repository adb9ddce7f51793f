/*
 * Checks a notice by its text, size, place, window flags and sign. ShowNotice returns only when
 * the notice's time is over, so the tests read the window after it is hidden again, and a timer
 * queued beforehand looks at it while it is open. Each test builds its own main window first,
 * since the notice is placed relative to that window's frame.
 */
#include "ui/view/NoticeWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"

namespace zelvanta {

class NoticeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    // The timing test measures real milliseconds, so the scale has to be 1.0 before any notice is
    // shown.
    Pace::SetScale(1.0);
  }

  void noticeStaysForItsTimeCentredThenGoes_data() {
    // Column names and types must match the QFETCH lines of the test, which look them up by name
    // at run time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("start bonus") << "축하합니다!!!   [출발통과금] 80만원을 받았습니다.!!!"
                                 << "출발통과";
    QTest::newRow("wider than designed")
        << "죄송합니다.  판매할 권리증서가 없습니다!!! 죄송합니다.  판매할 권리증서가 없습니다!!! 한 번 더!!!"
        << "판매";
    QTest::newRow("short") << "OK"
                           << "";
  }

  void noticeStaysForItsTimeCentredThenGoes() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QMainWindow main;
    main.resize(1024, 730);
    main.move(100, 50);
    main.show();
    NoticeWindow notice(&main, std::string());
    QCOMPARE(notice.objectName(), QString("frmMessage"));

    bool shownDuringWait = false;
    QElapsedTimer clock;
    clock.start();
    // Fires inside the wait of ShowNotice, 20 ms into its 120. Queued after that call, it would
    // miss the notice.
    QTimer::singleShot(20, [&] { shownDuringWait = notice.isVisible(); });
    notice.ShowNotice(text, caption, 120);
    QVERIFY(clock.elapsed() >= 120);
    QVERIFY(shownDuringWait);
    QVERIFY(!notice.isVisible());

    QCOMPARE(notice.windowTitle(), caption);
    QCOMPARE(notice.lblMessage->text(), text);
    const int labelWidth = QFontMetrics(notice.lblMessage->font()).horizontalAdvance(text);
    QCOMPARE(notice.lblMessage->width(), labelWidth);
    const int width = labelWidth + 80;
    QCOMPARE(notice.size(), QSize(width, 116));
    // Centred to the nearest pixel, an exact half to the even neighbour.
    const auto half = [](int x) { return x % 2 == 0 ? x / 2 : (x / 2) + ((x / 2) % 2); };
    // Halves go to the even neighbour: 5 gives 2, 7 gives 4, and -7 gives -4.
    QCOMPARE(notice.btnOK->x(), half(width - 77));
    QCOMPARE(notice.pos(), QPoint(main.frameGeometry().x() + half(main.frameGeometry().width() - width),
                                  main.frameGeometry().y() + half(main.frameGeometry().height() - 116)));
  }

  // Good news carries its own sign, and the next notice the warning again.
  void goodNewsCarriesItsOwnSign() {
    QMainWindow main;
    main.show();
    NoticeWindow notice(&main, std::string());
    auto* sign = notice.findChild<QLabel*>("Image1");
    notice.ShowNotice("축하합니다!!!", "출발통과", 0, true);
    QCOMPARE(sign->accessibleName(), QString("좋은 소식"));
    // Leaves out the fourth argument, so the sign must fall back and not stay as the last call set
    // it.
    notice.ShowNotice("죄송합니다!!!", "블랙홀 탈출", 0);
    QCOMPARE(sign->accessibleName(), QString("알림"));
  }

  void noticeNeverLeavesTheScreenTopLeft() {
    QMainWindow main;
    main.resize(1024, 730);
    main.move(-900, -600);
    main.show();
    NoticeWindow notice(&main, std::string());
    notice.ShowNotice("잠시만요", "판매", 0);
    // The main window's centre lies near (-388, -235), so plain centring would give negative
    // coordinates on both axes; each is held at 0.
    QCOMPARE(notice.pos(), QPoint(0, 0));
    QVERIFY(!notice.isVisible());
  }

  void noticeIsAToolWindowOnTopWithoutButtons() {
    QMainWindow main;
    NoticeWindow notice(&main, std::string());
    const Qt::WindowFlags flags = notice.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Window types share bits, so the whole masked value is compared; testing the Tool bits alone
    // would not do.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!notice.isModal());
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::NoticeWindowTest)
#include "NoticeWindow_test.moc"
