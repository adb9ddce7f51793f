#include "flow/view/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "flow/TurnOrder.h"
#include "flow/view/ComputerNews.h"
#include "flow/view/GameKeeper.h"
#include "flow/view/GameRecordWindow.h"
#include "flow/view/HostedTable.h"
#include "flow/view/JoinedTable.h"
#include "flow/view/NewGameDialog.h"
#include "flow/view/TablePresenter.h"
#include "landing/view/CardPicker.h"
#include "landing/view/LandingDialog.h"
#include "platform/CuePlayer.h"
#include "platform/FileAccess.h"
#include "platform/Ini.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "platform/view/SoundNotices.h"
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
constexpr char kCloseTheOpenWindow[] = "열려 있는 창을 먼저 닫아 주세요.";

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
  // Asked at once, also in the middle of a walk: the walk stands still while
  // the question is open, and a confirmed exit ends what is left of the roll
  // unshown.
  if (leaving_ || ConfirmExit()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool MainWindow::ConfirmExit() {
  HoldGame();
  const bool confirmed = ConfirmBox("      Zelvanta게임을 종료할까요???        ", "프로그램 종료");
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
    view_->Say(kCloseTheOpenWindow);
    return;
  }
  action();
}

void MainWindow::RunForElsewhere(std::function<void()> action) {
  if (leaving_) return;
  fromElsewhere_.push_back(std::move(action));
  if (FreeForActions() && fromElsewhere_.size() == 1 && !pendingAction_) {
    RunPendingAction();
  } else {
    pendingActionPoll_.start();
  }
}

bool MainWindow::FreeForActions() const { return !busy_ && !Pace::IsWaiting() && !QApplication::activeModalWidget(); }

void MainWindow::RunPendingAction() {
  if (leaving_) {
    pendingAction_ = nullptr;
    fromElsewhere_.clear();
  }
  if (!pendingAction_ && fromElsewhere_.empty()) {
    pendingActionPoll_.stop();
    return;
  }
  if (!FreeForActions()) return;
  // What came from elsewhere first, one at a time: each may open the sale
  // dialog, and the next waits for it.
  if (!fromElsewhere_.empty()) {
    std::function<void()> next = std::move(fromElsewhere_.front());
    fromElsewhere_.pop_front();
    next();
    return;
  }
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

void MainWindow::WhileHeld(const std::function<void()>& ask) {
  // A box over another question would have to close before the question
  // beneath it could (the exit's among them): one question at a time.
  if (QApplication::activeModalWidget()) {
    view_->Say(kCloseTheOpenWindow);
    return;
  }
  HoldGame();
  ask();
  ReleaseGame();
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

void MainWindow::AttachDialogs(NewGameDialog* start, LandingDialog* move, CardPicker* moon, SaleDialog* sale,
                               HelpWindow* help, SaveDialog* save, NoticeWindow* message) {
  newGameDialog_ = start;
  landingDialog_ = move;
  cardPicker_ = moon;
  saleDialog_ = sale;
  helpWindow_ = help;
  saveDialog_ = save;
  noticeWindow_ = message;
  presenter_->ShowNoticesIn(message);
  // A test may attach only the dialogs it needs.
  if (newGameDialog_) connect(newGameDialog_, &NewGameDialog::gameSetUp, this, &MainWindow::StartNewGame);
  if (saveDialog_) connect(saveDialog_, &SaveDialog::gameRestored, this, &MainWindow::ShowRestoredGame);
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

void MainWindow::Echo(net::Shown what, int a, int b, int c, std::string_view text, std::string_view caption) {
  if (!host_) return;
  net::Display display;
  display.what = what;
  display.a = a;
  display.b = b;
  display.c = c;
  display.text = std::string(text);
  display.caption = std::string(caption);
  host_->Show(display);
}

bool MainWindow::Leaving() const { return leaving_; }

void MainWindow::SoundWentOff() { SetSound(false); }

void MainWindow::OpenRecordChart() { OpenRecord(GameRecordWindow::kChartTab); }

void MainWindow::PlayCue(Cue cue, CueStep step) { ForwardedDisplay::PlayCue(cue, step); }
void MainWindow::WarnBox(const std::string& text) { TakeNow(ForwardedDisplay::Warn(text)); }
void MainWindow::Say(const std::string& text) { view_->Say(QtText(text)); }
void MainWindow::ShowNoticeFor(std::string_view text, std::string_view caption, int ms, bool goodNews) {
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
  if (recordWindow_ && recordWindow_->isVisible()) recordWindow_->Follow();
  news_->Tell(state(), record_, e);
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

void MainWindow::OpenHelp(HelpTopic topic) { helpWindow_->OpenFromDialog(topic); }

void MainWindow::OpenHelpOver(HelpTopic topic) { helpWindow_->OpenOverDialog(topic); }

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
  if (HasGameToSave(state()) && !ConfirmBox("   진행 중인 게임을 끝내고 새 게임을 시작할까요???   ", "게임시작")) {
    ReleaseGame();
    return;
  }
  newGameDialog_->OfferSeatsElsewhere(host_ != nullptr);
  newGameDialog_->exec();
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
  if (!RunAtOnce(game_.MayRoll(*this))) return;
  busy_ = true;
  Echo(net::Shown::kDiceStart, state().currentPlayer, 0, 0, {}, {});
  view_->StartDice(state().currentPlayer);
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
  RunAtOnce(game_.Roll(*this, random_, landingSheet_, die1, die2));
  busy_ = false;
  if (host_) host_->TurnSettled();
  if (pendingAction_ || !fromElsewhere_.empty()) QTimer::singleShot(0, this, &MainWindow::RunPendingAction);
}

void MainWindow::onHeartbeat() {
  if (leaving_) return;
  if (blinkStep_ < 1 || blinkStep_ > 9) blinkStep_ = 0;
  ++blinkStep_;
  view_->Blink(0, 0);
  if (state().gameOver) return;
  // A menu action that waited for the turn comes before the next one.
  if (pendingAction_ || !fromElsewhere_.empty()) {
    RunPendingAction();
    return;
  }
  RunAtOnce(game_.AnnounceWinnerIfWon(*this));
  view_->Blink(state().currentPlayer, blinkStep_);
  RunAtOnce(game_.PlayComputerTurn(*this));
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

void MainWindow::onHelpClicked() { helpWindow_->OpenFromBoard(); }

void MainWindow::onHelpMenu(HelpTopic topic) { helpWindow_->OpenFromMenu(topic); }

void MainWindow::onSpeedMenu(int level) { SetSpeed(level); }

void MainWindow::onSellDeedsClicked(int player) {
  // No sale, and so no bankruptcy and no winner, without a game.
  if (state().playerCount < 2) return;
  HoldGame();
  saleDialog_->PrepareSale(player);
  saleDialog_->exec();
  // The player to move gave up (a refused roll may have stopped the
  // heartbeat): the heartbeat hands the turn on and the game goes on.
  if (!state().gameOver && state().bankrupt[state().currentPlayer] && !busy_) heartbeatBeforeHold_ = true;
  ReleaseGame();
}

void MainWindow::onSellDeedsMenu() { onSellDeedsClicked(1); }

void MainWindow::onSaveMenu() {
  if (RefusedWhileJoined()) return;
  HoldGame();
  saveDialog_->Open(SaveDialog::Mode::kSave);
  ReleaseGame();
}

void MainWindow::onRestoreMenu() {
  if (RefusedWhileJoined()) return;
  HoldGame();
  saveDialog_->Open(SaveDialog::Mode::kRestore);
  ReleaseGame();
}

void MainWindow::onRecordMenu() { OpenRecord(GameRecordWindow::kLinesTab); }

void MainWindow::OpenRecord(int tab) {
  // Made on first use: most games never open it, and the start stays quick.
  if (!recordWindow_) recordWindow_ = std::make_unique<GameRecordWindow>(dialogContext(), record_);
  recordWindow_->Open(static_cast<GameRecordWindow::Tab>(tab));
}

void MainWindow::BeginRecord(bool restored) {
  record_.Begin(state(), restored);
  if (recordWindow_) recordWindow_->Restart();
}

void MainWindow::onAboutMenu() {
  // The computers wait while the box is open, as they do for any question.
  WhileHeld([this] { ShowAboutBox(this); });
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
