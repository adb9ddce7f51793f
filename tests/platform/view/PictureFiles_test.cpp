/*
 * Checks when pictures named by file reach their labels: at the window's first show, at an
 * explicit load, or at once if added after the show. Two small pictures are written to a temporary
 * folder before the cases run, and the global pixmap cache is emptied before each case. A callback
 * that counts its calls shows that a missing file is reported once and not again at a second show.
 */
#include "platform/view/PictureFiles.h"

#include <QDir>
#include <QLabel>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace zelvanta {

class PictureFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QDir().mkpath(dir_.filePath("image"));
    // A PNG keeps its colours exactly, so red is compared for equality. JPEG is lossy even at
    // quality 100, so blue is only required to exceed 240.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir_.filePath("image/red.png"), "PNG"));
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(dir_.filePath("image/blue.jpg"), "JPG", 100));
  }

  // Each case reads the files afresh, not from an earlier case's pictures.
  void init() { QPixmapCache::clear(); }

  // Runs the case below twice, so both ways of decoding must give the same visible result.
  void picturesArePutInPlaceAtTheFirstShow_data() {
    QTest::addColumn<bool>("ahead");
    QTest::newRow("decoded when shown") << false;
    QTest::newRow("decoded ahead") << true;
  }

  void picturesArePutInPlaceAtTheFirstShow() {
    QFETCH(bool, ahead);
    QWidget window;
    auto* pictures = new PicturesOnFirstShow(
        &window, appDir(), ahead ? PicturesOnFirstShow::Decoding::kAhead : PicturesOnFirstShow::Decoding::kWhenShown);
    auto* png = new QLabel(&window);
    auto* jpg = new QLabel(&window);
    pictures->Add(png, "image/red.png");
    pictures->Add(jpg, "image/blue.jpg");
    int missingCalls = 0;
    // A file that does not exist still reaches its callback, with a null pixmap.
    pictures->Add("image/missing.png", [&](const QPixmap& picture) {
      ++missingCalls;
      QVERIFY(picture.isNull());
    });
    QVERIFY(png->pixmap().isNull());
    QVERIFY(jpg->pixmap().isNull());

    window.show();
    // Read straight after show() with no event loop in between, so the pictures must be in place
    // by the time show() returns.
    QCOMPARE(png->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
    QVERIFY(jpg->pixmap().toImage().pixelColor(4, 4).blue() > 240);
    QCOMPARE(missingCalls, 1);

    // Once shown, a picture added later is put in place at once; showing
    // again loads nothing twice.
    auto* late = new QLabel(&window);
    pictures->Add(late, "image/red.png");
    QVERIFY(!late->pixmap().isNull());
    window.hide();
    window.show();
    QCOMPARE(missingCalls, 1);
  }

  void loadPutsPicturesInPlaceBeforeAShow() {
    QWidget window;
    auto* pictures = new PicturesOnFirstShow(&window, appDir());
    auto* label = new QLabel(&window);
    pictures->Add(label, "image/red.png");
    pictures->Load();
    QVERIFY(pictures->Loaded());
    QVERIFY(!label->pixmap().isNull());
  }

 private:
  std::string appDir() const { return dir_.path().toStdString(); }
  // Deletes the folder and its pictures when the test object is destroyed.
  QTemporaryDir dir_;
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::PictureFilesTest)
#include "PictureFiles_test.moc"
