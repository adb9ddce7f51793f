/*
 * Opens the program's windows and reads from Qt's accessible tree what a screen reader is told:
 * names, descriptions, roles, values and actions. Each test builds its own ProgramWindows, shows
 * the main window and starts a game for two people with the heartbeat off, so no turn is played
 * unasked. Unnamed walks a window's tree and lists what lacks a name, and Act runs a button's
 * accessible action. Code that handles a dialog is given to WhenModalOpens before the call that
 * opens the dialog, and must close it so that the call can finish.
 */
#include "platform/view/Accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include "flow/Heartbeat.h"
#include "flow/view/GameRecordWindow.h"
#include "flow/view/ProgramWindows.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/SpokenTexts.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// What a screen reader finds in the accessible tree of every window.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  // Qt owns the interface and keeps it in its cache, so callers use the pointer without deleting
  // it.
  static QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

  // A label without a pixmap is plain text and a button without an icon has no picture to explain,
  // so neither counts; a die always does. An interface without an object gives a null pointer,
  // which qobject_cast turns into null, so the answer is false.
  static bool IsPicture(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    if (auto* label = qobject_cast<QLabel*>(object)) return !label->pixmap().isNull();
    if (auto* button = qobject_cast<SpeedButton*>(object)) return !button->icon().isNull();
    return qobject_cast<DiceWidget*>(object) != nullptr;
  }

  // Every shown control a screen reader can reach by the keyboard, and every
  // shown picture, that has no name; empty when all are named. The window
  // itself needs a title.
  static QStringList Unnamed(QWidget* window) {
    QStringList faults;
    QAccessibleInterface* root = Accessible(window);
    if (root->text(QAccessible::Name).trimmed().isEmpty()) faults << window->objectName() + " (title)";
    // A std::function, because the lambda calls itself and needs a named variable to capture.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
      for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A hidden child is skipped with everything below it. Controls on a page that is not shown
        // are therefore not judged until the page is, which is why the help window is checked
        // topic by topic.
        if (!child || child->state().invisible) continue;
        const bool needsName = child->state().focusable || IsPicture(child);
        if (needsName && child->text(QAccessible::Name).trimmed().isEmpty()) {
          QObject* object = child->object();
          // Some accessible children, such as the cells of a table, have no QObject of their own;
          // they are reported as "?".
          faults << (object ? object->objectName() + " " + object->metaObject()->className() : QString("?"));
        }
        // Goes deeper even when the child has a name, since a named group can hold a nameless
        // button.
        walk(child);
      }
    };
    walk(root);
    return faults;
  }

  // Runs an action by its accessible name. The check of the names tells an action that is not
  // offered from one that ran without effect. A failing QVERIFY leaves only this function: the
  // test is marked as failed, but its caller runs on.
  static void Act(QObject* object, const QString& action) {
    QAccessibleActionInterface* actions = Accessible(object)->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(',')));
    actions->doAction(action);
  }

  // Seat 1 is 샛별지기 and seat 2 is 나래, the names expected in the spoken texts below; slots 0 and 3
  // stay empty.
  static void StartTwoPeople(MainWindow& w) { testing::StartGameWithHeartbeatOff(w, 2, {"", "샛별지기", "나래", ""}); }

 private slots:
  // Qt Test calls this slot once before the tests, so the fonts and the pace hold for all of them.
  // The scale of 0 takes the time out of paced waits.
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  void theMainWindowNamesEveryControlAndReadsTheBoard() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    // Checked before a game starts as well, since the controls must have names even while no
    // player does.
    QCOMPARE(Unnamed(&w), QStringList());

    StartTwoPeople(w);
    // The state is changed directly, without a move being played, so the marks, the player and the
    // card are shown anew before the tree is read.
    GameState& s = testing::Arranged(w);
    s.owner[12] = 1;
    s.buildings[12] = 2;
    s.owner[6] = 2;
    w.ShowBoardMarks();
    w.ShowPlayer(1);
    w.view().ShowSquareCard(12);
    QCOMPARE(Unnamed(&w), QStringList());

    // A square, its mark and its building picture.
    QCOMPARE(Accessible(w.findChild<QWidget*>("square12"))->text(QAccessible::Name),
             QString("화성, 60만, 샛별지기 소유, 기지 2개"));
    // Nobody has moved yet, so both tokens are on the start; with no price, owner or building to
    // tell, the name lists just the tokens.
    QCOMPARE(Accessible(w.findChild<QWidget*>("square1"))->text(QAccessible::Name),
             QString("출발, 샛별지기의 말, 나래의 말"));
    QCOMPARE(Accessible(w.findChild<QWidget*>("square12"))->role(), QAccessible::ListItem);
    // The name says what the picture is and the description what it shows at the moment; the
    // building picture and the deed card are split in the same way.
    QAccessibleInterface* mark = Accessible(w.findChild<QLabel*>("lblOwner12"));
    QCOMPARE(mark->text(QAccessible::Name), QString("화성의 소유 표시"));
    QCOMPARE(mark->text(QAccessible::Description), QString("샛별지기 소유"));
    QAccessibleInterface* building = Accessible(w.findChild<QLabel*>("ImgStat12"));
    QCOMPARE(building->text(QAccessible::Name), QString("화성의 건물"));
    QCOMPARE(building->text(QAccessible::Description), QString("기지 2개"));

    // The deed card's rent table, the sell button's player, the dice's faces.
    QAccessibleInterface* card = Accessible(w.findChild<QLabel*>("imgStar"));
    QCOMPARE(card->text(QAccessible::Name), QString("화성 카드"));
    QCOMPARE(card->text(QAccessible::Description), QString::fromStdString(DeedCardText(12)));
    // The comparison above would also hold if DeedCardText lost its rent table, so one rent is
    // looked for by its words.
    QVERIFY(card->text(QAccessible::Description).contains("기지 2개 68만"));
    QCOMPARE(Accessible(w.findChild<SpeedButton*>("btnPlayer2"))->text(QAccessible::Name),
             QString("나래의 권리증서 판매"));
    auto* die = w.findChild<DiceWidget*>("RxDice2");
    die->setFace(5);
    QAccessibleInterface* dice = Accessible(die);
    QCOMPARE(dice->text(QAccessible::Name), QString("주사위 2"));
    QCOMPARE(dice->text(QAccessible::Value), QString("5"));
    // A die gives its face twice, as text and as a number through the value interface, and both
    // must follow setFace.
    QCOMPARE(dice->valueInterface()->currentValue().toInt(), 5);
  }

  // The status line and the timed notices are spoken as they change; the
  // winner comes in an alert.
  void changesAreAnnounced() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartTwoPeople(w);

    auto* status = w.findChild<Announcer*>("announcer");
    QSignalSpy statusSaid(status, &Announcer::said);
    w.SetStatus("[나래]님!!!     주사위 버튼을 눌러 주세요!!!");
    w.SetStatus("[나래]님!!!     주사위 버튼을 눌러 주세요!!!");
    QCOMPARE(statusSaid.count(), 1);  // set again, not news
    QCOMPARE(statusSaid.at(0).at(0).toString(), QString("[나래]님!!!     주사위 버튼을 눌러 주세요!!!"));
    QAccessibleInterface* spoken = Accessible(status);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    QCOMPARE(spoken->text(QAccessible::Name), QString("[나래]님!!!     주사위 버튼을 눌러 주세요!!!"));

    QSignalSpy noticeSaid(w.frmMessage().findChild<Announcer*>(), &Announcer::said);
    TakeNow(w.ShowNotice("  출발을 지나면서 80만원을 받습니다!!!  ", "보너스", 10));
    QCOMPARE(noticeSaid.count(), 1);
    // The notice was given with spaces at both ends and is spoken without them.
    QCOMPARE(noticeSaid.at(0).at(0).toString(), QString("출발을 지나면서 80만원을 받습니다!!!"));

    GameState& s = testing::Arranged(w);
    // Leaves player 1 as the only one standing, so the announcement has a winner to name.
    s.bankrupt[2] = true;
    QAccessible::Role role = QAccessible::NoRole;
    QString text;
    // Role and text are copied while the box is open, because they are compared after it has been
    // accepted and the announcement has returned.
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      role = Accessible(box)->role();
      text = box->text();
      box->accept();
    });
    RunAtOnce(AnnounceWinnerIfWon(s, w));
    QCOMPARE(role, QAccessible::AlertMessage);
    QVERIFY(text.contains("샛별지기님이 게임에서 승리"));
  }

  // The accessible press or toggle of a picture button runs what a click runs.
  void accessibleActionsClickTheButton() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartTwoPeople(w);

    HelpWindow& help = w.frmHelp();
    // Opens on another topic than the one toggled next, so the change of page can only come from
    // the action.
    help.OpenFromMenu(kAimTopic);
    Act(help.btnHelp[3], QAccessibleActionInterface::toggleAction());
    // Topics count from 1 and pages from 0, so topic 3 is page 2.
    QCOMPARE(help.topicPages->currentIndex(), 2);
    QVERIFY(help.btnHelp[3]->downState());
    Act(help.btnKeys, QAccessibleActionInterface::toggleAction());
    QCOMPARE(help.topicPages->currentWidget()->objectName(), QString("HelpKeys"));
    // This button closes the window and offers a press, while the topic buttons, which stay down,
    // offer a toggle.
    Act(help.RxSpeedButton16, QAccessibleActionInterface::pressAction());
    QVERIFY(!help.isVisible());

    int drawn = 0;
    testing::WhenModalOpens<CardPicker>([&](CardPicker* d) {
      Act(d->findChild<SpeedButton*>("btnMoon4"), QAccessibleActionInterface::toggleAction());
      drawn = d->drawnCard();
      Act(d->findChild<SpeedButton*>("RxSpeedButton16"), QAccessibleActionInterface::pressAction());
    });
    const int card = TakeNow(w.PickCard(kMoonDeck));
    QCOMPARE(drawn, card);
    // The two numbers would also be equal if no card had been drawn and both were 0.
    QVERIFY(card >= 1);

    // Kept for the end of the test, because the press only starts the roll and leaves it under
    // way.
    Act(w.findChild<SpeedButton*>("btnGoStart"), QAccessibleActionInterface::pressAction());
    QVERIFY(w.view().IsRolling());
  }

  void everyDialogHasATitleAndNamesItsControls() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartTwoPeople(w);
    GameState& s = testing::Arranged(w);
    s.owner[12] = 1;
    // Square 2 serves twice: player 1 lands on it below and gets an offer, and of the two deeds
    // owned it is the one whose card the sale dialog shows first.
    s.owner[2] = 1;

    QStringList faults;
    // Gathers the faults of every window in one list that is judged at the end, so a single run
    // names all controls without a name.
    auto check = [&faults](QWidget* dialog) { faults << Unnamed(dialog); };

    testing::WhenModalOpens<NewGameDialog>([&](NewGameDialog* d) {
      check(d);
      d->reject();
    });
    // The game under way is not given up unasked.
    testing::AnswerNextMessageBox(QMessageBox::Ok);
    w.onNewGameMenu();

    // A landing with an offer: the card and the dice speak.
    s.previousPosition[1] = 1;
    s.position[1] = 2;
    LandingSheet sheet;
    // The token was put on square 2 by hand, so the dice 1 and 3 do not match the distance; the 3
    // is the face read from the second die below.
    RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 3, sheet));
    QString title;
    QString cardText;
    QString face;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      check(d);
      title = d->windowTitle();
      cardText = Accessible(d->findChild<QLabel*>("imgStar"))->text(QAccessible::Description);
      face = Accessible(d->findChild<DiceWidget*>("RxDice2"))->text(QAccessible::Value);
      d->findChild<SpeedButton*>("btnNo")->click();
    });
    TakeNow(w.AnswerLanding(sheet));
    QCOMPARE(title, QString("수성에 도착 - 샛별지기"));
    QCOMPARE(cardText, QString::fromStdString(DeedCardText(2)));
    QCOMPARE(face, QString("3"));

    // The picker before and after the pick.
    testing::WhenModalOpens<CardPicker>([&](CardPicker* d) {
      check(d);
      title = d->windowTitle();
      d->findChild<SpeedButton*>("btnMoon1")->click();
      // The pick changes what the dialog shows, so its tree is walked a second time before it is
      // closed.
      check(d);
      cardText = Accessible(d->findChild<QLabel*>("imgMoon"))->text(QAccessible::Description);
      d->findChild<SpeedButton*>("RxSpeedButton16")->click();
    });
    const int card = TakeNow(w.PickCard(kMoonDeck));
    QCOMPARE(title, QString("달 보너스 카드 고르기"));
    QCOMPARE(cardText, QString::fromStdString(CardText(kMoonDeck, card)));

    testing::WhenModalOpens<SaleDialog>([&](SaleDialog* d) {
      check(d);
      title = d->windowTitle();
      cardText = Accessible(d->findChild<QLabel*>("imgStar"))->text(QAccessible::Description);
      d->reject();
    });
    w.onSellDeedsClicked(1);
    QCOMPARE(title, QString("권리증서 판매 - 샛별지기"));
    QCOMPARE(cardText, QString::fromStdString(DeedCardText(2)));

    for (const SaveDialog::Mode mode : {SaveDialog::Mode::kSave, SaveDialog::Mode::kRestore}) {
      testing::WhenModalOpens<SaveDialog>([&](SaveDialog* d) {
        check(d);
        // Appends to the sale dialog's title, which is still in the variable. The one comparison
        // after the loop thus covers three titles and the order of the two modes.
        title += d->windowTitle();
        d->reject();
      });
      w.frmSave().Open(mode);
    }
    QCOMPARE(title, QString("권리증서 판매 - 샛별지기게임 저장게임 불러오기"));

    HelpWindow& help = w.frmHelp();
    help.OpenFromMenu(kAimTopic);
    // Selecting each topic brings its page into view for the check; the keys page has a topic of
    // its own and follows after the loop.
    for (int topic = 1; topic <= kHelpTextPages; ++topic) {
      help.SelectTopic(static_cast<HelpTopic>(topic));
      check(&help);
    }
    help.SelectTopic(kKeysTopic);
    check(&help);

    w.onRecordMenu();
    auto* record = w.findChild<GameRecordWindow*>();
    // A hidden record window would have only invisible children, and the check would pass without
    // having looked at anything.
    QVERIFY(record && record->isVisible());
    check(record);
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      check(box);
      box->accept();
    });
    w.onAboutMenu();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }
};

}  // namespace zelvanta

// Supplies main with a QApplication, which the widgets need. As the Q_OBJECT class is defined in
// this source file, its moc output has to be included below the class; without it the test slots
// could not be found.
QTEST_MAIN(zelvanta::AccessibilityTest)
#include "Accessibility_test.moc"
