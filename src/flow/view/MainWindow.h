#pragma once

#include <QMainWindow>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "effects/ForwardedDisplay.h"
#include "effects/GameHost.h"
#include "flow/ComputerSeat.h"
#include "flow/Game.h"
#include "flow/GameRecord.h"
#include "flow/NewGame.h"
#include "flow/StrongSeat.h"
#include "flow/view/TablePresenter.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "net/Protocol.h"
#include "platform/Random.h"
#include "platform/view/Pace.h"
#include "ui/view/DialogHost.h"

class QAction;
class QMenuBar;

namespace zelvanta {

class ComputerNews;
class GameKeeper;
class HostedTable;
class JoinedTable;
class CuePlayer;
class MainView;
class NewGameDialog;
class LandingDialog;
class CardPicker;
class SaleDialog;
class HelpWindow;
class SaveDialog;
class NoticeWindow;
class GameRecordWindow;

// The main window: holds the one game, shows it through MainView, plays
// the turns, serves the rules as their GameHost and the dialogs as their
// DialogHost. It knows its dialogs; they know it only through those two.
//
//   ProgramWindows windows(appDir, Random::FromClock());
//   windows.frmMainform.show();   // the dialogs come with it
// The window may think longer than the strength benchmark's default.
constexpr LookaheadBudget kWindowBudget{1024, 120};
// The record's chances of winning, estimated on the window's thread at every
// round's end: a few milliseconds.
constexpr LookaheadBudget kChanceBudget{64, 120};

class MainWindow : public QMainWindow,
                   public ForwardedDisplay<GameHost>,
                   public DialogHost,
                   public DialogCues,
                   private PresenterOwner {
  Q_OBJECT
 public:
  // appDir: the folder holding image/ and wav/. configFile: where the settings
  // and saved games are kept; by default Config.INI in appDir.
  MainWindow(const std::string& appDir, Random random, const std::string& configFile = {});
  ~MainWindow() override;

  // What every dialog is made with.
  DialogContext dialogContext() { return {this, game_.state(), settings_, random_, *this, *this}; }
  // The dialogs, created after the main window in their fixed order.
  void AttachDialogs(NewGameDialog* start, LandingDialog* move, CardPicker* moon, SaleDialog* sale, HelpWindow* help,
                     SaveDialog* save, NoticeWindow* message);

  const GameState& state() const { return game_.state(); }
  Game& game() { return game_; }
  ProgramSettings& settings() { return settings_; }
  MainView& view() { return *view_; }
  GameTimer& heartbeat() { return heartbeat_; }
  NewGameDialog& frmStart() { return *newGameDialog_; }
  LandingDialog& frmMove() { return *landingDialog_; }
  CardPicker& frmMoon() { return *cardPicker_; }
  SaleDialog& frmSale() { return *saleDialog_; }
  HelpWindow& frmHelp() { return *helpWindow_; }
  SaveDialog& frmSave() { return *saveDialog_; }
  NoticeWindow& frmMessage() { return *noticeWindow_; }
  const GameRecord& record() const { return record_; }
  // The record window, made the first time it is opened (none before).
  GameRecordWindow* frmRecord() { return recordWindow_.get(); }

  // A logout or kill: the game ends without asking, its settings written
  // as the confirmed exit writes them.
  void LeaveAtOnce();

  void SetSpeed(int level);
  void SetSound(bool on);
  // A turn is under way: from the dice press until the landing is settled
  // and the turn handed on, or while a computer raises cash.
  bool IsBusy() const { return busy_; }
  // Sound on, soft (작은 소리로) or at full level.
  void SetSoundLevel(bool soft);
  // The new-game dialog's setup: state reset and the window set up for the
  // first turn.
  void StartNewGame(const NewGameSetup& setup);
  // After a saved game was read into the state: the whole window brought up
  // to date and the heartbeat started.
  void ShowRestoredGame(const GameState& restored);

  // Play across computers. Hosting: the game is opened to players at other
  // computers, who take the seats of "원격 사람"; false with the reason when
  // the port cannot be had. Joining: this window shows the game hosted at
  // host:port and plays the seat it is given; with asComputer, the rules'
  // computer answers for that seat (for scripts and tests).
  bool StartHosting(const QString& address, quint16 port, const QString& code, QString* reason);
  void StartJoining(const QString& host, quint16 port, const QString& code, const QString& name,
                    bool asComputer = false);
  HostedTable* hostedTable() { return host_.get(); }
  JoinedTable* joinedTable() { return joined_.get(); }
  // A line a script can compare across the tables: every player's square and
  // cash, the owners and buildings; written at each settled turn to `path`.
  void LogTurnsTo(const QString& path);
  // A start that brings a game of its own (from the command line) is not
  // asked first about the game kept at the last exit.
  void OfferNoResumeAtStart() { offerResumeAtStart_ = false; }
  // The host's game as first received: the whole window brought up to it.
  void ShowJoinedGame();
  // A person here decides: leave the black hole with the ticket; buy the
  // deed another player offers at a price.
  bool AskAboutEscape(int p);
  bool AskAboutPurchase(int buyer, int seller, int square, int32_t price);

  // GameDisplay: shown by the presenter. A cue and a warning are the
  // dialogs' cues too; a roll's and a game's end have the window's own part.
  void PlayCue(Cue cue, CueStep step = CueStep::kOpenAndPlay) override;
  void WarnBox(const std::string& text) override;
  void Say(const std::string& text) override;
  void ShowDiceReady() override;
  void ShowGameOver() override;
  // A notice for a time in milliseconds, as another computer tells it.
  void ShowNoticeFor(std::string_view text, std::string_view caption, int ms, bool goodNews);

  // GameRequests, and the dialogs' question with OK and Cancel.
  Later<bool> Confirm(std::string_view text, std::string_view caption) override;
  bool ConfirmBox(const std::string& text, const std::string& caption) override;
  Later<void> AnswerLanding(LandingSheet& sheet) override;
  Later<bool> UseEscapeTicket(int p) override;
  Later<int> PickCard(Deck deck) override;
  Later<void> RaiseCash(int seller) override;
  Later<bool> BuyerAccepts(int buyer, int seller, int square, int32_t price) override;
  void StartRoll() override;
  void SetHeartbeat(bool on) override;
  bool IsPaused() override;  // TurnControl and DialogHost

  // DialogHost.
  QPoint CentredOnMain(const QSize& frame) const override;
  QPoint MainTopLeft() const override;
  void OpenHelp(HelpTopic topic) override;
  void OpenHelpOver(HelpTopic topic) override;
  std::string HintForOffer(const Offer& offer) override;
  std::string HintForSale(int seller) override;
  bool SellsElsewhere() const override { return joined_ != nullptr; }
  void SendSale(int seller, const SaleAnswer& answer) override;

  // How far the strong computer, the hints and the record's chances look ahead.
  void SetThinkingBudget(const LookaheadBudget& budget) {
    strong_ = StrongSeat(budget);
    record_.KeepChances(budget);
  }

  // Handlers of the menu and the controls.
  void onNewGameMenu();
  void onBigStartClicked();
  void onDiceClicked();
  void onDiceStopped();
  void onHeartbeat();
  void onPauseClicked();
  void onHelpClicked();
  void onHelpMenu(HelpTopic topic);
  void onSpeedMenu(int level);
  void onSellDeedsClicked(int player);
  void onSellDeedsMenu();
  void onSaveMenu();
  void onRestoreMenu();
  void onRecordMenu();
  void onAboutMenu();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class HostedTable;
  friend class JoinedTable;
  bool IsComputerSeat(int p) const;
  // PresenterOwner. Echo also tells the joiners the dice that start here.
  void Echo(net::Shown what, int a, int b, int c, std::string_view text, std::string_view caption) override;
  bool Leaving() const override;
  void SoundWentOff() override;
  void OpenRecordChart() override;

  // The seat's answer where it is played elsewhere; nothing when it is not,
  // or when its connection was lost before it answered.
  std::optional<net::Answer> AskElsewhere(int p, const net::Question& question);
  void RollFromElsewhere();
  void SellFromElsewhere(int seller, const SaleAnswer& answer);
  void GiveUpFromElsewhere(int seller);
  void OnTableEnded(const QString& reason);
  void onHostMenu();
  void onJoinMenu();
  void onEndNetworkMenu();
  void ShowNetworkItems();
  // No game of this window's own while it shows a game hosted elsewhere.
  bool RefusedWhileJoined();
  void LogTurn();
  void onFirstShow();
  // A game action (new game, save, restore, sale): run now, or once the turn
  // under way is settled; refused with a word while another dialog is open.
  void RunGameAction(std::function<void()> action);
  // What another computer sent (a sale, a give-up) waits, in the order it
  // came, for the turn under way and any open window: its sender cannot be
  // told to press again.
  void RunForElsewhere(std::function<void()> action);
  // Nothing holds a game action back: no turn, no wait, no open window.
  bool FreeForActions() const;
  void RunPendingAction();
  // A window a person opened holds the game until it closes: no heartbeat,
  // and dice that stop meanwhile are resolved afterwards.
  void HoldGame();
  void ReleaseGame();
  // A question of the window's own, asked with the game held.
  void WhileHeld(const std::function<void()>& ask);
  void ResolveStoppedRoll();
  bool ConfirmExit();
  void SaveSettings(bool tellInBox);
  void CloseGameDialogs();
  void BuildMenu();
  void BuildFileMenu(QMenuBar& bar);
  void BuildGameMenu(QMenuBar& bar);
  void BuildHelpMenu(QMenuBar& bar);
  void AddKeys();
  // A game action waits for the turn under way, however it is triggered
  // (the accessibility interface reaches menu items at any time).
  std::function<void()> GameAction(void (MainWindow::*handler)());
  void WireControls();
  void OfferSaving();
  void onOrderClicked();
  void OpenRecord(int tab);
  void BeginRecord(bool restored);
  // The whole window brought up to a game begun, restored or joined.
  void BeginGame(bool restored);
  void OnRecorded(const GameEvent& e);

  Game game_;
  ProgramSettings settings_;
  Random random_;
  ComputerSeat computer_;
  StrongSeat strong_{kWindowBudget};
  std::unique_ptr<CuePlayer> cues_;
  std::unique_ptr<MainView> view_;
  std::unique_ptr<TablePresenter> presenter_;
  GameTimer heartbeat_;
  LandingSheet landingSheet_;
  bool shown_ = false;
  // The exit is confirmed: no roll resolves any more and nothing opens.
  bool leaving_ = false;
  bool busy_ = false;
  int blinkStep_ = 0;  // 1..10, the current player's blink colour
  int holds_ = 0;
  bool heartbeatBeforeHold_ = false;
  int gamesBegun_ = 0;  // tells a release whether a game began while held
  int gamesBegunAtHold_ = 0;
  bool rollStoppedWhileHeld_ = false;
  std::function<void()> pendingAction_;
  std::deque<std::function<void()>> fromElsewhere_;
  QTimer pendingActionPoll_;
  GameRecord record_;
  std::unique_ptr<GameRecordWindow> recordWindow_;
  std::unique_ptr<ComputerNews> news_;
  std::unique_ptr<GameKeeper> keeper_;
  std::unique_ptr<HostedTable> host_;
  std::unique_ptr<JoinedTable> joined_;
  bool rollFromElsewhere_ = false;
  bool offerResumeAtStart_ = true;
  QString turnLog_;
  QAction* mnHost_ = nullptr;
  QAction* mnJoin_ = nullptr;
  QAction* mnHandOver_ = nullptr;
  QAction* mnNetEnd_ = nullptr;

  QAction* speedItems_[6] = {};
  QAction* mnSEnable_ = nullptr;
  QAction* mnSSoft_ = nullptr;
  QAction* mnSDisable_ = nullptr;
  bool softSound_ = false;
  QAction* saveItem_ = nullptr;
  QAction* sellDeeds_ = nullptr;
  QAction* sellOwnDeeds_ = nullptr;
  QAction* mnResume_ = nullptr;

  NewGameDialog* newGameDialog_ = nullptr;
  LandingDialog* landingDialog_ = nullptr;
  CardPicker* cardPicker_ = nullptr;
  SaleDialog* saleDialog_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;
  SaveDialog* saveDialog_ = nullptr;
  NoticeWindow* noticeWindow_ = nullptr;
};

}  // namespace zelvanta
