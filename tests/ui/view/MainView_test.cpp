/*
 * Builds the real main view over a fresh board and checks what its widgets show for a given game
 * state. A test fills a PictureFolder when it needs pictures, creates a Screen on that path,
 * changes the state directly and then calls the view, which redraws only when told to. Widgets are
 * looked up by object name, so those names are part of what is tested. Plain colours stand in for
 * artwork: the colour of a label tells which file was loaded into it.
 */
#include "ui/view/MainView.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "model/Board.h"
#include "platform/Pictures.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Fonts.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/BevelPanel.h"

namespace zelvanta {
namespace {

// Any two of these differ by at least 127 in some channel, far more than the tolerance of
// SameColour.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kPurple(128, 0, 128);

// A program folder with a few pictures of plain colours, so a test can tell
// which file a control shows, and some files that are not pictures at all.
class PictureFolder {
 public:
  // The folder is removed from disk when this object goes, so a test declares it before the Screen
  // that loads from it.
  void Picture(const std::string& relativePath, const QColor& colour, QSize size = QSize(20, 20)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(Path(relativePath)).path());
    // The format follows the file name, as the view asks for both kinds of path. Quality 100 keeps
    // JPEG colours close enough for SameColour.
    QVERIFY(image.save(Path(relativePath), relativePath.ends_with(".png") ? "PNG" : "JPG", 100));
  }
  // Writes a file that exists but cannot be decoded. The view treats that differently from a
  // missing file in some places, so tests need both.
  void Broken(const std::string& relativePath) {
    QDir().mkpath(QFileInfo(Path(relativePath)).path());
    QFile file(Path(relativePath));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  std::string path() const { return dir_.path().toStdString() + "/"; }

 private:
  QString Path(const std::string& relativePath) const { return dir_.filePath(QString::fromStdString(relativePath)); }
  QTemporaryDir dir_;
};

// Samples the centre pixel, away from the edges. A label without a picture gives an invalid
// colour, which SameColour never accepts, so a missing picture cannot pass as black.
QColor Colour(const QLabel* label) {
  const QPixmap picture = label->pixmap();
  return picture.isNull() ? QColor() : picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
}

bool SameColour(const QColor& a, const QColor& b) {
  // JPEG is lossy: near enough is the same file.
  return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
         std::abs(a.blue() - b.blue()) < 24;
}

// A bare main window with the view over a fresh board.
struct Screen {
  // The folder and the board are set before the view is created, so its constructor already finds
  // them filled in.
  explicit Screen(const std::string& appDir) {
    settings.appDir = appDir;
    InitBoard(state);
    state.playerCount = 3;
    state.playerName = {"", "하나", "두리", "세나"};
    state.cash = {0, 800, 800, 800};
    state.position = {0, 1, 1, 1};
    view = std::make_unique<MainView>(window, state, settings, random);
  }
  template <typename T = QWidget>
  T* Find(const QString& name) {
    // Gives null when no child has this name and type. Some tests rely on that to check that a
    // control does not exist, whereas Text needs the label to be there.
    return window.findChild<T*>(name);
  }
  QLabel* Label(const QString& name) { return Find<QLabel>(name); }
  QString Text(const QString& name) { return Label(name)->text(); }

  QMainWindow window;
  GameState state;
  ProgramSettings settings;
  // A fixed seed keeps runs repeatable.
  Random random{7};
  // Declared last so that it is destroyed first, while the window, state, settings and random
  // source it was given still exist.
  std::unique_ptr<MainView> view;
};

}  // namespace

class MainViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void controlsSitAtTheirPlaces() {
    Screen screen("");
    struct Place {
      const char* name;
      QRect rect;
    };
    // Rectangles are relative to each control's own parent, which is why controls far apart on
    // screen can both lie near (4, 4).
    const Place places[] = {
        {"panBoard", {0, 0, 684, 662}},     {"ImgWall", {6, 6, 672, 650}},      {"panRight", {684, 0, 332, 662}},
        {"lblOwner2", {92, 540, 16, 15}},   {"lblOwner27", {576, 376, 16, 15}}, {"lblOwner36", {336, 559, 16, 15}},
        {"ImgStat2", {57, 523, 31, 52}},    {"ImgStat19", {483, 54, 52, 30}},   {"ImgStat22", {595, 87, 31, 52}},
        {"ImgStat35", {373, 577, 52, 30}},  {"btnHelp", {532, 436, 41, 41}},    {"btnPause", {491, 436, 41, 41}},
        {"Label11", {324, 481, 93, 13}},    {"Bevel22", {518, 478, 55, 19}},    {"lblTop1", {326, 501, 14, 13}},
        {"lblMoney33", {520, 541, 49, 13}}, {"Bevel3_5", {518, 538, 55, 19}},   {"Bevel17", {518, 498, 55, 19}},
        {"panStar", {108, 304, 177, 251}},  {"imgStar", {5, 5, 167, 241}},      {"panUser1", {1, 1, 318, 186}},
        {"panUser3", {1, 373, 318, 186}},   {"btnPlayer2", {4, 4, 41, 37}},     {"panName1", {101, 5, 104, 15}},
        {"panName2", {101, 6, 104, 15}},    {"panMoney1", {102, 26, 103, 12}},  {"panMoney3", {103, 27, 103, 12}},
        {"panW_Name2", {103, 46, 103, 12}}, {"panW_Num3", {6, 44, 38, 14}},     {"chkLucky_32", {2, 14, 94, 14}},
        {"lstOwner1", {8, 83, 305, 96}},    {"panControl", {6, 566, 320, 90}},  {"btnP_Order3", {4, 59, 161, 27}},
        {"btnGo", {4, 4, 311, 82}},         {"panDice", {168, 4, 147, 82}},     {"RxDice2", {76, 8, 66, 66}},
        {"btnGoStart", {0, 0, 147, 81}},
    };
    for (const Place& place : places) {
      QWidget* widget = screen.Find(place.name);
      QVERIFY2(widget, place.name);
      QCOMPARE(widget->geometry(), place.rect);
    }
    // Every square that can be owned has a mark, every land a building picture.
    for (int i = 1; i <= kSquares; ++i) {
      const int kind = Catalogue().kind[i];
      const bool ownable = kind == kLand || kind == kSpaceship || kind == kStar;
      // The label must exist exactly when the square can be owned, so a superfluous mark fails as
      // well as a missing one.
      QCOMPARE(screen.Label(QStringLiteral("lblOwner%1").arg(i)) != nullptr, ownable);
      QCOMPARE(screen.Label(QStringLiteral("ImgStat%1").arg(i)) != nullptr, kind == kLand);
    }
    // The alignment also carries vertical flags, so only the horizontal part is compared.
    QCOMPARE(screen.Label("lblOwner25")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(screen.Label("lblOwner15")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    QVERIFY(screen.Find<SpeedButton>("btnP_Order1")->downState());
    QVERIFY(!screen.Find<SpeedButton>("btnP_Order2")->downState());
    // The window is never shown in this test, so isVisible would be false everywhere. isHidden is
    // true only for controls that were hidden explicitly.
    for (const char* hidden : {"btnHor1", "btnHor3", "btnHorWall", "btnPause", "panStar", "panDice", "panDice2"}) {
      QVERIFY2(screen.Find(hidden)->isHidden(), hidden);
    }
    QVERIFY(!screen.Find("panUser2")->isEnabled());
    QCOMPARE(screen.Find<SpeedButton>("btnGo")->toolTip(), QString("Zelvanta 게임을 시작합니다...."));
    QCOMPARE(screen.Find<SpeedButton>("btnGoStart")->text(), QString("주사위"));
    QCOMPARE(screen.Find<QStatusBar>("StatusBar1"), screen.window.statusBar());
    QCOMPARE(screen.Text("StatusBar1Panel0"), QString("☞ 설명"));
    screen.view->SetStatus("[하나]님!!!");
    QCOMPARE(screen.Find<QLabel>("statusMessage")->text(), QString("[하나]님!!!"));
  }

  void showPlayerFillsThePanelAndMarksTheBoard() {
    PictureFolder folder;
    folder.Picture(pictures::BoardBuilding(2, 4), kRed);
    folder.Picture(pictures::BoardBuilding(3, 2), kGreen);
    folder.Picture(pictures::BoardBuilding(12, 1), kBlue);
    Screen screen(folder.path());
    GameState& s = screen.state;
    // The total expected below is 1,234,567 + 488 + 210 = 1,235,265.
    s.cash[1] = 1234567;
    s.position[1] = 31;
    s.blackHoleStay[1] = 2;
    s.rentTicket[1] = true;
    s.escapeTicket[1] = false;
    for (int i : {2, 3, 6, 12, 32, 36, 40}) s.owner[i] = 1;
    s.owner[5] = 2;
    s.buildings[2] = 4;
    s.buildings[3] = 2;
    s.buildings[12] = 1;
    s.buildings[40] = 3;  // no picture file for it
    // The caption is set by hand to show at the end that drawing a solvent player leaves it alone;
    // only bankruptcy adds a mark to it.
    screen.Find<SpeedButton>("btnP_Order1")->setText("하나");

    screen.view->ShowPlayer(1);

    QCOMPARE(screen.Text("panName1"), QString("하나"));
    // Deeds 488 at price, buildings half of 420.
    QCOMPARE(screen.Text("panMoney1"), QString("1,234,567/1,235,265"));
    QCOMPARE(screen.Text("panW_Num1"), QString("31"));
    QCOMPARE(screen.Text("panW_Name1"), QString("블랙홀[1]"));
    QVERIFY(screen.Find<QCheckBox>("chkLucky_11")->isChecked());
    QVERIFY(!screen.Find<QCheckBox>("chkLucky_12")->isChecked());
    auto* list = screen.Find<QListWidget>("lstOwner1");
    QCOMPARE(list->count(), 7);
    // Lines come in square order, so the seven owned squares 2, 3, 6, 12, 32, 36 and 40 fill items
    // 0 to 6 and square 36 is item 5.
    QCOMPARE(list->item(0)->text(), QString("02|수성(Mercury)  ☞ 호텔"));
    QCOMPARE(list->item(1)->text(), QString("03|게자리(Cancer)  ☞ 기지2개"));
    QCOMPARE(list->item(5)->text(), QString("36|우주선-갤럭시() "));
    QCOMPARE(list->item(6)->text(), QString("40|쌍둥이자리(Gemini)  ☞ 기지3개"));

    for (int i : {2, 3, 6, 12, 32, 36, 40}) QCOMPARE(screen.Text(QStringLiteral("lblOwner%1").arg(i)), QString("①"));
    // Only player 1 was drawn: player 2's square stays unmarked.
    QCOMPARE(screen.Text("lblOwner5"), QString());
    QVERIFY(SameColour(Colour(screen.Label("ImgStat2")), kRed));
    QVERIFY(SameColour(Colour(screen.Label("ImgStat3")), kGreen));
    QVERIFY(SameColour(Colour(screen.Label("ImgStat12")), kBlue));
    // A building without a picture file leaves the label empty, though the list above still names
    // its three bases.
    QVERIFY(screen.Label("ImgStat40")->pixmap().isNull());
    QCOMPARE(screen.Find<SpeedButton>("btnP_Order1")->text(), QString("하나"));
  }

  void bankruptPlayerPanelIsEmptiedAndTheBoardLeftAlone() {
    Screen screen("");
    GameState& s = screen.state;
    s.owner[9] = 2;
    s.rentTicket[2] = true;
    s.escapeTicket[2] = true;
    // The token is shown first, otherwise its being hidden after the bankruptcy would prove
    // nothing.
    screen.Find<SpeedButton>("btnHor2")->show();
    // Drawing the solvent player puts the mark on square 9, which gives the second call something
    // to leave in place.
    screen.view->ShowPlayer(2);
    QCOMPARE(screen.Text("lblOwner9"), QString("②"));

    s.bankrupt[2] = true;
    screen.view->ShowPlayer(2);

    QCOMPARE(screen.Text("panName2"), QString("두리"));
    QCOMPARE(screen.Text("panMoney2"), QString("게임포기!!!"));
    // Number, place, tickets and deeds are blanked although the state still holds them.
    QCOMPARE(screen.Text("panW_Num2"), QString());
    QCOMPARE(screen.Text("panW_Name2"), QString());
    QVERIFY(!screen.Find<QCheckBox>("chkLucky_21")->isChecked());
    QVERIFY(!screen.Find<QCheckBox>("chkLucky_22")->isChecked());
    QCOMPARE(screen.Find<QListWidget>("lstOwner2")->count(), 0);
    QCOMPARE(screen.Find<SpeedButton>("btnP_Order2")->text(), QString("두리[파산]"));
    QVERIFY(screen.Find<SpeedButton>("btnHor2")->isHidden());
    QCOMPARE(screen.Text("lblOwner9"), QString("②"));
  }

  void showBoardMarksRedrawsFromTheStateAndSkipsBadPictures() {
    PictureFolder folder;
    folder.Picture(pictures::BoardBuilding(2, 4), kRed);
    folder.Picture(pictures::BoardBuilding(3, 2), kGreen);
    folder.Broken(pictures::BoardBuilding(3, 3));
    folder.Picture(pictures::BoardBuilding(40, 4), kBlue);
    Screen screen(folder.path());
    GameState& s = screen.state;
    s.owner[2] = s.owner[3] = 1;
    s.buildings[2] = 4;
    s.buildings[3] = 2;
    // Puts pictures on squares 2 and 3, so that the redraw below has old ones to remove.
    screen.view->ShowPlayer(1);
    QVERIFY(SameColour(Colour(screen.Label("ImgStat2")), kRed));

    // Square 2 went back to the bank, square 3 grew a base whose picture is
    // unreadable, and a later square changed hands with a hotel.
    s.owner[2] = 0;
    s.buildings[2] = 0;
    s.buildings[3] = 3;
    s.owner[40] = 3;
    s.buildings[40] = 4;
    s.owner[16] = 2;
    // Unlike ShowPlayer, this covers the squares of all owners in one call, including 16 and 40,
    // whose players were never drawn here.
    screen.view->ShowBoardMarks();

    QCOMPARE(screen.Text("lblOwner2"), QString());
    QVERIFY(screen.Label("ImgStat2")->pixmap().isNull());
    QCOMPARE(screen.Text("lblOwner3"), QString("①"));
    // The old two-base picture must go even though its successor cannot be read; keeping it would
    // show the wrong number of bases.
    QVERIFY(screen.Label("ImgStat3")->pixmap().isNull());
    QCOMPARE(screen.Text("lblOwner16"), QString("②"));
    QCOMPARE(screen.Text("lblOwner40"), QString("③"));
    QVERIFY(SameColour(Colour(screen.Label("ImgStat40")), kBlue));
    // A bad picture must not open a message box, which would hold up the game.
    QVERIFY(!QApplication::activeModalWidget());

    screen.view->ClearBoardMarks();
    for (int i = 1; i <= kSquares; ++i) {
      // Squares that cannot be owned have no mark, and those without land no picture, so a null
      // label is skipped. Squares 3, 16 and 40 still have owners here, yet their marks are
      // cleared.
      if (QLabel* mark = screen.Label(QStringLiteral("lblOwner%1").arg(i))) QCOMPARE(mark->text(), QString());
      if (QLabel* picture = screen.Label(QStringLiteral("ImgStat%1").arg(i))) QVERIFY(picture->pixmap().isNull());
    }
  }

  void showRanking_data() {
    // Qt Test calls this slot before showRanking and runs that once per row. Column names and
    // types must match the QFETCH lines there. Cash is listed from player 1 on, and 0 in the
    // bankrupt column means nobody.
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("cash");
    QTest::addColumn<int>("bankrupt");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("totals");
    QTest::newRow("tie at the top") << 3 << QList<int>{500, 500, 300} << 0 << QStringList{"①", "①", "③"}
                                    << QStringList{"하나", "두리", "세나"} << QStringList{"500", "500", "300"};
    QTest::newRow("richer later players") << 3 << QList<int>{300, 500, 500} << 0 << QStringList{"①", "①", "③"}
                                          << QStringList{"두리", "세나", "하나"} << QStringList{"500", "500", "300"};
    QTest::newRow("tie below") << 3 << QList<int>{700, 400, 400} << 0 << QStringList{"①", "②", "②"}
                               << QStringList{"하나", "두리", "세나"} << QStringList{"700", "400", "400"};
    // The third player's 9000 is the highest cash but must not appear in a game for two.
    QTest::newRow("two players") << 2 << QList<int>{400, 1400, 9000} << 0 << QStringList{"①", "②"}
                                 << QStringList{"두리", "하나"} << QStringList{"1,400", "400"};
    // Player 1 stays first on 900 while the row prints zeros, and the two behind share the second
    // mark.
    QTest::newRow("bankrupt but richest") << 3 << QList<int>{900, 400, 400} << 1 << QStringList{"ⅹ", "②", "②"}
                                          << QStringList{"하나", "두리", "세나"} << QStringList{"0", "400", "400"};
  }

  void showRanking() {
    QFETCH(int, players);
    QFETCH(QList<int>, cash);
    QFETCH(int, bankrupt);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, names);
    QFETCH(QStringList, totals);
    Screen screen("");
    GameState& s = screen.state;
    // A three-player game was on the board before.
    screen.view->ShowRanking();
    // The count changes only after a first drawing with three rows, so the two-player case has to
    // hide a row that was in use.
    s.playerCount = players;
    for (int p = 1; p <= 3; ++p) s.cash[p] = cash[p - 1];
    if (bankrupt) s.bankrupt[bankrupt] = true;

    screen.view->ShowRanking();

    for (int k = 1; k <= players; ++k) {
      QCOMPARE(screen.Text(QStringLiteral("lblTop%1").arg(k)), marks[k - 1]);
      QCOMPARE(screen.Text(QStringLiteral("lblName%1").arg(k)), names[k - 1]);
      QCOMPARE(screen.Text(QStringLiteral("lblMoney3%1").arg(k)), totals[k - 1]);
      // Nobody owns a square here, so the cash column equals the total and the deed column is 0.
      QCOMPARE(screen.Text(QStringLiteral("lblMoney%1").arg(k)), totals[k - 1]);
      QCOMPARE(screen.Text(QStringLiteral("lblMoney2%1").arg(k)), QString("0"));
    }
    // The names end in column and row: lblMoney3 is the cash of row 3, lblMoney23 its deeds and
    // lblMoney33 its total. Comparing with the player count checks both that the row is hidden for
    // two and that it is kept for three.
    for (const char* name : {"lblTop3", "lblName3", "lblMoney3", "lblMoney23", "lblMoney33", "Bevel3_1", "Bevel3_5"}) {
      QVERIFY2(screen.Find(name)->isHidden() == (players == 2), name);
    }
    QVERIFY(!screen.Find("lblTop2")->isHidden());
  }

  void clickingASquareShowsItsCardBesideIt() {
    PictureFolder folder;
    folder.Picture(pictures::DeedCard(26), kRed, QSize(166, 240));
    folder.Picture(pictures::DeedCard(23), kGreen, QSize(166, 240));
    folder.Broken(pictures::DeedCard(5));
    Screen screen(folder.path());
    screen.window.show();
    QWidget* board = screen.Find("ImgWall");
    QWidget* card = screen.Find<QWidget>("panStar");
    QLabel* cardPicture = screen.Label("imgStar");

    // Only the left button opens a card. The point lies on square 26, whose card belongs at (398,
    // 306).
    QTest::mouseClick(board, Qt::RightButton, {}, QPoint(620, 330));
    QVERIFY(card->isHidden());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(620, 330));
    QVERIFY(!card->isHidden());
    QCOMPARE(card->pos(), QPoint(398, 306));
    QVERIFY(SameColour(Colour(cardPicture), kRed));

    // The middle of the board is no square: the card stays.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(card->pos(), QPoint(398, 306));
    // A square without a card file moves the panel with the card it had.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(220, 40));
    QVERIFY(!card->isHidden());
    QCOMPARE(card->pos(), QPoint(148, 106));
    QVERIFY(SameColour(Colour(cardPicture), kRed));
    // A building picture answers for its square.
    QTest::mouseClick(screen.Find("ImgStat23"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(card->pos(), QPoint(398, 106));
    QVERIFY(SameColour(Colour(cardPicture), kGreen));

    QTest::mouseClick(cardPicture, Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(!card->isHidden());
    QTest::mouseClick(cardPicture, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(card->isHidden());
    // Opens the card again so that a click on the panel's rim, outside the picture, can be seen to
    // close it too.
    screen.view->ShowSquareCard(23);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(card->isHidden());

    // An unreadable card hides the panel.
    screen.view->ShowSquareCard(23);
    screen.view->ShowSquareCard(5);
    QVERIFY(card->isHidden());
    // A number beyond the board shows nothing, and the panel stays hidden.
    screen.view->ShowSquareCard(41);
    QVERIFY(card->isHidden());
  }

  void tokensAndTheMoverFollowTheSquares() {
    PictureFolder folder;
    folder.Picture(pictures::MoverFrame(1), kRed, QSize(37, 37));
    folder.Picture(pictures::MoverFrame(2), kGreen, QSize(37, 37));
    folder.Picture(pictures::MoverFrame(3), kBlue, QSize(37, 37));
    Screen screen(folder.path());
    MainView& view = *screen.view;
    screen.window.show();  // the window's pictures are put in place when it is shown

    view.PlaceToken(1, 1);
    QCOMPARE(testing::Find<SpeedButton>(screen.window, "btnHor1")->pos(), QPoint(37, 604));
    view.PlaceToken(9, 21);  // any other player number moves the third token
    QCOMPARE(testing::Find<SpeedButton>(screen.window, "btnHor3")->pos(), QPoint(600, 60));

    auto* mover = screen.Label("btnHorWall");
    // The arguments are player, square and mover frame: frame 2 shows the green picture. The mover
    // sits 7 pixels up and left of the token, at (268, 7) against (275, 14).
    view.ShowWalkStep(2, 15, 2);
    QCOMPARE(testing::Find<SpeedButton>(screen.window, "btnHor2")->pos(), QPoint(275, 14));
    QCOMPARE(mover->pos(), QPoint(268, 7));
    QVERIFY(!mover->isHidden());
    QVERIFY(SameColour(Colour(mover), kGreen));
    view.ShowWalkStep(2, 16, 3);
    // One square further along the top row moves it 56 pixels to the right, from 268 to 324.
    QCOMPARE(mover->pos(), QPoint(324, 7));
    QVERIFY(SameColour(Colour(mover), kBlue));
    // The mover belongs to the walk alone and disappears with it.
    view.EndWalk();
    QVERIFY(mover->isHidden());
  }

  void blinkPaintsOnlyTheCurrentPlayer() {
    Screen screen("");
    MainView& view = *screen.view;
    // The name panel is coloured through its background, the order button through its text, so the
    // two helpers read different palette roles.
    auto nameColour = [&](int p) {
      return screen.Label(QStringLiteral("panName%1").arg(p))->palette().color(QPalette::Window);
    };
    auto captionColour = [&](int p) {
      return testing::Find<SpeedButton>(screen.window, QString("btnP_Order%1").arg(p))
          ->palette()
          .color(QPalette::ButtonText);
    };

    view.Blink(2, 3);
    // QColor built from a plain 0xRRGGBB number is opaque, so these compare equal to colours set
    // without an alpha value.
    QCOMPARE(nameColour(2), QColor(0xF885CD));
    QCOMPARE(captionColour(2), QColor(0xF885CD));
    QCOMPARE(nameColour(1), QColor(0xEACAEC));
    QCOMPARE(captionColour(1), QColor(Qt::black));
    view.Blink(3, 10);
    QCOMPARE(nameColour(3), QColor(0xCE0D86));
    // Moving on to player 3 must give player 2 its resting colour back and turn the caption black
    // again; otherwise two players would look current.
    QCOMPARE(nameColour(2), QColor(0x93C937));
    QCOMPARE(captionColour(2), QColor(Qt::black));
    view.Blink(3, 0);
    QCOMPARE(nameColour(3), QColor(0x7EAFE7));

    view.StartDice(2);
    // The dice take the resting colour of the player who throws, the same 0x93C937 as player 2's
    // name above. Panel and die are both checked, as each is painted separately.
    QCOMPARE(testing::Find<BevelPanel>(screen.window, "panDice")->colour(), QColor(0x93C937));
    QCOMPARE(testing::Find<DiceWidget>(screen.window, "RxDice1")->palette().color(QPalette::Window), QColor(0x93C937));
  }
};

}  // namespace zelvanta

// Starts a QApplication, which the widgets need, and runs the private slots. The moc file for the
// class above has to follow in this same source file.
QTEST_MAIN(zelvanta::MainViewTest)
#include "MainView_test.moc"
