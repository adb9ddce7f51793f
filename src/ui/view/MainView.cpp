/*
 * Builds the main window's content and turns presses on it into signals. The constructor creates
 * every control through the Build methods, which store them in the shared Controls struct, and
 * only then connects them. Buttons report through SpeedButton::activated, while plain pictures
 * report through eventFilter, which passes the press to a handler. ShowGameInProgress reads the
 * game state afresh and resets the controls to match it.
 */
#include "ui/view/MainView.h"

#include "ui/view/MainViewParts.h"

namespace zelvanta {

using namespace main_view;

MainView::MainView(QMainWindow& window, const GameState& state, const ProgramSettings& settings, Random& random)
    : window_(window),
      state_(state),
      settings_(settings),
      random_(random),
      c_(std::make_unique<Controls>()),
      pictures_(new PicturesOnFirstShow(&window, settings.appDir, PicturesOnFirstShow::Decoding::kAhead)) {
  auto* central = new QWidget(&window_);
  central->setObjectName("frmMainformClient");
  central->setFont(GulimChe(13));
  window_.setCentralWidget(central);

  // The order counts: BuildControlArea puts its buttons into c_->panControl, which must exist by
  // then, and the connections below use the controls stored here.
  BuildBoard(central);
  BuildScoreboard();
  BuildPlayerPanels(central);
  BuildControlArea();
  BuildStatusBar();
  // SetStatus and Say speak through the announcer, so neither can be called before this point.
  c_->announcer = new Announcer(central);

  Controls& c = *c_;
  connect(c.btnGo, &SpeedButton::activated, this, &MainView::bigStartClicked);
  // The dice roll over their button, which keeps the keyboard meanwhile.
  connect(c.btnGoStart, &SpeedButton::activated, this, [this] {
    // The button can still be activated by key under the rolling dice; without this check one turn
    // could ask for two rolls.
    if (!IsRolling()) emit diceClicked();
  });
  connect(c.RxDice2, &DiceWidget::stopped, this, &MainView::diceStopped);
  connect(c.btnPause, &SpeedButton::activated, this, &MainView::pauseClicked);
  // A game of computers can be halted at any moment, even mid-walk.
  Pace::AnswerDuringWaits(c.btnPause);
  connect(c.btnHelp, &SpeedButton::activated, this, &MainView::helpClicked);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    connect(c.btnPlayer[p], &SpeedButton::activated, this, [this, p] { emit sellClicked(p); });
    connect(c.btnHor[p], &SpeedButton::activated, this, [this, p] { emit sellClicked(p); });
    connect(c.btnP_Order[p], &SpeedButton::activated, this, &MainView::orderClicked);
  }
  connect(c.squares, &BoardSquares::cardWanted, this, &MainView::ShowSquareCard);
  connect(c.squares, &BoardSquares::cardDismissed, this, &MainView::HideSquareCard);
  // Tab follows the reading order: the board's squares, its two buttons,
  // the three player panels and the control area.
  QWidget* previous = c.squares->square(kSquares);
  for (QWidget* next :
       std::initializer_list<QWidget*>{c.btnHelp, c.btnPause, c.btnPlayer[1], c.btnPlayer[2], c.btnPlayer[3],
                                       c.btnP_Order[1], c.btnP_Order[2], c.btnP_Order[3], c.btnGoStart, c.btnGo}) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

// Defined here because deleting Controls needs its full type, which MainView.h only declares.
MainView::~MainView() = default;

QPixmap MainView::DesignPicture(const std::string& path) const { return PictureOrEmpty(settings_.appDir, path); }

void MainView::ShowGameInProgress() {
  Controls& c = *c_;
  const bool three = state_.playerCount == 3;
  c.panStar->hide();
  // The button goes up first, since ShowPauseState picks the picture from its down state.
  c.btnPause->setDownState(false);
  ShowPauseState();
  c.btnPause->hide();
  ClearBoardMarks();
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // PlaceToken ignores a number that is no square, so without the fallback the token would stay
    // where the last game left it.
    PlaceToken(p, IsSquare(state_.position[p]) ? state_.position[p] : kStartSquare);
    if (p < 3 || three) ShowOrderCaption(p);
  }
  c.btnHor[1]->show();
  c.btnHor[2]->show();
  ShowPlayerToMove(IsPlayer(state_.currentPlayer) ? state_.currentPlayer : 1);
  c.panUser[1]->setEnabled(true);
  c.panUser[2]->setEnabled(true);
  for (int p = 1; p <= kMaxPlayers; ++p) ShowPlayer(p);
  ShowThirdSeat();
  bool allComputers = true;
  // Only seated players count: in a game of two, playerType[3] is not looked at.
  for (int p = 1; p <= state_.playerCount; ++p) allComputers = allComputers && state_.playerType[p] == kComputer;
  c.btnPause->setVisible(allComputers);
  c.btnGo->hide();
  // Hiding this panel also makes IsRolling false, so the dice button answers again.
  c.panDice->hide();
  c.panDice2->show();
  ShowRanking();
}

// A press on a known picture is consumed whichever button made it; the handlers then act on the
// left button alone.
bool MainView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const Controls& c = *c_;
  const QPoint at = mouse->position().toPoint();
  if (watched == c.ImgWall) {
    onBoardPressed(mouse->button(), at.x(), at.y());
  } else if (watched == c.panStar || watched == c.imgStar) {
    onCardPressed(mouse->button());
  } else if (watched->property("square").isValid()) {
    // BuildSquareMarks sets this property on the building pictures; on other widgets it is
    // invalid.
    onBuildingPressed(watched->property("square").toInt(), mouse->button());
  } else {
    return QObject::eventFilter(watched, event);
  }
  return true;
}

}  // namespace zelvanta
