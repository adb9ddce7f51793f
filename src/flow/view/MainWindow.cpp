#include "flow/view/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <utility>

#include "flow/Heartbeat.h"
#include "flow/HintTexts.h"
#include "flow/NewGame.h"
#include "flow/TurnCycle.h"
#include "flow/TurnOrder.h"
#include "flow/view/ComputerNews.h"
#include "flow/view/EscapeQuestion.h"
#include "flow/view/GameKeeper.h"
#include "flow/view/GameRecordWindow.h"
#include "flow/view/HostedTable.h"
#include "flow/view/JoinedTable.h"
#include "flow/view/NewGameDialog.h"
#include "flow/view/ScreenSizeMenu.h"
#include "flow/view/TablePresenter.h"
#include "flow/view/Thinking.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "landing/view/CardPicker.h"
#include "landing/view/LandingDialog.h"
#include "model/Board.h"
#include "model/Money.h"
#include "net/view/NetworkDialogs.h"
#include "platform/CuePlayer.h"
#include "platform/FileAccess.h"
#include "platform/Ini.h"
#include "platform/Pictures.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SoundNotices.h"
#include "platform/view/SpeedButton.h"
#include "platform/view/WindowPlacement.h"
#include "saves/ConfigBackup.h"
#include "saves/SavedGame.h"
#include "saves/view/SaveDialog.h"
#include "trade/view/SaleDialog.h"
#include "ui/Centring.h"
#include "ui/view/AboutBox.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/MainView.h"
#include "ui/view/NoticeWindow.h"

namespace zelvanta {
namespace {

constexpr int kSpeedDelays[] = {0, 100, 200, 300, 500, 800};
constexpr int kHeartbeatMs = 500;
constexpr int kPendingActionPollMs = 50;

QAction* item(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

void separator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

}  // namespace

MainWindow::MainWindow(const std::string& appDir, Random random, const std::string& configFile)
    : random_(std::move(random)), cues_(std::make_unique<CuePlayer>()), heartbeat_(kHeartbeatMs, this) {
  settings_.appDir = appDir;
  settings_.configFile = configFile;
  setObjectName("frmMainform");
  setWindowTitle("Zelvanta게임!!!");
  cues_->WhenLibraryMissing([this] { TellSoundLibraryMissing(this, settings_.appDir); });
  view_ = std::make_unique<MainView>(*this, state(), settings_, random_);
  presenter_ =
      std::make_unique<TablePresenter>(*this, *view_, *cues_, settings_, state(), static_cast<PresenterOwner&>(*this));
  ShowThrough(*presenter_);
  BuildMenu();
  OfferSaving();
  // 1024 x 730 with its frame: the board and panels (1016 x 662), the status
  // line and the menu fill the inside exactly.
  setFixedSize(1016, menuBar()->sizeHint().height() + 683);
  WireControls();
  news_ = std::make_unique<ComputerNews>(centralWidget());
  record_.KeepChances(kChanceBudget);
  KeepRecordIn(&record_);
  record_.SetListener([this](const GameEvent& e) { OnRecorded(e); });
  if (!settings_.appDir.empty() && settings_.appDir.back() != '/') settings_.appDir += '/';
  if (settings_.configFile.empty()) settings_.configFile = settings_.appDir + "Config.INI";
  keeper_ = std::make_unique<GameKeeper>(*this, mnResume_);
  SetStatus("Zelvanta 게임을 시작합니다. 아래의 버튼을 눌러 시작하세요!!!");
  pendingActionPoll_.setInterval(kPendingActionPollMs);
  connect(&pendingActionPoll_, &QTimer::timeout, this, &MainWindow::RunPendingAction);
}

MainWindow::~MainWindow() = default;

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    onFirstShow();
  }
}

void MainWindow::onFirstShow() {
  PutWhereItWas(*this, settings_.configFile);
  view_->ClearBoardMarks();
  RemoveLeftoverTemporaryFiles(settings_.configFile);
  SetSpeed(IniReadInteger(settings_.configFile, "Main", "Speed", 3));
  softSound_ = IniReadBool(settings_.configFile, "Main", "SoftSound", false);
  cues_->SetSoft(softSound_);
  SetSound(IniReadBool(settings_.configFile, "Main", "Sound", true));
  view_->FocusMainButton();
  keeper_->Refresh();
  // Asked once the window is up, over it.
  if (mnResume_->isEnabled()) {
    QTimer::singleShot(0, keeper_.get(), [this] {
      if (!joined_ && offerResumeAtStart_) keeper_->OfferAtStart();
    });
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Leaving is refused in the middle of a wait like any other action.
  if (leaving_ || (!Pace::IsWaiting() && ConfirmExit())) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool MainWindow::ConfirmExit() {
  HoldGame();
  const bool confirmed = Confirm("      Zelvanta게임을 종료할까요???        ", "프로그램 종료");
  if (!confirmed) {
    ReleaseGame();
    return false;
  }
  // From here on no roll resolves: rolling dice stop without a result, and
  // whatever a roll under way still asks of the window is answered at once
  // with nothing shown.
  leaving_ = true;
  heartbeat_.setEnabled(false);
  view_->StopDice();
  if (host_) host_->Close("호스트가 게임을 끝냈습니다.");
  if (joined_) joined_->Leave();
  const auto farewell = [this](Cue cue) {
    if (cues_->Play(settings_.appDir, settings_.soundOn, cue, CueStep::kOpenAndPlay)) SetSound(false);
    Pace::Wait(1000);
  };
  farewell(Cue::kGoodbye);
  farewell(Cue::kSeeYouNextTime);
  cues_->Close();
  SaveSettings(true);
  CloseGameDialogs();
  ReleaseGame();
  return true;
}

void MainWindow::LeaveAtOnce() {
  if (leaving_) return;
  leaving_ = true;
  heartbeat_.setEnabled(false);
  view_->StopDice();
  if (host_) host_->Close("호스트가 게임을 끝냈습니다.");
  if (joined_) joined_->Leave();
  cues_->Close();
  SaveSettings(false);
  CloseGameDialogs();
  close();
  // Ends every wait and dialog under way as well.
  QCoreApplication::exit(0);
}

// A failure is told in a box, or, where nobody waits for one, on the terminal.
void MainWindow::SaveSettings(bool tellInBox) {
  int level = 5;
  for (int i = 1; i <= 4; ++i) {
    if (speedItems_[i]->isChecked()) {
      level = i;
      break;
    }
  }
  try {
    WriteSettings(settings_.configFile, level, settings_.soundOn);
    IniWriteBool(settings_.configFile, "Main", "SoftSound", softSound_);
    KeepWhereItIs(*this, settings_.configFile);
    // The game of another computer is that computer's to keep.
    if (!joined_) keeper_->AtExit(busy_);
  } catch (const IniWriteError& error) {
    const std::string text = IniWriteFailureText("설정을 저장하지 못했습니다.", error);
    if (tellInBox) {
      AskInBox(this, settings_.appDir, windowTitle(), QtText(text), MessageSign::kWarning);
    } else {
      std::fprintf(stderr, "zelvanta: %s\n", text.c_str());
    }
  }
}

void MainWindow::RunGameAction(std::function<void()> action) {
  if (leaving_) return;
  if (busy_ || Pace::IsWaiting()) {
    // One action waits for the turn to end; a second press adds nothing.
    if (!pendingAction_) {
      pendingAction_ = std::move(action);
      pendingActionPoll_.start();
      view_->Say("차례가 끝나면 실행합니다.");
    }
    return;
  }
  if (QApplication::activeModalWidget()) {
    view_->Say("열려 있는 창을 먼저 닫아 주세요.");
    return;
  }
  action();
}

void MainWindow::RunPendingAction() {
  if (!pendingAction_) {
    pendingActionPoll_.stop();
    return;
  }
  if (leaving_) {
    pendingAction_ = nullptr;
    pendingActionPoll_.stop();
    return;
  }
  if (busy_ || Pace::IsWaiting() || QApplication::activeModalWidget()) return;
  pendingActionPoll_.stop();
  std::exchange(pendingAction_, nullptr)();
}

void MainWindow::HoldGame() {
  if (holds_++ == 0) {
    heartbeatBeforeHold_ = heartbeat_.isEnabled();
    gamesBegunAtHold_ = gamesBegun_;
    heartbeat_.setEnabled(false);
  }
}

void MainWindow::ReleaseGame() {
  if (--holds_ > 0) return;
  if (leaving_) return;
  // A game begun while held runs at once; otherwise the game goes on as it was.
  if (!busy_) heartbeat_.setEnabled(heartbeatBeforeHold_ || gamesBegun_ != gamesBegunAtHold_);
  if (std::exchange(rollStoppedWhileHeld_, false)) QTimer::singleShot(0, this, &MainWindow::ResolveStoppedRoll);
}

// A dialog that a roll had open when the exit was confirmed goes with the
// main window, so the program ends.
void MainWindow::CloseGameDialogs() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialog->isModal() && dialog->isVisible()) dialog->hide();
  }
}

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
  mnHandOver_ = item(network, "mnHandOver", "빈 원격 자리를 컴퓨터에게(&C)");
  connect(mnHandOver_, &QAction::triggered, this, [this] {
    RunGameAction([this] {
      if (host_) host_->HandWaitingSeatsToComputer();
    });
  });
  mnNetEnd_ = item(network, "mnNetEnd", "네트워크 게임 끝내기(&E)");
  connect(mnNetEnd_, &QAction::triggered, this, gameAction(&MainWindow::onEndNetworkMenu));
  separator(file, "N6");
  QAction* exit = item(file, "N7", "끝내기(&X)");
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);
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
  AddScreenSizeMenu(*game, *this, settings_);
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

  // P presses the pause button of a game of computers, at once like a click.
  auto* pauseKey = new QAction(this);
  pauseKey->setObjectName("pauseKey");
  pauseKey->setShortcut(QKeySequence(Qt::Key_P));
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

void MainWindow::AttachDialogs(NewGameDialog* start, LandingDialog* move, CardPicker* moon, SaleDialog* sale,
                               HelpWindow* help, SaveDialog* save, NoticeWindow* message) {
  frmStart_ = start;
  frmMove_ = move;
  frmMoon_ = moon;
  frmSale_ = sale;
  frmHelp_ = help;
  frmSave_ = save;
  frmMessage_ = message;
  presenter_->ShowNoticesIn(message);
  // A test may attach only the dialogs it needs.
  if (frmStart_) connect(frmStart_, &NewGameDialog::gameSetUp, this, &MainWindow::StartNewGame);
  if (frmSave_) connect(frmSave_, &SaveDialog::gameRestored, this, &MainWindow::ShowRestoredGame);
}

void MainWindow::SetSpeed(int level) {
  for (int i = 1; i <= 5; ++i) speedItems_[i]->setChecked(i == level);
  settings_.stepDelay = level >= 1 && level <= 5 ? kSpeedDelays[level] : 800;
}

void MainWindow::SetSound(bool on) {
  settings_.soundOn = on;
  mnSEnable_->setChecked(on && !softSound_);
  mnSSoft_->setChecked(on && softSound_);
  mnSDisable_->setChecked(!on);
}

void MainWindow::SetSoundLevel(bool soft) {
  softSound_ = soft;
  cues_->SetSoft(soft);
  SetSound(true);
}

// GameDisplay ----------------------------------------------------------------

void MainWindow::Echo(net::Shown what, int a, int b, int c, const std::string& text, const std::string& caption) {
  if (!host_) return;
  net::Display display;
  display.what = what;
  display.a = a;
  display.b = b;
  display.c = c;
  display.text = text;
  display.caption = caption;
  host_->Show(display);
}

bool MainWindow::Leaving() const { return leaving_; }

void MainWindow::SoundWentOff() { SetSound(false); }

void MainWindow::OpenRecordChart() { OpenRecord(GameRecordWindow::kChartTab); }

void MainWindow::PlayCue(Cue cue, CueStep step) { ForwardedDisplay::PlayCue(cue, step); }
void MainWindow::Warn(const std::string& text) { ForwardedDisplay::Warn(text); }
void MainWindow::ShowNoticeFor(const std::string& text, const std::string& caption, int ms, bool goodNews) {
  presenter_->ShowNoticeFor(text, caption, ms, goodNews);
}

// The window's own part of a roll's end and a game's end: keeping the game
// and the turn log, and the items that save or sell.
void MainWindow::ShowDiceReady() {
  ForwardedDisplay::ShowDiceReady();
  if (!joined_) keeper_->AfterRoll();
  LogTurn();
}

void MainWindow::ShowGameOver() {
  ForwardedDisplay::ShowGameOver();
  if (!joined_) keeper_->GameEnded();
  OfferSaving();
}

void MainWindow::OnRecorded(const GameEvent& e) {
  if (host_) host_->Recorded(e);
  if (frmRecord_ && frmRecord_->isVisible()) frmRecord_->Follow();
  news_->Tell(state(), record_, e);
}

// GameRequests ---------------------------------------------------------------

bool MainWindow::Confirm(const std::string& text, const std::string& caption) {
  if (leaving_) return false;
  QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
  return AskInBox(parent, settings_.appDir, QtText(caption), QtText(text), MessageSign::kQuestion,
                  QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool MainWindow::IsComputerSeat(int p) const { return IsPlayer(p) && state().playerType[p] == kComputer; }

// A person answers in the dialogs; the computer's answer is known before the
// dialog shows and is shown at the dialogs' pace. The strong computer thinks
// on a copy of the game, off the window's thread.
std::optional<net::Answer> MainWindow::AskElsewhere(int p, const net::Question& question) {
  if (!host_ || !host_->AnswersElsewhere(p)) return std::nullopt;
  return host_->Ask(p, question);
}

void MainWindow::AnswerLanding(LandingSheet& sheet) {
  if (leaving_) return;
  std::optional<bool> computerAnswer;
  net::Question question;
  question.kind = net::QuestionKind::kLanding;
  question.sheet = sheet;
  // A seat played elsewhere answers there; its answer is shown here at the
  // computer's pace. A seat lost meanwhile is the computer's.
  if (const auto answer = AskElsewhere(sheet.player, question)) {
    computerAnswer = !sheet.HasOffer() || answer->yes;
  } else if (IsComputerSeat(sheet.player) && sheet.HasOffer()) {
    const Offer offer = OfferOf(sheet);
    if (IsStrongComputer(state(), sheet.player)) {
      computerAnswer =
          ThinkAside([seat = strong_, s = state(), offer]() mutable { return seat.AcceptsOffer(s, offer); });
    } else {
      computerAnswer = computer_.AcceptsOffer(state(), offer);
    }
  } else if (IsComputerSeat(sheet.player)) {
    computerAnswer = true;
  }
  LandingSession session = game_.Landing(*this, sheet, computerAnswer);
  frmMove_->ShowLanding(session);
}

bool MainWindow::UseEscapeTicket(int p) {
  net::Question question;
  question.kind = net::QuestionKind::kEscape;
  if (const auto answer = AskElsewhere(p, question)) return answer->yes;
  if (IsComputerSeat(p) && IsStrongComputer(state(), p)) {
    return ThinkAside([seat = strong_, s = state(), p]() mutable { return seat.UsesEscapeTicket(s, p); });
  }
  if (IsComputerSeat(p)) return computer_.UsesEscapeTicket(state(), p);
  if (leaving_) return false;
  return AskAboutEscape(p);
}

bool MainWindow::AskAboutEscape(int p) {
  EscapeQuestion question(this, [this, p] {
    const Judgement j = ThinkAside([seat = strong_, s = state(), p] { return seat.JudgeEscape(s, p); });
    return EscapeHintText(j);
  });
  return question.Ask();
}

bool MainWindow::AskAboutPurchase(int buyer, int seller, int square, int32_t price) {
  const std::string& deed = Catalogue().squareName[IsSquare(square) ? square : 0];
  const std::string text = state().playerName[IsPlayer(buyer) ? buyer : 0] + "님!!!  " +
                           state().playerName[IsPlayer(seller) ? seller : 0] + "님이 [" + deed + "] 권리증서를 " +
                           Grouped(price) + "만원에 팔려고 합니다.\n사면 은행 가격 " +
                           Grouped(IsSquare(square) ? Catalogue().price[square] : 0) + "만원을 내게 됩니다. 살까요???";
  return Confirm(text, "권리증서 구입");
}

// Across computers nobody watches a sale: the buyer's seat decides, the rules'
// computer by its rule, a person here in a box, a person elsewhere there.
bool MainWindow::BuyerAccepts(int buyer, int seller, int square, int32_t price) {
  if (leaving_ || !IsPlayer(buyer)) return false;
  net::Question question;
  question.kind = net::QuestionKind::kBuyOffer;
  question.seller = seller;
  question.square = square;
  question.price = price;
  if (const auto answer = AskElsewhere(buyer, question)) return answer->yes;
  if (IsComputerSeat(buyer) || state().elsewhere[buyer]) return ComputerBuysDeed(state(), buyer, square, price);
  return AskAboutPurchase(buyer, seller, square, price);
}

std::string MainWindow::HintForOffer(const Offer& offer) {
  return OfferHintText(ThinkAside([seat = strong_, s = state(), offer] { return seat.JudgeOffer(s, offer); }));
}

std::string MainWindow::HintForSale(int seller) {
  return SaleHintText(ThinkAside([seat = strong_, s = state(), seller] { return seat.JudgeSale(s, seller); }));
}

// Leaving: no card (the rules take "no card" as a card worth nothing).
int MainWindow::PickCard(Deck deck) {
  if (leaving_) return 0;
  const int p = state().currentPlayer;
  // A pick elsewhere is a pick: the card is drawn here, as for a person here.
  if (host_ && host_->AnswersElsewhere(p)) {
    if (const std::optional<int> card = host_->AskForCard(p, deck)) return frmMoon_->PickCard(deck, *card);
  }
  return frmMoon_->PickCard(deck, IsComputerSeat(p) ? computer_.PicksCard(state(), deck, random_) : 0);
}

void MainWindow::RaiseCash(int seller) {
  if (leaving_) return;
  // Menu actions wait while a computer sells, as during a roll.
  const bool wasBusy = std::exchange(busy_, true);
  const SaleAnswer answer =
      IsStrongComputer(state(), seller)
          ? ThinkAside([seat = strong_, s = state(), seller]() mutable { return seat.RaisesCash(s, seller); })
          : computer_.RaisesCash(state(), seller);
  frmSale_->AskSeat(seller, answer);
  RunBesideTheGame(*frmSale_);
  busy_ = wasBusy;
}

void MainWindow::StartRoll() { onDiceClicked(); }

void MainWindow::SetHeartbeat(bool on) {
  // A game hosted elsewhere has its heartbeat there.
  if (joined_) return;
  // While a person's window holds the game the choice takes effect at its close.
  if (holds_ > 0) {
    heartbeatBeforeHold_ = on;
    return;
  }
  heartbeat_.setEnabled(on && !leaving_);
}

bool MainWindow::IsPaused() { return view_->IsPaused(); }

// DialogHost -----------------------------------------------------------------

QPoint MainWindow::CentredOnMain(const QSize& frame) const {
  const QRect main = frameGeometry();
  return {CentreLeft(main.x(), main.width(), frame.width()), CentreTop(main.y(), main.height(), frame.height())};
}

QPoint MainWindow::MainTopLeft() const { return pos(); }

void MainWindow::LandingClosed() { SetHeartbeat(true); }

void MainWindow::OpenHelp(HelpTopic topic) { frmHelp_->OpenFromDialog(topic); }

void MainWindow::OpenHelpOver(HelpTopic topic) { frmHelp_->OpenOverDialog(topic); }

// Handlers -------------------------------------------------------------------

void MainWindow::StartNewGame(const NewGameSetup& setup) {
  PlayCue(Cue::kFanfare);
  game_.Begin(setup);
  BeginGame(false);
}

void MainWindow::ShowRestoredGame(const GameState& restored) {
  game_.Restore(restored);
  BeginGame(true);
}

void MainWindow::ShowJoinedGame() { BeginGame(true); }

// The host's game is played where it is hosted: a joined window only shows it.
void MainWindow::BeginGame(bool restored) {
  ++gamesBegun_;
  BeginRecord(restored);
  view_->ShowGameInProgress();
  view_->FocusMainButton();
  OfferSaving();
  if (joined_) return;
  SetStatus(DicePrompt(state()));
  if (host_) host_->GameBegun();
  heartbeat_.setEnabled(true);
}

bool MainWindow::RefusedWhileJoined() {
  if (!joined_) return false;
  view_->Say("다른 컴퓨터의 게임에 참가하는 동안에는 할 수 없습니다.");
  return true;
}

void MainWindow::onNewGameMenu() {
  if (RefusedWhileJoined()) return;
  HoldGame();
  // A game under way is not thrown away unasked, as at the exit.
  if (HasGameToSave(state()) && !Confirm("   진행 중인 게임을 끝내고 새 게임을 시작할까요???   ", "게임시작")) {
    ReleaseGame();
    return;
  }
  frmStart_->OfferSeatsElsewhere(host_ != nullptr);
  frmStart_->exec();
  view_->EnableControls();
  ReleaseGame();
}

void MainWindow::onBigStartClicked() {
  PlayCue(Cue::kEnterNames);
  onNewGameMenu();
}

void MainWindow::onDiceClicked() {
  if (leaving_ || busy_ || holds_ > 0) return;
  if (joined_) {
    joined_->Roll();
    return;
  }
  // A seat played elsewhere rolls there.
  if (host_ && host_->PlayedElsewhere(state().currentPlayer) && !rollFromElsewhere_) {
    view_->Say(QtText(state().playerName[state().currentPlayer] + "님은 다른 컴퓨터에서 주사위를 던집니다."));
    return;
  }
  view_->HideSquareCard();
  heartbeat_.setEnabled(false);
  if (!game_.MayRoll(*this)) return;
  busy_ = true;
  Echo(net::Shown::kDiceStart, state().currentPlayer, 0, 0, {}, {});
  view_->StartDice(state().currentPlayer);
}

void MainWindow::RollFromElsewhere() {
  rollFromElsewhere_ = true;
  onDiceClicked();
  rollFromElsewhere_ = false;
}

// A seat's own sale, decided at another computer, carried out at the
// dialog's pace as a computer's answer is.
void MainWindow::SellFromElsewhere(int seller, const SaleAnswer& answer) {
  const bool wasBusy = std::exchange(busy_, true);
  const bool beating = heartbeat_.isEnabled();
  heartbeat_.setEnabled(false);
  frmSale_->AskSeat(seller, answer);
  RunBesideTheGame(*frmSale_);
  heartbeat_.setEnabled(beating && !leaving_);
  busy_ = wasBusy;
  if (host_) host_->TurnSettled();
}

void MainWindow::GiveUpFromElsewhere(int seller) {
  ShowNotice(state().playerName[seller] + "님은 파산(게임포기)했습니다.", "파산신청", 4);
  game_.Sale(*this).GiveUp(seller);
  ShowRanking();
  if (host_) host_->TurnSettled();
  // The heartbeat passes the seat over and names the winner.
  if (!busy_ && holds_ == 0) heartbeat_.setEnabled(true);
}

void MainWindow::SendSale(int, const SaleAnswer& answer) {
  if (joined_) joined_->SendSale(answer);
}

void MainWindow::onDiceStopped() {
  if (leaving_) return;
  if (holds_ > 0) {
    rollStoppedWhileHeld_ = true;
    return;
  }
  ResolveStoppedRoll();
}

void MainWindow::ResolveStoppedRoll() {
  if (leaving_ || !busy_) return;
  // ResolveRoll stops the heartbeat itself before anything else.
  const auto [die1, die2] = view_->DiceFaces();
  game_.Roll(*this, random_, landingSheet_, die1, die2);
  busy_ = false;
  if (host_) host_->TurnSettled();
  if (pendingAction_) QTimer::singleShot(0, this, &MainWindow::RunPendingAction);
}

void MainWindow::onHeartbeat() {
  if (leaving_) return;
  if (blinkStep_ < 1 || blinkStep_ > 9) blinkStep_ = 0;
  ++blinkStep_;
  view_->Blink(0, 0);
  if (state().gameOver) return;
  // A menu action that waited for the turn comes before the next one.
  if (pendingAction_) {
    RunPendingAction();
    return;
  }
  game_.AnnounceWinnerIfWon(*this);
  view_->Blink(state().currentPlayer, blinkStep_);
  game_.PlayComputerTurn(*this);
}

void MainWindow::onPauseClicked() { view_->ShowPauseState(); }

// An order button pressed by hand makes its player the one to move, and the
// status line asks that player for the roll; during a turn the button goes
// back to the player whose turn it is.
void MainWindow::onOrderClicked() {
  if (busy_ || Pace::IsWaiting() || joined_) {
    view_->ShowPlayerToMove(state().currentPlayer);
    return;
  }
  game_.MakeCurrent(view_->PlayerToMove());
  if (state().playerCount >= 2 && !state().gameOver) SetStatus(DicePrompt(state()));
}

void MainWindow::onHelpClicked() { frmHelp_->OpenFromBoard(); }

void MainWindow::onHelpMenu(HelpTopic topic) { frmHelp_->OpenFromMenu(topic); }

void MainWindow::onSpeedMenu(int level) { SetSpeed(level); }

void MainWindow::onSellDeedsClicked(int player) {
  // No sale, and so no bankruptcy and no winner, without a game.
  if (state().playerCount < 2) return;
  HoldGame();
  frmSale_->PrepareSale(player);
  frmSale_->exec();
  // The player to move gave up (a refused roll may have stopped the
  // heartbeat): the heartbeat hands the turn on and the game goes on.
  if (!state().gameOver && state().bankrupt[state().currentPlayer] && !busy_) heartbeatBeforeHold_ = true;
  ReleaseGame();
}

void MainWindow::onSellDeedsMenu() { onSellDeedsClicked(1); }

void MainWindow::onSaveMenu() {
  if (RefusedWhileJoined()) return;
  HoldGame();
  frmSave_->Open(SaveDialog::Mode::kSave);
  ReleaseGame();
}

void MainWindow::onRestoreMenu() {
  if (RefusedWhileJoined()) return;
  HoldGame();
  frmSave_->Open(SaveDialog::Mode::kRestore);
  ReleaseGame();
}

void MainWindow::onRecordMenu() { OpenRecord(GameRecordWindow::kLinesTab); }

void MainWindow::OpenRecord(int tab) {
  // Made on first use: most games never open it, and the start stays quick.
  if (!frmRecord_) frmRecord_ = std::make_unique<GameRecordWindow>(dialogContext(), record_);
  frmRecord_->Open(static_cast<GameRecordWindow::Tab>(tab));
}

void MainWindow::BeginRecord(bool restored) {
  record_.Begin(state(), restored);
  if (frmRecord_) frmRecord_->Restart();
}

void MainWindow::onAboutMenu() {
  // The computers wait while the box is open, as they do for any question.
  HoldGame();
  ShowAboutBox(this);
  ReleaseGame();
}

// Play across computers ---------------------------------------------------------

bool MainWindow::StartHosting(const QString& address, quint16 port, const QString& code, QString* reason) {
  if (joined_ || host_) {
    if (reason) *reason = "이미 네트워크 게임 중입니다.";
    return false;
  }
  auto table = std::make_unique<HostedTable>(*this, game_);
  const QHostAddress where = address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
  if (!table->Open(where, port, code, reason)) return false;
  host_ = std::move(table);
  host_->GameBegun();
  ShowNetworkItems();
  return true;
}

void MainWindow::StartJoining(const QString& host, quint16 port, const QString& code, const QString& name,
                              bool asComputer) {
  if (joined_ || host_) return;
  // What this window showed is put aside for the host's game.
  heartbeat_.setEnabled(false);
  joined_ = std::make_unique<JoinedTable>(*this, game_);
  joined_->AnswerAsComputer(asComputer);
  connect(joined_.get(), &JoinedTable::ended, this, &MainWindow::OnTableEnded);
  joined_->Join(host, port, code, name);
  SetStatus("[" + host.toStdString() + "]의 게임에 참가하는 중입니다...");
  ShowNetworkItems();
}

// The host is gone: the window keeps what it showed, and the game is over here.
void MainWindow::OnTableEnded(const QString& reason) {
  if (!joined_ || leaving_) return;
  joined_.release()->deleteLater();
  game_.End();
  view_->StopDice();
  view_->ShowGameOver();
  OfferSaving();
  ShowNetworkItems();
  SetStatus(reason.toStdString());
  Warn(reason.toStdString());
}

void MainWindow::onHostMenu() {
  if (host_ || joined_) return;
  HoldGame();
  if (const std::optional<HostChoice> choice = AskWhereToHost(this)) {
    QString reason;
    if (StartHosting({}, choice->port, choice->code, &reason)) {
      TellHowToJoin(this, settings_.appDir, host_->Port(), host_->Code());
    } else {
      Warn(reason.toStdString());
    }
  }
  ReleaseGame();
}

void MainWindow::onJoinMenu() {
  if (host_ || joined_) return;
  // A game under way here is not thrown away unasked.
  if (HasGameToSave(state()) &&
      !Confirm("   진행 중인 게임을 끝내고 다른 컴퓨터의 게임에 참가할까요???   ", "게임 참가")) {
    return;
  }
  HoldGame();
  const std::optional<JoinChoice> choice = AskWhatToJoin(this);
  ReleaseGame();
  if (choice) StartJoining(choice->host, choice->port, choice->code, choice->name);
}

void MainWindow::onEndNetworkMenu() {
  if (host_) {
    host_->Close("호스트가 네트워크 게임을 끝냈습니다.");
    host_.release()->deleteLater();
    for (int p = 1; p <= kMaxPlayers; ++p) view_->ShowPresence(p, {});
  }
  if (joined_) {
    joined_->Leave();
    OnTableEnded("네트워크 게임에서 나왔습니다.");
  }
  ShowNetworkItems();
}

void MainWindow::ShowNetworkItems() {
  const bool networked = host_ || joined_;
  mnHost_->setEnabled(!networked);
  mnJoin_->setEnabled(!networked);
  mnHandOver_->setEnabled(host_ != nullptr);
  mnNetEnd_->setEnabled(networked);
}

void MainWindow::LogTurnsTo(const QString& path) { turnLog_ = path; }

void MainWindow::LogTurn() {
  if (turnLog_.isEmpty()) return;
  std::string line;
  for (int p = 1; p <= state().playerCount; ++p) {
    line += "p" + std::to_string(p) + "=" + std::to_string(state().position[p]) + "/" +
            std::to_string(state().cash[p]) + (state().bankrupt[p] ? "x " : " ");
  }
  for (int q = 1; q <= kSquares; ++q) line += std::to_string(state().owner[q]) + std::to_string(state().buildings[q]);
  QFile file(turnLog_);
  if (file.open(QIODevice::Append | QIODevice::Text)) file.write(QByteArray::fromStdString(line + "\n"));
}

}  // namespace zelvanta
