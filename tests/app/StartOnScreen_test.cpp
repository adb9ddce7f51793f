// The game started the way the program starts it, on a real X screen (Xvfb)
// whose size and QT_SCALE_FACTOR the test's environment sets: the main window
// and its dialogs lie inside the screen's free area, the status line shows on
// the screen as drawn, a click lands on what is drawn under it, and the
// pictures match the screen's sharpness. Writes a picture of the whole screen
// to $ZELVANTA_SCREENSHOT when that is set.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QtTest>

#include "app/ProgramStart.h"
#include "flow/view/ProgramWindows.h"
#include "platform/ScreenFit.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/QtKorean.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/MainView.h"

namespace zelvanta {

class StartOnScreenTest : public QObject {
  Q_OBJECT

 public:
  explicit StartOnScreenTest(ProgramWindows& windows) : windows_(windows), main_(windows.frmMainform) {}

 private:
  QRect FreeArea() const { return main_.screen()->availableGeometry(); }

  void ExpectOnScreen(const QRect& frame, const char* what) const {
    QVERIFY2(FreeArea().contains(frame), qPrintable(QString("%1 %2,%3 %4x%5 is not inside %6x%7")
                                                        .arg(what)
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(FreeArea().width())
                                                        .arg(FreeArea().height())));
  }

  // Opens a modal dialog with open() and notes where it stood, then closes it.
  template <typename Dialog>
  QRect FrameOfModal(const std::function<void()>& open) {
    QRect frame;
    testing::WhenModalOpens<Dialog>([&frame](Dialog* dialog) {
      frame = dialog->frameGeometry();
      dialog->reject();
    });
    open();
    return frame;
  }

 private slots:
  void initTestCase() {
    ShowMainWindow(main_);
    QVERIFY(QTest::qWaitForWindowExposed(&main_));
  }

  void theMainWindowAndItsStatusLineLieOnTheScreen() {
    ExpectOnScreen(main_.frameGeometry(), "main window");
    QStatusBar* status = main_.findChild<QStatusBar*>();
    QVERIFY(status && status->isVisible());
    ExpectOnScreen(QRect(status->mapToGlobal(QPoint(0, 0)), status->size()), "status line");
  }

  void neverDrawnSmallerThanTheDesktopsSize() {
    QVERIFY2(main_.devicePixelRatio() >= 1, qPrintable(QString::number(main_.devicePixelRatio())));
  }

  // Where the window does not fit, the board scrolls: every corner of it can
  // be brought into view, and a window that fits has no scroll bars.
  void theWholeBoardCanBeReached() {
    QWidget* board = testing::Find<QWidget>(main_, "frmMainformClient");
    QCOMPARE(board->size(), QSize(1016, 662));
    auto* scroll = main_.findChild<QScrollArea*>();
    const QSize inside = main_.size();
    const bool fits =
        FreeArea().width() >= kMainWindowWithFrame.width && FreeArea().height() >= kMainWindowWithFrame.height;
    QCOMPARE(scroll != nullptr, !fits);
    if (!scroll) return;
    for (const QPoint corner : {QPoint(0, 0), QPoint(1015, 661), QPoint(1015, 0), QPoint(0, 661)}) {
      scroll->ensureVisible(corner.x(), corner.y(), 1, 1);
      const QPoint shown = board->mapTo(scroll->viewport(), corner);
      QVERIFY2(scroll->viewport()->rect().contains(shown),
               qPrintable(QString("%1,%2 not in view").arg(corner.x()).arg(corner.y())));
    }
    scroll->ensureVisible(0, 0, 0, 0);
    QCOMPARE(main_.size(), inside);
  }

  void theScreenShowsTheStatusLineAsDrawn() {
    QLabel* line = testing::Find<QLabel>(main_, "statusMessage");
    QTest::qWait(200);
    const QImage screen = main_.screen()->grabWindow(0).toImage();
    if (const QString path = qEnvironmentVariable("ZELVANTA_SCREENSHOT"); !path.isEmpty()) screen.save(path);
    const qreal ratio = main_.devicePixelRatio();
    const QRect logical(line->mapToGlobal(QPoint(0, 0)), line->size());
    const QRect onScreen(QPointF(logical.topLeft() * ratio).toPoint(), QSizeF(logical.size() * ratio).toSize());
    const QImage drawn = line->grab().toImage().scaled(onScreen.size()).convertToFormat(QImage::Format_RGB32);
    const QImage shown = screen.copy(onScreen).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    // Fractional scales place the letters of the two a part of a pixel apart,
    // so compare the average difference: about 15 for the same line at 1.025,
    // above 150 against the bare black screen.
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QRgb a = drawn.pixel(x, y);
        const QRgb b = shown.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      }
    }
    const double average = double(difference) / (3.0 * drawn.width() * drawn.height());
    QVERIFY2(average < 40, qPrintable(QString("average difference %1").arg(average)));
  }

  void picturesComeAtTheScreensSharpness() {
    const qreal expected = main_.devicePixelRatio() >= kTwiceSizeFrom ? 2 : 1;
    const QPixmap board = main_.findChild<QLabel*>("ImgWall")->pixmap();
    QCOMPARE(board.devicePixelRatio(), expected);
    QCOMPARE(board.deviceIndependentSize().toSize(), QSize(672, 650));
    // A picture button keeps its logical size whichever drawing it shows.
    QCOMPARE(testing::Find<SpeedButton>(main_, "btnGo")->iconSize(), QSize(300, 75));
  }

  void aClickOnTheScreenLandsOnTheButtonDrawnThere() {
    // Through the X server, at the help button's place in screen pixels.
    // The board's own, not a dialog's of the same name.
    SpeedButton* help = testing::Find<SpeedButton>(*testing::Find<QWidget>(main_, "frmMainformClient"), "btnHelp");
    const QPointF centre = QPointF(help->mapToGlobal(help->rect().center())) * main_.devicePixelRatio();
    const int status = QProcess::execute("xdotool", {"mousemove", QString::number(qRound(centre.x())),
                                                     QString::number(qRound(centre.y())), "click", "1"});
    QCOMPARE(status, 0);
    QTRY_VERIFY(windows_.frmHelp.isVisible());
    windows_.frmHelp.hide();
  }

  void everyDialogOpensOnTheScreen() {
    ExpectOnScreen(FrameOfModal<QDialog>([this] { main_.onNewGameMenu(); }), "new-game dialog");
    ExpectOnScreen(FrameOfModal<QDialog>([this] { main_.onSaveMenu(); }), "save dialog");
    // There is a sale only in a game.
    testing::StartGameWithHeartbeatOff(main_, 2, {"", "가람", "나래", ""});
    ExpectOnScreen(FrameOfModal<QDialog>([this] { main_.onSellDeedsClicked(1); }), "sale dialog");
    // Over, so that no game is kept for the next start.
    testing::Arranged(main_).gameOver = true;
    main_.ShowGameOver();
    ExpectOnScreen(FrameOfModal<QMessageBox>([this] { main_.onAboutMenu(); }), "about box");
    main_.onHelpMenu(kAimTopic);
    QVERIFY(QTest::qWaitForWindowExposed(&windows_.frmHelp));
    ExpectOnScreen(windows_.frmHelp.frameGeometry(), "help window");
    windows_.frmHelp.hide();
  }

  // Moved, left and started again, the window stands where it was left.
  // Last: the program is left here.
  void theWindowComesBackWhereItWasLeft() {
    const QRect free = FreeArea();
    const QSize room = free.size() - main_.frameGeometry().size();
    const QPoint left = free.topLeft() + QPoint(std::min(37, room.width()), std::min(11, room.height()));
    main_.move(left);
    QTRY_COMPARE(main_.pos(), left);
    testing::AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(main_.close());

    ProgramWindows again(main_.settings().appDir, Random(2), main_.settings().configFile);
    again.frmMainform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again.frmMainform));
    // Where the window only just fits, or scrolls, the next start may pull it
    // towards the free area's corner to keep it whole.
    const QPoint back = again.frmMainform.pos();
    if (room.width() > 40 && room.height() > 40) QCOMPARE(back, left);
    QVERIFY(back.x() >= free.left() && back.x() <= left.x() && back.y() >= free.top() && back.y() <= left.y());
  }

 private:
  ProgramWindows& windows_;
  MainWindow& main_;
};

}  // namespace zelvanta

int main(int argc, char** argv) {
  using namespace zelvanta;
  SetProgramIdentity();
  ProgramArguments arguments(argc, argv);
  const std::unique_ptr<QApplication> app = MakeFittingApplication(arguments);
  QTranslator qtKorean;
  InstallQtKorean(qtKorean);
  InstallFontSubstitutes();
  Pace::SetScale(0.0);
  testing::ProgramFolder folder;
  ProgramWindows windows(folder.path(), Random(1));
  StartOnScreenTest test(windows);
  return QTest::qExec(&test, argc, argv);
}

#include "StartOnScreen_test.moc"
