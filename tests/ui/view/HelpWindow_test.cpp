/*
 * Drives the real help window over a bare main window and checks its layout, its texts, the
 * switching of topics and the sounds that go with it. Each test builds its own HelpScreen, acts
 * through button clicks or the Open calls, then reads the topic buttons, the page stack and the
 * recorded cues. Topics count from 1 and pages from 0, so topic 8 shows page 7.
 */
#include "ui/view/HelpWindow.h"

#include <QMainWindow>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "platform/view/Fonts.h"
#include "platform/view/SpeedButton.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

// Notes each cue with whether the help window was on screen when it played.
class CueWatch : public testing::RecordingEffects {
 public:
  // Null until the body of HelpScreen's constructor runs; a cue played while the window is still
  // being built would be noted as hidden.
  QWidget* help = nullptr;
  std::vector<std::string> cues;
  void PlayCue(Cue cue, CueStep step) override {
    // The base class must still get the call, because the tests also read its Cues and Contains
    // records.
    RecordingEffects::PlayCue(cue, step);
    cues.push_back(std::string(CueWord(cue)) + (help && help->isVisible() ? " shown" : " hidden"));
  }
};

struct HelpScreen {
  HelpScreen() : help(&main, effects, "") {
    effects.help = &help;
    main.resize(1024, 730);
    main.move(100, 50);
    main.show();
  }
  int Page() const { return help.topicPages->currentIndex(); }
  int DownTopic() const {
    int down = 0;
    for (int k = 1; k <= kHelpTopics; ++k) {
      // Appends each pressed button as a digit, so 3 and 8 down together would give 38. Comparing
      // with a single digit therefore also proves that no other button is down.
      if (help.btnHelp[k]->downState()) down = down * 10 + k;
    }
    return down;
  }
  QTextEdit* Memo(int page) const { return help.topicPages->widget(page)->findChild<QTextEdit*>(); }

  // The help window is handed the main window and the effects, so both are declared before it:
  // they exist when it is built and outlive it when members are destroyed in reverse order.
  QMainWindow main;
  CueWatch effects;
  HelpWindow help;
};

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void startsHiddenOnTheFirstTopicAndShowsEveryRuleText() {
    HelpScreen screen;
    HelpWindow& help = screen.help;
    QCOMPARE(help.objectName(), QString("frmHelp"));
    QCOMPARE(help.windowTitle(), QString("Zelvanta게임 도움말!!!"));
    QCOMPARE(help.size(), QSize(827, 459));
    QCOMPARE(help.minimumSize(), help.maximumSize());
    QVERIFY(!help.isVisible());
    QCOMPARE(screen.DownTopic(), 1);
    QCOMPARE(screen.Page(), 0);

    const QStringList captions = {"게임의 목적",       "토지 및 임대료",    "우주선/견우/직녀성",
                                  "기지/호텔 짓기",    "지구와 달",         "적십자/환경기금",
                                  "우주정거장/블랙홀", "권리증서매매/파산", "현금 및 파산"};
    for (int k = 1; k <= kHelpTopics; ++k) {
      QCOMPARE(help.btnHelp[k]->text(), captions[k - 1]);
      QCOMPARE(help.btnHelp[k]->geometry(), QRect(4, 36 + 30 * (k - 1), 176, 28));
      // The window has not been shown yet, so isVisible would be false for every button; isHidden
      // tells which one was hidden on purpose.
      QCOMPARE(help.btnHelp[k]->isHidden(), k == 9);
    }

    // Ten pages of topics, then the page of keys; each page's text is there
    // once the page is seen.
    QCOMPARE(help.topicPages->count(), 11);
    // One entry for each page with a text box. Pages 8 and 9 have none, and the continue below
    // keeps them from reading past this array or through a null memo.
    const int lineCounts[] = {7, 10, 6, 9, 6, 2, 6, 8};
    help.show();
    for (int page = 0; page < 10; ++page) {
      QCOMPARE(help.topicPages->widget(page)->objectName(), QStringLiteral("Help%1").arg(page + 1));
      if (page < kHelpTextPages) help.SelectTopic(static_cast<HelpTopic>(page + 1));
      QTextEdit* memo = screen.Memo(page);
      QCOMPARE(memo != nullptr, page < 8);
      if (!memo) continue;
      QCOMPARE(memo->document()->blockCount(), lineCounts[page]);
      QCOMPARE(memo->width(), 617);
      QCOMPARE(memo->font().pixelSize(), 16);
      QCOMPARE(memo->isReadOnly(), page == 0);
    }
    // Lines keep their blanks exactly, down to a line of one space.
    auto line = [&](int page, int n) { return screen.Memo(page)->document()->findBlockByNumber(n).text(); };
    QCOMPARE(line(0, 0), QString("* 우리게게 잘 알려진 태양계의 행성과 별자리를 중심으로 만들어진 이 게임은 행"));
    QCOMPARE(line(0, 3), QString());
    QCOMPARE(line(0, 6), QString(" "));
    QCOMPARE(line(1, 4), QString("았다면 토지가격을 은행에 지불하고 살 수 있습니다.  "));
    QCOMPARE(line(6, 4), QString("온 더블 숫자만큼 게임말을 진행해야 합니다. 단, 더블이 나왔어도 한번 더 주 사"));
    QCOMPARE(line(7, 7), QString("즉, 파산자는 게임에서 지게 됩니다."));
  }

  void topicButtonsPlayTheirCueAndTurnThePage() {
    HelpScreen screen;
    screen.help.show();
    QTest::mouseClick(screen.help.btnHelp[3], Qt::LeftButton);
    QCOMPARE(screen.Page(), 2);
    QCOMPARE(screen.DownTopic(), 3);
    // The button already down plays again and keeps its page.
    QTest::mouseClick(screen.help.btnHelp[3], Qt::LeftButton);
    QCOMPARE(screen.Page(), 2);
    QCOMPARE(screen.DownTopic(), 3);
    QCOMPARE(screen.effects.Cues(), (std::vector<std::string>{"띵", "띵"}));
    QVERIFY(screen.effects.Contains("wave:띵:0"));

    // This button closes the window and plays a cue of its own, the third after the two topic
    // clicks.
    QTest::mouseClick(screen.help.RxSpeedButton16, Qt::LeftButton);
    QVERIFY(!screen.help.isVisible());
    QCOMPARE(screen.effects.Cues().size(), size_t{3});
  }

  void openersSelectTheirTopicSilentlyAndCueInTheirOrder() {
    HelpScreen screen;
    HelpWindow& help = screen.help;

    help.OpenFromBoard();
    QVERIFY(help.isVisible());
    QCOMPARE(screen.Page(), 0);
    help.hide();

    help.OpenFromMenu(kSaleTopic);
    QCOMPARE(screen.DownTopic(), 8);
    QCOMPARE(screen.Page(), 7);
    help.hide();
    // Opening from the board keeps the topic chosen last, here the one picked from the menu.
    help.OpenFromBoard();
    QCOMPARE(screen.Page(), 7);

    // A dialog's help button switches the open window to its topic.
    help.OpenFromDialog(kEarthAndMoonTopic);
    QCOMPARE(screen.DownTopic(), 5);
    QCOMPARE(screen.Page(), 4);
    help.OpenTopic(kBuildingTopic);
    QCOMPARE(screen.DownTopic(), 4);
    QCOMPARE(screen.Page(), 3);

    // Five openings leave five entries, so choosing a topic this way adds no button sound. The
    // first three read hidden because the cue comes before the window appears; for the last two it
    // was already open.
    QCOMPARE(screen.effects.cues,
             (std::vector<std::string>{"도움말을보세요 hidden", "도움말을보세요 hidden", "도움말을보세요 hidden",
                                       "도움말을보세요 shown", "도움말을보세요 shown"}));
  }

  void showingCentresItOverTheMainWindow() {
    HelpScreen screen;
    screen.help.OpenFromBoard();
    // Outer frames: (1024 - 827) / 2 = 98.5 and (730 - 459) / 2 = 135.5 (both
    // windows carry the same frame); exact halves go to the even neighbour.
    QCOMPARE(screen.help.frameGeometry().topLeft(), QPoint(100 + 98, 50 + 136));
    screen.help.hide();
    // The centred left edge would be near -300, so it is held at 0, while the top still follows
    // the main window. The main window itself must stay where it was put.
    screen.main.move(-400, 20);
    screen.help.OpenFromBoard();
    QCOMPARE(screen.help.frameGeometry().topLeft(), QPoint(0, 20 + 136));
    QCOMPARE(screen.main.frameGeometry().topLeft(), QPoint(-400, 20));
  }
};

}  // namespace zelvanta

// Provides main with a QApplication and runs the private slots. As the Q_OBJECT class lives in
// this source file, its moc file has to be included after it.
QTEST_MAIN(zelvanta::HelpWindowTest)
#include "HelpWindow_test.moc"
