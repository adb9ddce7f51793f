#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "effects/GameHost.h"
#include "flow/NewGame.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "platform/Random.h"
#include "platform/view/Pace.h"

class QAction;

namespace zelvanta {

class CuePlayer;
class MainView;
class TfrmStart;
class TfrmMove;
class TfrmMoon;
class TfrmSale;
class TfrmHelp;
class TfrmSave;
class TfrmMessage;

// The main window: owns the one game state, shows it through MainView, plays
// the turns, and serves the rules as their GameHost.
class TfrmMainform : public QMainWindow, public GameHost {
  Q_OBJECT
 public:
  // appDir: the program's folder, where image/, wav/ and Config.INI live.
  TfrmMainform(const std::string& appDir, Random random);
  ~TfrmMainform() override;

  // The dialogs, created after the main window in their fixed order.
  void AttachDialogs(TfrmStart* start, TfrmMove* move, TfrmMoon* moon, TfrmSale* sale, TfrmHelp* help, TfrmSave* save,
                     TfrmMessage* message);

  GameState& state() { return state_; }
  Random& random() { return random_; }
  MainView& view() { return *view_; }
  GameTimer& Timer1() { return timer1_; }
  TfrmStart& frmStart() { return *frmStart_; }
  TfrmMove& frmMove() { return *frmMove_; }
  TfrmMoon& frmMoon() { return *frmMoon_; }
  TfrmSale& frmSale() { return *frmSale_; }
  TfrmHelp& frmHelp() { return *frmHelp_; }
  TfrmSave& frmSave() { return *frmSave_; }
  TfrmMessage& frmMessage() { return *frmMessage_; }

  // Settings and services.
  void SetSpeed(int level);
  void SetSound(bool on);
  int CenterLeft(int width) const;
  int CenterTop(int height) const;
  int CurrentPlayer();
  void NextPlayer();
  void ClearBoardMarks();
  // The new-game dialog's start: state reset and the window set up for the
  // first turn.
  void StartNewGame(const NewGameSetup& setup);
  // After a saved game was read into the state: the whole window brought up
  // to date and the heartbeat started.
  void ShowRestoredGame();

  // GameHost.
  void PlayCue(Cue cue, CueStep step = CueStep::kOpenAndPlay) override;
  void Wait(int ms) override;
  void ShowNotice(const std::string& text, const std::string& caption, int ms) override;
  bool Confirm(const std::string& text, const std::string& caption) override;
  void Warn(const std::string& text) override;
  void SetStatus(const std::string& text) override;
  void PlaceToken(int p, int square) override;
  void ShowWalkStep(int p, int square, int frame) override;
  void EndWalk() override;
  void ShowPlayer(int p) override;
  void ShowBoardMarks() override;
  void ShowRanking() override;
  void ShowPlayerToMove(int p) override;
  void SetHeartbeat(bool on) override;
  void ShowDiceReady() override;
  void ShowGameOver() override;
  bool IsPaused() override;
  void AnswerLanding(LandingSheet& sheet) override;
  int PickCard(int deck) override;
  void RaiseCash(int seller) override;
  void StartRoll() override;

  // Handlers.
  void FormShow();
  void N2Click();
  void btnGoClick();
  void btnGoStartClick();
  void RxDice2Stop();
  void Timer1Timer();
  void btnPauseClick();
  void btnHelpClick();
  void mnuHelp1Click(int topic);
  void HSpeed1Click(int level);
  void btnPlayer1Click(int player);
  void N9Click();
  void Save1Click();
  void Restore1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  bool FormClose();
  void BuildMenu();
  void WireControls();
  void ShowThirdPlayer();

  GameState state_;
  Random random_;
  std::unique_ptr<CuePlayer> cues_;
  std::unique_ptr<MainView> view_;
  GameTimer timer1_;
  LandingSheet landingSheet_;
  bool shown_ = false;

  QAction* HSpeed_[6] = {};
  QAction* mnSEnable_ = nullptr;
  QAction* mnSDisable_ = nullptr;

  TfrmStart* frmStart_ = nullptr;
  TfrmMove* frmMove_ = nullptr;
  TfrmMoon* frmMoon_ = nullptr;
  TfrmSale* frmSale_ = nullptr;
  TfrmHelp* frmHelp_ = nullptr;
  TfrmSave* frmSave_ = nullptr;
  TfrmMessage* frmMessage_ = nullptr;
};

}  // namespace zelvanta
