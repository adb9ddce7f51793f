// The main window's menus, keys and controls: what each item, shortcut and
// button runs.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

#include "flow/view/GameKeeper.h"
#include "flow/view/HostedTable.h"
#include "flow/view/MainWindow.h"
#include "flow/view/ScreenSizeMenu.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "saves/SavedGame.h"
#include "ui/view/MainView.h"

namespace zelvanta {
namespace {

QAction* item(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

void separator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

}  // namespace

std::function<void()> MainWindow::GameAction(void (MainWindow::*handler)()) {
  return [this, handler] { RunGameAction([this, handler] { (this->*handler)(); }); };
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // Each menu and item has a mnemonic; the common ones a shortcut as well.
  BuildFileMenu(*bar);
  BuildGameMenu(*bar);
  BuildHelpMenu(*bar);
  AddKeys();
}

void MainWindow::BuildFileMenu(QMenuBar& bar) {
  const auto gameAction = [this](void (MainWindow::*handler)()) { return GameAction(handler); };
  QMenu* file = bar.addMenu("파일(&F)");
  file->setObjectName("N1");
  QAction* newGame = item(file, "N2", "게임시작!!!!(&N)");
  newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(newGame, &QAction::triggered, this, gameAction(&MainWindow::onNewGameMenu));
  // Goes on with the game kept at the last exit (GameKeeper).
  mnResume_ = item(file, "mnResume", "이어하기(&C)");
  mnResume_->setEnabled(false);
  separator(file, "N5");
  saveItem_ = item(file, "Save1", "게임 저장(&Save)");
  saveItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(saveItem_, &QAction::triggered, this, gameAction(&MainWindow::onSaveMenu));
  QAction* restore = item(file, "Restore1", "저장된 게임 불러오기(&Restore)");
  restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(restore, &QAction::triggered, this, gameAction(&MainWindow::onRestoreMenu));
  QMenu* network = file->addMenu("네트워크 게임(&W)");
  network->setObjectName("mnNetwork");
  mnHost_ = item(network, "mnHost", "게임 열기(&H)...");
  connect(mnHost_, &QAction::triggered, this, gameAction(&MainWindow::onHostMenu));
  mnJoin_ = item(network, "mnJoin", "게임 참가(&J)...");
  connect(mnJoin_, &QAction::triggered, this, gameAction(&MainWindow::onJoinMenu));
  // These two end what a turn may be waiting for (a seat's answer that does
  // not come), so they act at once rather than after the turn.
  mnHandOver_ = item(network, "mnHandOver", "빈 원격 자리를 컴퓨터에게(&C)");
  connect(mnHandOver_, &QAction::triggered, this, [this] {
    if (host_) host_->HandWaitingSeatsToComputer();
  });
  mnNetEnd_ = item(network, "mnNetEnd", "네트워크 게임 끝내기(&E)");
  connect(mnNetEnd_, &QAction::triggered, this, &MainWindow::onEndNetworkMenu);
  separator(file, "N6");
  QAction* exit = item(file, "N7", "끝내기(&X)");
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  // Leaving is never held back behind a wait.
  Pace::AnswerDuringWaits(exit);
}

void MainWindow::BuildGameMenu(QMenuBar& bar) {
  const auto gameAction = [this](void (MainWindow::*handler)()) { return GameAction(handler); };
  QMenu* game = bar.addMenu("게임(&G)");
  game->setObjectName("N8");
  sellDeeds_ = item(game, "N9", "권리증서 판매(&D)");
  connect(sellDeeds_, &QAction::triggered, this, gameAction(&MainWindow::onSellDeedsMenu));
  sellOwnDeeds_ = item(game, "mnSellOwn", "차례인 게임자의 권리증서 판매(&P)");
  sellOwnDeeds_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(sellOwnDeeds_, &QAction::triggered, this,
          [this] { RunGameAction([this] { onSellDeedsClicked(state().currentPlayer); }); });
  QAction* record = item(game, "mnRecord", "게임 기록(&R)");
  record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(record, &QAction::triggered, this, &MainWindow::onRecordMenu);
  separator(game, "N10");
  QMenu* speed = game->addMenu("움직임 속도(&V)");
  speed->setObjectName("N11");
  for (int level = 1; level <= 5; ++level) {
    const std::string name = "HSpeed" + std::to_string(level);
    const std::string caption = "속도 &" + std::to_string(level);
    speedItems_[level] = item(speed, name.c_str(), caption.c_str());
    speedItems_[level]->setCheckable(true);
    connect(speedItems_[level], &QAction::triggered, this, [this, level] { onSpeedMenu(level); });
  }
  QMenu* sound = game->addMenu("소리(&S)");
  sound->setObjectName("N13");
  mnSEnable_ = item(sound, "mnSEnable", "소리 나게...(&O)");
  mnSSoft_ = item(sound, "mnSSoft", "작은 소리로...(&L)");
  mnSDisable_ = item(sound, "mnSDisable", "소리안나게...(&F)");
  mnSEnable_->setCheckable(true);
  mnSSoft_->setCheckable(true);
  mnSDisable_->setCheckable(true);
  mnSEnable_->setChecked(true);
  connect(mnSEnable_, &QAction::triggered, this, [this] { SetSoundLevel(false); });
  connect(mnSSoft_, &QAction::triggered, this, [this] { SetSoundLevel(true); });
  connect(mnSDisable_, &QAction::triggered, this, [this] { SetSound(false); });
  AddScreenSizeMenu(*game, *this, settings_, [this](const std::function<void()>& ask) { WhileHeld(ask); });
  ShowNetworkItems();
}

void MainWindow::BuildHelpMenu(QMenuBar& bar) {
  QMenu* help = bar.addMenu("도움말(&H)");
  help->setObjectName("N3");
  // Split so that "??(" is not read as a trigraph.
  connect(item(help, "mnuHelp1",
               "Zelvanta 게임이란???"
               "(&Z)"),
          &QAction::triggered, this, [this] { onHelpMenu(kAimTopic); });
  separator(help, "N12");
  const char* const topics[] = {"토지 및 임대료",      "우주선/견우성/직녀성", "기지 및 호텔 짓기", "지구와 달 보너스",
                                "적십자회비/환경기금", "우주정거장/블랙홀",    "권리증서매매/파산"};
  for (int k = kLandTopic; k <= kSaleTopic; ++k) {
    const std::string name = "mnuHelp" + std::to_string(k);
    const std::string caption = std::string(topics[k - kLandTopic]) + "(&" + std::to_string(k - 1) + ")";
    const auto topic = static_cast<HelpTopic>(k);
    connect(item(help, name.c_str(), caption.c_str()), &QAction::triggered, this, [this, topic] { onHelpMenu(topic); });
  }
  connect(item(help, "mnuHelpKeys", "키보드(&K)"), &QAction::triggered, this, [this] { onHelpMenu(kKeysTopic); });
  separator(help, "N14");
  connect(item(help, "mnuAbout", "Zelvanta 정보"), &QAction::triggered, this, &MainWindow::onAboutMenu);
}

void MainWindow::AddKeys() {
  // F1 opens help as the board's help button does.
  auto* helpKey = new QAction(this);
  helpKey->setObjectName("helpKey");
  helpKey->setShortcut(QKeySequence(Qt::Key_F1));
  connect(helpKey, &QAction::triggered, this, &MainWindow::onHelpClicked);
  addAction(helpKey);

  // P presses the pause button of a game of computers, at once like a click,
  // from whichever window of the game's has the keyboard (the record, a
  // computer's dialog); a window that holds the game blocks it anyway.
  auto* pauseKey = new QAction(this);
  pauseKey->setObjectName("pauseKey");
  pauseKey->setShortcut(QKeySequence(Qt::Key_P));
  pauseKey->setShortcutContext(Qt::ApplicationShortcut);
  Pace::AnswerDuringWaits(pauseKey);
  connect(pauseKey, &QAction::triggered, this, [this] {
    auto* pause = findChild<SpeedButton*>("btnPause");
    if (pause && pause->isVisible()) pause->click();
  });
  addAction(pauseKey);
}

// Keys no control took: Space and Enter press the dice button (before and
// after a game, the start button), Escape puts the square's card away.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) view_->PressMainButton();
      return;
    case Qt::Key_Escape:
      view_->HideSquareCard();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void MainWindow::WireControls() {
  MainView& v = *view_;
  connect(&heartbeat_, &GameTimer::tick, this, &MainWindow::onHeartbeat);
  connect(&v, &MainView::bigStartClicked, this, &MainWindow::onBigStartClicked);
  connect(&v, &MainView::diceClicked, this, &MainWindow::onDiceClicked);
  connect(&v, &MainView::diceStopped, this, &MainWindow::onDiceStopped);
  connect(&v, &MainView::pauseClicked, this, &MainWindow::onPauseClicked);
  connect(&v, &MainView::helpClicked, this, &MainWindow::onHelpClicked);
  // A panel's deed button is a game action like the menu's.
  connect(&v, &MainView::sellClicked, this,
          [this](int player) { RunGameAction([this, player] { onSellDeedsClicked(player); }); });
  connect(&v, &MainView::orderClicked, this, &MainWindow::onOrderClicked);
}

// Saving and selling are offered while a game is being played, and only then.
void MainWindow::OfferSaving() {
  const bool playing = HasGameToSave(state());
  for (QAction* action : {saveItem_, sellDeeds_, sellOwnDeeds_}) action->setEnabled(playing);
  if (keeper_) keeper_->Refresh();
}
}  // namespace zelvanta
