#include "trade/view/SaleDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "flow/view/MainWindow.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/NoticeWindow.h"

namespace zelvanta {
namespace {

using testing::AnswerNextMessageBox;
using testing::ProgramFolder;
using testing::WhenModalOpens;

// The main window with the dialogs the sale dialog reaches: help and notice.
struct Table {
  ProgramFolder folder{false};
  MainWindow main{folder.path(), Random(1)};
  SaleDialog sale{main.dialogContext(), main.game().Sale(main)};
  HelpWindow help{&main, main, main.settings().appDir};
  NoticeWindow message{&main, main.settings().appDir};

  explicit Table(int players) {
    main.AttachDialogs(nullptr, nullptr, nullptr, &sale, &help, nullptr, &message);
    main.show();
    GameState& s = testing::Arranged(main);
    s.playerCount = players;
    s.currentPlayer = 1;
    const char* const names[] = {"", "하늘", "바다", "구름"};
    for (int p = 1; p <= kMaxPlayers; ++p) {
      s.playerName[p] = names[p];
      s.playerType[p] = kHuman;
      s.cash[p] = 100;
    }
  }
  GameState& state() { return testing::Arranged(main); }
};

QString Text(QWidget& dialog, const char* name) { return testing::Find<QLabel>(dialog, name)->text(); }

QStringList Lines(QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

void Click(QWidget& dialog, const char* name) {
  QTest::mouseClick(testing::Find<SpeedButton>(dialog, name), Qt::LeftButton);
}

void ClickLine(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Counts under a row of notes (100, 50, 10, 5, 1) and which note pictures
// show: row "Mon" is the seller's cash, "Don" the price.
QString Notes(QWidget& dialog, const QString& row) {
  QString shown;
  for (int value : {100, 50, 10, 5, 1})
    shown += Text(dialog, qPrintable(QStringLiteral("lbl%1_%2").arg(row).arg(value))) + " ";
  for (int i = 1; i <= 5; ++i) {
    const bool note =
        testing::Find<QLabel>(dialog, qPrintable(QStringLiteral("img%1_0%2").arg(row).arg(i)))->isVisible();
    const bool empty =
        testing::Find<QLabel>(dialog, qPrintable(QStringLiteral("img%1_1%2").arg(row).arg(i)))->isVisible();
    shown += note == empty ? "?" : (note ? "N" : "_");
  }
  return shown;
}

}  // namespace

class SaleDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  // A human seller with a star, a bare land and square 2 with two bases opens
  // the dialog from the menu, sells square 2 to the bank at its proposed
  // price, then the star at a price typed into the field.
  void humanSellsToTheBank() {
    Table g(3);
    GameState& s = g.state();
    s.owner[2] = 1;
    s.buildings[2] = 2;
    s.owner[3] = 1;
    s.owner[32] = 1;
    s.owner[33] = 2;

    QStringList opened, afterSale;
    QString seller, bank, buyerCash, question, notesOpened, notesAfter, priceNotesOpened, priceNotesTyped;
    bool bankDown = false;
    int priceOpened = -1, priceOfSquare2 = -1, rowAfterSale = -1, priceAfterSale = -1;
    int32_t cashAfterFirstSale = 0;
    WhenModalOpens<SaleDialog>([&](SaleDialog* d) {
      auto* list = testing::Find<QListWidget>(*d, "lstOwner1");
      auto* price = testing::Find<QSpinBox>(*d, "P_SelMoney");
      opened = Lines(list);
      seller = Text(*d, "panName1");
      bankDown = testing::Find<SpeedButton>(*d, "btnBuy4")->downState();
      bank = Text(*d, "panBuyName");
      buyerCash = Text(*d, "panMoney2");
      priceOpened = price->value();
      notesOpened = Notes(*d, "Mon");
      priceNotesOpened = Notes(*d, "Don");

      ClickLine(list, 2);
      priceOfSquare2 = price->value();
      AnswerNextMessageBox(QMessageBox::Ok, &question);
      Click(*d, "btnYes");
      afterSale = Lines(list);
      rowAfterSale = list->currentRow();
      priceAfterSale = price->value();
      notesAfter = Notes(*d, "Mon");
      cashAfterFirstSale = s.cash[1];

      price->setValue(500);
      priceNotesTyped = Notes(*d, "Don");
      AnswerNextMessageBox(QMessageBox::Ok);
      Click(*d, "btnYes");
      Click(*d, "btnClose");
    });
    g.main.onSellDeedsMenu();

    QCOMPARE(opened, QStringList({"32|직녀성_________|_____|-->60만", "03|게자리_________|_____|-->24만",
                                  "02|수성___________|기지2|-->44만"}));
    QCOMPARE(seller, QString("[ 1 ]하늘"));
    QVERIFY(bankDown);
    QCOMPARE(bank, QString("우주 은행!!!"));
    QCOMPARE(buyerCash, QString());
    QCOMPARE(priceOpened, 60);
    QCOMPARE(notesOpened, QString("1 0 0 0 0 N____"));
    // The price notes show the price the dialog opens with, and a typed one.
    QCOMPARE(priceNotesOpened, QString("0 1 1 0 0 _NN__"));
    QCOMPARE(priceNotesTyped, QString("5 0 0 0 0 N____"));

    QCOMPARE(priceOfSquare2, 44);
    QCOMPARE(question, QString("     현재의   [권리증서]를   판매할까요???      "));
    QCOMPARE(cashAfterFirstSale, 144);
    QCOMPARE(afterSale, QStringList({"32|직녀성_________|_____|-->60만", "03|게자리_________|_____|-->24만"}));
    QCOMPARE(rowAfterSale, 0);
    QCOMPARE(priceAfterSale, 60);
    QCOMPARE(notesAfter, QString("1 0 4 0 4 N_N_N"));
    QCOMPARE(s.owner[2], 0);
    QCOMPARE(s.buildings[2], 0);

    QCOMPARE(s.cash[1], 644);
    QCOMPARE(s.owner[32], 0);
    QCOMPARE(s.owner[3], 1);
    QVERIFY(!g.sale.isVisible());
    QVERIFY(!testing::Find<GameTimer>(g.sale, "Timer1")->isEnabled());
  }

  // The heartbeat's opening for a computer on turn with no cash and no deeds:
  // the dialog's own timer declares it bankrupt and closes the dialog.
  void computerWithoutCashOrDeedsGoesBankrupt() {
    Table g(2);
    GameState& s = g.state();
    s.playerName[2] = "컴퓨터";
    s.playerType[2] = kComputer;
    s.cash[2] = 0;
    s.currentPlayer = 2;
    s.owner[5] = 1;

    bool forced = false;
    QTimer::singleShot(5000, &g.sale, [&] {
      if (!g.sale.isVisible()) return;
      forced = true;
      g.sale.reject();
    });
    TakeNow(g.main.RaiseCash(2));

    QVERIFY(!forced);
    QVERIFY(s.bankrupt[2]);
    QVERIFY(!s.bankrupt[1]);
    QCOMPARE(g.message.lblMessage->text(), QString("컴퓨터님은 파산(게임포기)했습니다."));
    QVERIFY(!testing::Find<GameTimer>(g.sale, "Timer1")->isEnabled());
  }

  // A person's sale offers the strong computer's hint, in words on the
  // dialog; it sells nothing. The strong computer raising cash sells to the
  // bank at its value, with no hint offered.
  void theHintAdvisesAPersonAndTheStrongComputerSellsToTheBank() {
    Table g(2);
    g.main.SetThinkingBudget({8, 30});
    GameState& s = g.state();
    s.position = {0, 1, 1, 1};
    s.bankrupt[3] = true;
    s.owner[2] = 1;
    s.owner[32] = 1;
    s.owner[3] = 2;
    s.owner[33] = 2;
    s.cash[1] = -10;

    QString hint;
    bool hintShown = false;
    bool stillOpen = false;
    WhenModalOpens<SaleDialog>([&](SaleDialog* d) {
      auto* button = testing::Find<QPushButton>(*d, "btnHint");
      if (button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
      auto* label = testing::Find<QLabel>(*d, "lblHint");
      hint = label->text();
      hintShown = label->isVisible() && label->accessibleName() == hint;
      QTest::qWait(50);
      stillOpen = d->isVisible();
      d->reject();
    });
    g.main.onSellDeedsClicked(1);
    QVERIFY(hintShown);
    QVERIFY(stillOpen);
    QVERIFY2(hint.startsWith("고수라면 ") && hint.contains("은행에 팝니다"), qPrintable(hint));
    QCOMPARE(s.owner[2], 1);
    QCOMPARE(s.owner[32], 1);
    QCOMPARE(s.cash[1], -10);

    s.playerType[2] = kComputer;
    s.playerLevel[2] = kStrongLevel;
    s.cash[2] = -10;
    s.currentPlayer = 2;
    bool hintOffered = true;
    WhenModalOpens<SaleDialog>(
        [&](SaleDialog* d) { hintOffered = testing::Find<QPushButton>(*d, "btnHint")->isVisible(); });
    TakeNow(g.main.RaiseCash(2));
    QVERIFY(!hintOffered);
    const int sold = s.owner[3] == 0 ? 3 : 33;
    QCOMPARE(s.owner[sold], 0);
    QCOMPARE(s.owner[sold == 3 ? 33 : 3], 2);
    QCOMPARE(s.cash[2], -10 + BankValue(s, sold));
  }

  // Two players: the third seat can be neither seller nor buyer, and the
  // seller can never be the buyer.
  void twoPlayersLeaveTheThirdSeatOut() {
    Table g(2);
    g.sale.PrepareSale(1);
    g.sale.open();
    auto enabled = [&](const char* name) { return testing::Find<SpeedButton>(g.sale, name)->isEnabled(); };
    QVERIFY(!enabled("btnPlayer3"));
    QVERIFY(!enabled("btnBuy3"));
    QVERIFY(!enabled("btnBuy1"));
    QVERIFY(enabled("btnBuy2"));

    Click(g.sale, "btnBuy2");
    QCOMPARE(Text(g.sale, "panBuyName"), QString("바다"));
    QCOMPARE(Text(g.sale, "panMoney2"), QString("현금 : 100 만원"));

    Click(g.sale, "btnPlayer2");
    QCOMPARE(Text(g.sale, "panName1"), QString("[ 2 ]바다"));
    QVERIFY(testing::Find<SpeedButton>(g.sale, "btnBuy4")->downState());
    QVERIFY(!testing::Find<SpeedButton>(g.sale, "btnBuy2")->downState());
    QCOMPARE(Text(g.sale, "panBuyName"), QString("우주 은행!!!"));
    QVERIFY(!enabled("btnPlayer3"));
    QVERIFY(!enabled("btnBuy3"));
    QVERIFY(!enabled("btnBuy2"));
    QVERIFY(enabled("btnBuy1"));
    Click(g.sale, "btnClose");
    QVERIFY(!g.sale.isVisible());
  }

  // The help button opens the sale topic over whatever page was up, and the
  // dialog goes away.
  void helpButtonOpensTheSaleTopic() {
    Table g(3);
    g.help.SelectTopic(kLandTopic);
    g.sale.PrepareSale(2);
    g.sale.open();
    Click(g.sale, "btnHelp");
    QVERIFY(!g.sale.isVisible());
    QVERIFY(g.help.isVisible());
    QVERIFY(g.help.btnHelp[8]->downState());
    QCOMPARE(g.help.topicPages->currentIndex(), 7);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::SaleDialogTest)
#include "SaleDialog_test.moc"
