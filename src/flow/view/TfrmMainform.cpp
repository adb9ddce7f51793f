/*
 * Runs the main window and serves as the host the rule functions call back to show, ask and wait.
 * The window, its view and the rules share state_, while the order buttons decide who is to move
 * and CurrentPlayer copies that into state_. A new or restored game switches on the heartbeat,
 * whose ticks look for a winner and let computer players act. A roll stops the heartbeat, spins
 * the dice and is resolved when the second die stops. The dialogs are made elsewhere and must be
 * attached before anything opens them.
 */
#include "flow/view/TfrmMainform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "flow/Heartbeat.h"
#include "flow/NewGame.h"
#include "flow/TurnCycle.h"
#include "flow/TurnOrder.h"
#include "flow/view/TfrmStart.h"
#include "landing/view/TfrmMoon.h"
#include "landing/view/TfrmMove.h"
#include "model/Board.h"
#include "platform/CuePlayer.h"
#include "platform/FileAccess.h"
#include "platform/Ini.h"
#include "platform/Pictures.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Look.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "saves/view/TfrmSave.h"
#include "trade/view/TfrmSale.h"
#include "ui/Centring.h"
#include "ui/view/MainView.h"
#include "ui/view/TfrmHelp.h"
#include "ui/view/TfrmMessage.h"

namespace zelvanta {
namespace {

// Indexed by speed level, so level 3 gives 300 and a higher level is slower; entry 0 only fills
// the place below level 1.
constexpr int kSpeedDelays[] = {0, 100, 200, 300, 500, 800};
constexpr int kHeartbeatMs = 500;

}  // namespace

TfrmMainform::TfrmMainform(const std::string& appDir, Random random)
    : random_(std::move(random)), cues_(std::make_unique<CuePlayer>()), timer1_(kHeartbeatMs, this) {
  state_.appDir = appDir;
  setObjectName("frmMainform");
  setWindowTitle("Zelvanta게임!!!");
  view_ = std::make_unique<MainView>(*this, state_, random_);
  // Comes before the size is set, since the height is the menu bar's hint plus 683: 662 for board
  // and panels and the 21 left for the status line.
  BuildMenu();
  // 1024 x 730 with its frame: the board and panels (1016 x 662), the status
  // line and the menu fill the inside exactly.
  setFixedSize(1016, menuBar()->sizeHint().height() + 683);
  WireControls();
  FormCreate();
}

// Defined here, where the includes make MainView and CuePlayer complete, as deleting them through
// unique_ptr requires.
TfrmMainform::~TfrmMainform() = default;

// Keeps plain pointers and deletes none of them here. They are used without a null test, so the
// dialogs must be attached before play and stay alive as long as the window can use them.
void TfrmMainform::AttachDialogs(TfrmStart* start, TfrmMove* move, TfrmMoon* moon, TfrmSale* sale, TfrmHelp* help,
                                 TfrmSave* save, TfrmMessage* message) {
  frmStart_ = start;
  frmMove_ = move;
  frmMoon_ = moon;
  frmSale_ = sale;
  frmHelp_ = help;
  frmSave_ = save;
  frmMessage_ = message;
}

void TfrmMainform::FormCreate() {
  std::string dir = state_.appDir;
  // The config path is joined by plain concatenation, so the slash must be there: "game" becomes
  // "game/" and gives "game/Config.INI". An empty folder stays empty and gives a relative
  // "Config.INI".
  if (!dir.empty() && dir.back() != '/') dir += '/';
  state_.appDir = dir;
  state_.configFile = dir + "Config.INI";
  SetStatus("Zelvanta 게임을 시작합니다. 아래의 버튼을 눌러 시작하세요!!!");
}

void TfrmMainform::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again, for instance after the window was minimised; without this flag
  // FormShow would run InitBoard in the middle of a game.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TfrmMainform::FormShow() {
  ClearBoardMarks();
  InitBoard(state_);
  view_->btnGo->setPicture(PictureOrEmpty(state_.appDir, pictures::kStartButton));
  RemoveLeftoverTemporaryFiles(state_.configFile);
  // With no entry in the file the game starts at level 3, a stepDelay of 300, and with sound on.
  SetSpeed(IniReadInteger(state_.configFile, "Main", "Speed", 3));
  SetSound(IniReadBool(state_.configFile, "Main", "Sound", true));
}

void TfrmMainform::closeEvent(QCloseEvent* event) {
  if (FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Returns false, with nothing changed, when the player declines, and closeEvent then keeps the
// window open. Once confirmed, the window closes even if the settings cannot be saved.
bool TfrmMainform::FormClose() {
  if (!Confirm("      Zelvanta게임을 종료할까요???        ", "프로그램 종료")) return false;
  // Stopped first, so that no tick starts a computer's turn during the goodbye cues.
  timer1_.setEnabled(false);
  PlayCue(Cue::kGoodbye);
  Wait(1000);
  PlayCue(Cue::kSeeYouNextTime);
  Wait(1000);
  // Closed only after both waits, which give each cue a second to be heard.
  cues_->Close();
  // Level 5 stands unless one of 1 to 4 is checked. A stored 9, for example, checks no entry and
  // runs at 800, the delay of level 5, and is saved back as 5.
  int level = 5;
  for (int i = 1; i <= 4; ++i) {
    if (HSpeed_[i]->isChecked()) {
      level = i;
      break;
    }
  }
  try {
    // Both writes share one try, so when the speed cannot be written the sound is not tried and
    // the player gets a single warning.
    IniWriteInteger(state_.configFile, "Main", "Speed", level);
    IniWriteBool(state_.configFile, "Main", "Sound", state_.soundOn);
  } catch (const IniWriteError& error) {
    QMessageBox::warning(this, windowTitle(), QtText(IniWriteFailureText("설정을 저장하지 못했습니다.", error)));
  }
  return true;
}

void TfrmMainform::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  auto item = [this](QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

  QMenu* file = bar->addMenu("파일");
  file->setObjectName("N1");
  connect(item(file, "N2", "게임시작!!!!"), &QAction::triggered, this, &TfrmMainform::N2Click);
  separator(file, "N5");
  connect(item(file, "Save1", "게임 저장(Save)"), &QAction::triggered, this, &TfrmMainform::Save1Click);
  connect(item(file, "Restore1", "저장된 게임 불러오기(Restore)"), &QAction::triggered, this,
          &TfrmMainform::Restore1Click);
  separator(file, "N6");
  // Goes through close, so this entry asks for the same confirmation as the window's own close
  // button.
  connect(item(file, "N7", "끝내기"), &QAction::triggered, this, &QWidget::close);

  QMenu* game = bar->addMenu("게임");
  game->setObjectName("N8");
  connect(item(game, "N9", "권리증서 판매"), &QAction::triggered, this, &TfrmMainform::N9Click);
  separator(game, "N10");
  QMenu* speed = game->addMenu("움직임 속도");
  speed->setObjectName("N11");
  // Fills HSpeed_ at 1 to 5, all of which SetSpeed uses without a null test; the menu must
  // therefore exist before the first SetSpeed.
  for (int level = 1; level <= 5; ++level) {
    const std::string name = "HSpeed" + std::to_string(level);
    const std::string caption = "속도 " + std::to_string(level);
    HSpeed_[level] = item(speed, name.c_str(), caption.c_str());
    HSpeed_[level]->setCheckable(true);
    connect(HSpeed_[level], &QAction::triggered, this, [this, level] { HSpeed1Click(level); });
  }
  QMenu* sound = game->addMenu("소리");
  sound->setObjectName("N13");
  mnSEnable_ = item(sound, "mnSEnable", "소리 나게...");
  mnSDisable_ = item(sound, "mnSDisable", "소리안나게...");
  // The two entries are in no action group, so a click on the checked one first unchecks it.
  // SetSound then sets both marks again, which leaves exactly one on.
  mnSEnable_->setCheckable(true);
  mnSDisable_->setCheckable(true);
  mnSEnable_->setChecked(true);
  connect(mnSEnable_, &QAction::triggered, this, [this] { SetSound(true); });
  connect(mnSDisable_, &QAction::triggered, this, [this] { SetSound(false); });

  QMenu* help = bar->addMenu("도움말");
  help->setObjectName("N3");
  connect(item(help, "mnuHelp1", "Zelvanta 게임이란???"), &QAction::triggered, this, [this] { mnuHelp1Click(1); });
  separator(help, "N12");
  // Topic 1 is connected above, so this list begins at topic 2: topic k is entry k - 2, and topic
  // 8 is entry 6.
  const char* const topics[] = {"토지 및 임대료",      "우주선/견우성/직녀성", "기지 및 호텔 짓기", "지구와 달 보너스",
                                "적십자회비/환경기금", "우주정거장/블랙홀",    "권리증서매매/파산"};
  for (int k = 2; k <= 8; ++k) {
    const std::string name = "mnuHelp" + std::to_string(k);
    connect(item(help, name.c_str(), topics[k - 2]), &QAction::triggered, this, [this, k] { mnuHelp1Click(k); });
  }
}

void TfrmMainform::WireControls() {
  MainView& v = *view_;
  connect(&timer1_, &GameTimer::tick, this, &TfrmMainform::Timer1Timer);
  connect(v.btnGo, &SpeedButton::activated, this, &TfrmMainform::btnGoClick);
  connect(v.btnGoStart, &SpeedButton::activated, this, &TfrmMainform::btnGoStartClick);
  // Only the second die reports its stop; that one signal ends the roll for both dice.
  connect(v.RxDice2, &DiceWidget::stopped, this, &TfrmMainform::RxDice2Stop);
  connect(v.btnPause, &SpeedButton::activated, this, &TfrmMainform::btnPauseClick);
  connect(v.btnHelp, &SpeedButton::activated, this, &TfrmMainform::btnHelpClick);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    connect(v.btnPlayer[p], &SpeedButton::activated, this, [this, p] { btnPlayer1Click(p); });
    connect(v.btnHor[p], &SpeedButton::activated, this, [this, p] { btnPlayer1Click(p); });
    // An order button pressed by hand makes its player the one to move.
    connect(v.btnP_Order[p], &SpeedButton::activated, this, [this] { CurrentPlayer(); });
  }
}

void TfrmMainform::SetSpeed(int level) {
  // Setting all five marks makes the entries exclusive. setChecked does not emit triggered, so
  // this does not call HSpeed1Click again.
  for (int i = 1; i <= 5; ++i) HSpeed_[i]->setChecked(i == level);
  state_.stepDelay = level >= 1 && level <= 5 ? kSpeedDelays[level] : 800;
}

void TfrmMainform::SetSound(bool on) {
  state_.soundOn = on;
  mnSEnable_->setChecked(on);
  mnSDisable_->setChecked(!on);
}

void TfrmMainform::HSpeed1Click(int level) { SetSpeed(level); }

int TfrmMainform::CenterLeft(int width) const { return CentreLeft(x(), frameGeometry().width(), width); }

int TfrmMainform::CenterTop(int height) const { return CentreTop(y(), frameGeometry().height(), height); }

// Not a plain getter: it reads the order buttons and stores the result in state_.currentPlayer.
// Call it before handing state_ to code that needs the player to move. Button 1 is tested first,
// then 2, and with neither down the answer is 3.
int TfrmMainform::CurrentPlayer() {
  int p = 3;
  if (view_->btnP_Order[1]->downState()) {
    p = 1;
  } else if (view_->btnP_Order[2]->downState()) {
    p = 2;
  }
  state_.currentPlayer = p;
  return p;
}

// The qualified name reaches the rule function; unqualified, the lookup would stop at this member,
// which takes no arguments.
void TfrmMainform::NextPlayer() { zelvanta::NextPlayer(state_, *this); }

void TfrmMainform::ClearBoardMarks() { view_->ClearBoardMarks(); }

// GameHost ---------------------------------------------------------------

void TfrmMainform::PlayCue(Cue cue, CueStep step) {
  // A true result from Play switches the sound off, in state_ and in the menu marks alike.
  if (cues_->Play(state_.appDir, state_.soundOn, cue, step)) SetSound(false);
}

void TfrmMainform::Wait(int ms) { Pace::Wait(ms); }

void TfrmMainform::ShowNotice(const std::string& text, const std::string& caption, int ms) {
  frmMessage_->ShowNotice(QtText(text), QtText(caption), ms);
  // repaint draws the board at once instead of leaving it to the event loop, which may not run
  // again until the rules have finished.
  if (auto* board = findChild<QWidget*>("ImgWall")) board->repaint();
}

bool TfrmMainform::Confirm(const std::string& text, const std::string& caption) {
  // An open modal dialog becomes the parent, so the question belongs to it and not to the blocked
  // main window. Cancelling or closing the box counts as no.
  QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
  return QMessageBox::question(parent, QtText(caption), QtText(text), QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

void TfrmMainform::Warn(const std::string& text) {
  QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
  QMessageBox::warning(parent, windowTitle(), QtText(text));
}

void TfrmMainform::SetStatus(const std::string& text) { view_->SetStatus(QtText(text)); }

void TfrmMainform::PlaceToken(int p, int square) { view_->PlaceToken(p, square); }

void TfrmMainform::ShowWalkStep(int p, int square, int frame) { view_->ShowWalkStep(p, square, frame); }

void TfrmMainform::EndWalk() { view_->EndWalk(); }

void TfrmMainform::ShowPlayer(int p) { view_->ShowPlayer(p); }

void TfrmMainform::ShowBoardMarks() { view_->ShowBoardMarks(); }

void TfrmMainform::ShowRanking() { view_->ShowRanking(); }

void TfrmMainform::ShowPlayerToMove(int p) {
  // A p that IsPlayer refuses selects button 1. The button is set before CurrentPlayer runs,
  // because that is where the player is read from.
  view_->btnP_Order[IsPlayer(p) ? p : 1]->setDownState(true);
  CurrentPlayer();
}

void TfrmMainform::SetHeartbeat(bool on) { timer1_.setEnabled(on); }

// panDice2 is the panel shown while a roll is awaited and panDice the one with the turning dice;
// btnGoStartClick swaps them the other way.
void TfrmMainform::ShowDiceReady() {
  view_->panDice->hide();
  view_->panDice2->show();
}

void TfrmMainform::ShowGameOver() {
  view_->btnGo->show();
  view_->panDice->hide();
  view_->panDice2->hide();
}

bool TfrmMainform::IsPaused() { return view_->btnPause->downState(); }

void TfrmMainform::AnswerLanding(LandingSheet& sheet) { frmMove_->ShowLanding(sheet); }

int TfrmMainform::PickCard(int deck) { return frmMoon_->PickCard(deck); }

// exec returns only when the sale dialog closes, so the rule that needed the cash goes on with the
// sale already settled.
void TfrmMainform::RaiseCash(int seller) {
  frmSale_->PrepareSale(seller);
  frmSale_->exec();
}

// A roll asked for by the rules takes the same path as the button, MayRoll included.
void TfrmMainform::StartRoll() { btnGoStartClick(); }

// Handlers ------------------------------------------------------------------

void TfrmMainform::StartNewGame(const NewGameSetup& setup) {
  MainView& v = *view_;
  v.panStar->hide();
  v.btnPause->setDownState(false);
  v.btnPause->hide();
  PlayCue(Cue::kFanfare);
  // Fills state_ first, since the names, panels and ranking below are all drawn from it.
  SetUpNewGame(state_, setup);
  ClearBoardMarks();
  // Covers all the seats, even in a game of two; ShowThirdPlayer below disables the third player's
  // controls and clears the order caption.
  for (int p = 1; p <= kMaxPlayers; ++p) PlaceToken(p, kStartSquare);
  v.btnHor[1]->show();
  v.btnHor[2]->show();
  v.btnP_Order[1]->setText(QtText(state_.playerName[1]));
  v.btnP_Order[2]->setText(QtText(state_.playerName[2]));
  if (state_.playerCount == 3) v.btnP_Order[3]->setText(QtText(state_.playerName[3]));
  v.btnP_Order[1]->setDownState(true);
  v.panUser[1]->setEnabled(true);
  v.panUser[2]->setEnabled(true);
  ShowThirdPlayer();
  for (int p = 1; p <= kMaxPlayers; ++p) ShowPlayer(p);
  // N2Click switched the heartbeat off before opening the setup dialog; the new game needs it back
  // for blinking and computer turns.
  timer1_.setEnabled(true);
  v.btnGo->hide();
  v.panDice->hide();
  v.panDice2->show();
  CurrentPlayer();
  SetStatus(DicePrompt(state_));
  ShowRanking();
}

void TfrmMainform::ShowThirdPlayer() {
  MainView& v = *view_;
  const bool three = state_.playerCount == 3;
  v.btnPlayer[3]->setEnabled(three);
  v.panUser[3]->setEnabled(three);
  v.btnP_Order[3]->setEnabled(three);
  // Three players: the caption was set already (a restore may have marked
  // player 3 bankrupt on it).
  if (!three) v.btnP_Order[3]->setText(QString());
  // Overrides the show call in ShowRestoredGame, so a bankrupt third player's button is hidden
  // again.
  v.btnHor[3]->setVisible(three && !state_.bankrupt[3]);
  // The pause button appears only when every seat in play is a computer. With one person among
  // them it stays as the caller left it, and both callers hide it first.
  bool allComputers = true;
  for (int p = 1; p <= state_.playerCount; ++p) allComputers = allComputers && state_.playerType[p] == kComputer;
  if (allComputers) v.btnPause->show();
}

void TfrmMainform::ShowRestoredGame() {
  MainView& v = *view_;
  // Timer1Timer returns early while gameOver is set, so a flag left from a finished game would
  // keep the restored one from going on.
  state_.gameOver = false;
  ClearBoardMarks();
  ShowRanking();
  for (int p = 1; p <= kMaxPlayers; ++p) PlaceToken(p, state_.position[p]);
  v.btnHor[1]->show();
  v.btnHor[2]->show();
  if (state_.playerCount != 2) v.btnHor[3]->show();
  v.btnGo->hide();
  v.btnPause->setDownState(false);
  v.btnPause->hide();
  v.btnP_Order[1]->setText(QtText(state_.playerName[1]));
  v.btnP_Order[2]->setText(QtText(state_.playerName[2]));
  if (state_.playerCount != 2) v.btnP_Order[3]->setText(QtText(state_.playerName[3]));
  // A stored player other than 2 or 3 selects button 1. The CurrentPlayer call below reads the
  // button back, so a stored 0 becomes 1 in state_.
  v.btnP_Order[state_.currentPlayer == 2 || state_.currentPlayer == 3 ? state_.currentPlayer : 1]->setDownState(true);
  for (int p = 1; p <= kMaxPlayers; ++p) ShowPlayer(p);
  v.panUser[1]->setEnabled(true);
  v.panUser[2]->setEnabled(true);
  ShowThirdPlayer();
  // Comes after the ShowPlayer loop, which includes seat 3, so these labels end up empty in a game
  // of two.
  if (state_.playerCount == 2) {
    for (const char* name : {"panName3", "panMoney3", "panW_Name3", "panW_Num3"}) {
      if (auto* label = findChild<QLabel*>(name)) label->clear();
    }
  }
  v.panDice->hide();
  v.panDice2->show();
  CurrentPlayer();
  SetStatus(DicePrompt(state_));
  ShowRanking();
  timer1_.setEnabled(true);
}

void TfrmMainform::N2Click() {
  // exec runs its own event loop, in which the timer would still tick and let computer players
  // move behind the dialog.
  timer1_.setEnabled(false);
  frmStart_->exec();
  view_->panControl->setEnabled(true);
}

void TfrmMainform::btnGoClick() {
  PlayCue(Cue::kEnterNames);
  N2Click();
}

void TfrmMainform::btnGoStartClick() {
  view_->panStar->hide();
  // Stopped before the check and the spin, so no tick can start another turn while the dice are
  // turning.
  timer1_.setEnabled(false);
  // MayRoll judges by state_, so the player is refreshed from the buttons first. A refusal returns
  // before any die is started.
  CurrentPlayer();
  if (!MayRoll(state_, *this)) return;
  view_->ColourDice(state_.currentPlayer);
  view_->panDice2->hide();
  view_->panDice->show();
  // Puts the panel on the screen before the dice start.
  view_->panDice->repaint();
  view_->RxDice1->start();
  view_->RxDice2->start();
}

void TfrmMainform::RxDice2Stop() {
  // ResolveRoll stops the heartbeat itself before anything else.
  view_->RxDice1->repaint();
  // The final faces are painted now because ResolveRoll may open dialogs or wait. It is given
  // these same faces, so the result is what the player sees.
  view_->RxDice2->repaint();
  CurrentPlayer();
  ResolveRoll(state_, *this, random_, landingSheet_, view_->RxDice1->face(), view_->RxDice2->face());
}

void TfrmMainform::Timer1Timer() {
  // Keeps blinkStep in 1 to 10: 9 becomes 10, and 10 is reset to 0 and becomes 1. At 500 ms a tick
  // the cycle takes 5 seconds.
  if (state_.blinkStep < 1 || state_.blinkStep > 9) state_.blinkStep = 0;
  ++state_.blinkStep;
  // Placed before the gameOver test, so it runs on ticks after the end of a game as well.
  view_->Blink(0, 0);
  if (state_.gameOver) return;
  // The winner is looked for before the computer's turn, so a game already won is announced before
  // another move is begun.
  AnnounceWinnerIfWon(state_, *this);
  view_->Blink(CurrentPlayer(), state_.blinkStep);
  PlayComputerTurn(state_, *this);
}

// Changes only the picture. The pause itself is the button's down state, which IsPaused reports to
// the rules.
void TfrmMainform::btnPauseClick() {
  view_->btnPause->setPicture(
      PictureOrEmpty(state_.appDir, view_->btnPause->downState() ? pictures::kPauseStart : pictures::kPauseStop));
}

void TfrmMainform::btnHelpClick() { frmHelp_->OpenFromBoard(); }

void TfrmMainform::mnuHelp1Click(int topic) { frmHelp_->OpenFromMenu(topic); }

void TfrmMainform::btnPlayer1Click(int player) {
  // PrepareSale sets the dialog up for this player before exec shows it. The bankruptcy test below
  // needs the outcome, so it must stay after exec. A visible panDice means a roll is under way,
  // and the heartbeat is then left alone.
  frmSale_->PrepareSale(player);
  frmSale_->exec();
  // The player to move gave up (a refused roll may have stopped the
  // heartbeat): the heartbeat hands the turn on and the game goes on.
  if (!state_.gameOver && state_.bankrupt[CurrentPlayer()] && !view_->panDice->isVisible()) {
    timer1_.setEnabled(true);
  }
}

// The menu names no player, so the sale opens for player 1.
void TfrmMainform::N9Click() { btnPlayer1Click(1); }

// Open takes 1 for saving and, in Restore1Click, 2 for restoring.
void TfrmMainform::Save1Click() { frmSave_->Open(1); }

void TfrmMainform::Restore1Click() { frmSave_->Open(2); }

}  // namespace zelvanta
