/*
 * Builds the control area and the status bar and runs the turn buttons, the dice and the spoken
 * messages. The widgets themselves hold the state: the order button that is down is the player to
 * move, the visible dice panel means a roll, and the pause button's position means a pause.
 * StartDice lays the dice panel over the dice button, and ShowDiceReady or ShowGameOver takes it
 * away again. These two also move the keyboard focus before they hide the widget that has it.
 */
#include "ui/view/MainView.h"
#include "ui/view/MainViewParts.h"

namespace zelvanta {

using namespace main_view;

void MainView::BuildControlArea() {
  QWidget* area = c_->panControl;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    auto* order = new SpeedButton(area);
    order->setObjectName(QStringLiteral("btnP_Order%1").arg(p));
    // Entry 0 is a filler because players count from 1.
    static const int kTops[] = {0, 4, 32, 59};
    order->setGeometry(4, kTops[p], 161, 27);
    // PlayerToMove relies on the group: putting one order button down releases the others.
    order->setGroupIndex(1);
    order->setFont(GulimChe(13, true));
    pictures_->Add(order, pictures::Token(p));
    // The caption stays empty until a game names the player.
    order->setAccessibleName(QStringLiteral("[%1] 번 게임자 차례").arg(p));
    c_->btnP_Order[p] = order;
  }
  // Without a button down PlayerToMove would answer 3 before the first game.
  c_->btnP_Order[1]->setDownState(true);

  auto* dice = MakePanel(area, "panDice", QRect(168, 4, 147, 82), kOrange);
  c_->RxDice1 = new DiceWidget(50, random_, dice);
  c_->RxDice1->setObjectName("RxDice1");
  c_->RxDice1->setGeometry(5, 8, 66, 66);
  c_->RxDice2 = new DiceWidget(100, random_, dice);
  c_->RxDice2->setObjectName("RxDice2");
  c_->RxDice2->setGeometry(76, 8, 66, 66);
  // Only the second die's stop resolves the roll: the first must be final by then.
  c_->RxDice2->stopAfter(c_->RxDice1);
  dice->hide();
  c_->panDice = dice;

  // It has the same rectangle as panDice, so the rolling dice cover the button exactly.
  auto* diceButtonPanel = MakePanel(area, "panDice2", QRect(168, 4, 147, 82), kSilver);
  c_->btnGoStart = new SpeedButton(diceButtonPanel);
  c_->btnGoStart->setObjectName("btnGoStart");
  c_->btnGoStart->setGeometry(0, 0, 147, 81);
  c_->btnGoStart->setText("주사위");
  c_->btnGoStart->setFont(GulimChe(16, true));
  pictures_->Add(c_->btnGoStart, pictures::kDice);
  c_->btnGoStart->setToolTip("누르면 두개의 주사위를 던집니다...");
  c_->btnGoStart->setAccessibleDescription("Space 또는 Enter로 던집니다");
  c_->RxDice1->setAccessibleName("주사위 1");
  c_->RxDice2->setAccessibleName("주사위 2");
  diceButtonPanel->hide();
  c_->panDice2 = diceButtonPanel;

  c_->btnGo = new SpeedButton(area);
  c_->btnGo->setObjectName("btnGo");
  // Covers the order buttons and both dice panels, whose right edge is also at 168 + 147 = 4 + 311
  // = 315. Being created last it lies on top until ShowGameInProgress hides it.
  c_->btnGo->setGeometry(4, 4, 311, 82);
  pictures_->Add(c_->btnGo, pictures::kStartButton);
  c_->btnGo->setToolTip("Zelvanta 게임을 시작합니다....");
  c_->btnGo->setAccessibleName(c_->btnGo->toolTip());
}

void MainView::BuildStatusBar() {
  c_->StatusBar1 = new QStatusBar(&window_);
  c_->StatusBar1->setObjectName("StatusBar1");
  c_->StatusBar1->setSizeGripEnabled(false);
  c_->StatusBar1->setFixedHeight(21);
  c_->StatusBar1->setFont(GulimChe(13));
  auto* hint = new QLabel("☞ 설명", c_->StatusBar1);
  hint->setObjectName("StatusBar1Panel0");
  hint->setFixedWidth(100);
  hint->setAlignment(Qt::AlignCenter);
  hint->setFrameStyle(QFrame::Panel | QFrame::Raised);
  c_->StatusBar1->addWidget(hint);
  c_->statusMessage = new QLabel(c_->StatusBar1);
  c_->statusMessage->setObjectName("statusMessage");
  c_->statusMessage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The stretch of 1 gives the message the width left over by the fixed hint.
  c_->StatusBar1->addWidget(c_->statusMessage, 1);
  window_.setStatusBar(c_->StatusBar1);
}

void MainView::SetStatus(const QString& text, const QString& spoken) {
  c_->statusMessage->setText(text);
  // Painted at once, so the text is seen even while the caller goes on working.
  c_->statusMessage->repaint();
  c_->announcer->Say(spoken.isEmpty() ? text : spoken);
}

void MainView::Say(const QString& text) { c_->announcer->Say(text); }

void MainView::Blink(int currentPlayer, int step) {
  Controls& c = *c_;
  // The reset covers all the players, so the one who blinked before does not keep the blink colour
  // when the turn passes on.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    SetTextColour(c_->btnP_Order[p], Qt::black);
    SetBackground(c.panName[p], PlayerColour(p));
  }
  // The check also keeps step within the entries of kBlinkColours used here.
  if (!IsPlayer(currentPlayer) || step < 1 || step > 10) return;
  SetTextColour(c_->btnP_Order[currentPlayer], kBlinkColours[step]);
  SetBackground(c.panName[currentPlayer], kBlinkColours[step]);
}

void MainView::ColourDice(int p) {
  if (!IsPlayer(p)) return;
  c_->panDice->setColour(PlayerColour(p));
  SetBackground(c_->RxDice1, PlayerColour(p));
  SetBackground(c_->RxDice2, PlayerColour(p));
}

// The name on the order button, cut to the room beside the token, with the
// suffix (the bankruptcy mark) always whole.
void MainView::ShowOrderCaption(int p, const QString& suffix) {
  SpeedButton* order = c_->btnP_Order[p];
  const QString name = QString::fromStdString(state_.playerName[p]);
  // The room is what the icon and 16 pixels of spacing leave: with an icon 20 wide, 161 - 20 - 16
  // = 125. The tooltip and the accessible name carry the name uncut.
  const int room = order->width() - order->iconSize().width() - 16;
  order->setText(Elided(order->font(), name, room, suffix));
  order->setToolTip(name + suffix);
  order->setAccessibleName(name + suffix + " 차례");
}

int MainView::PlayerToMove() const {
  if (c_->btnP_Order[1]->downState()) return 1;
  if (c_->btnP_Order[2]->downState()) return 2;
  return 3;
}

void MainView::ShowPlayerToMove(int p) { c_->btnP_Order[IsPlayer(p) ? p : 1]->setDownState(true); }

void MainView::StartDice(int p) {
  Controls& c = *c_;
  ColourDice(p);
  // Over the dice button, which stays where it is with the keyboard: a
  // reader is not taken to a face that is still turning.
  c.panDice->show();
  c.panDice->raise();
  c.panDice->repaint();
  c.RxDice1->start();
  c.RxDice2->start();
}

std::pair<int, int> MainView::DiceFaces() const {
  // Both dice are painted first, so that the screen shows the faces returned.
  c_->RxDice1->repaint();
  c_->RxDice2->repaint();
  return {c_->RxDice1->face(), c_->RxDice2->face()};
}

void MainView::ShowDiceReady() {
  // Asked before anything is shown or hidden, because Qt moves the focus away from a widget that
  // gets hidden.
  const bool focusWithDice = DiceHaveFocus();
  c_->panDice2->show();
  // The button's panel is already visible here, and the dice are hidden only afterwards, so the
  // focus passes straight to the button.
  if (focusWithDice) c_->btnGoStart->setFocus();
  c_->panDice->hide();
}

void MainView::ShowGameOver() {
  // The dice button counts too, since its panel is hidden below.
  const bool focusWithDice = DiceHaveFocus() || c_->btnGoStart->hasFocus();
  c_->btnGo->show();
  if (focusWithDice) c_->btnGo->setFocus();
  c_->panDice->hide();
  c_->panDice2->hide();
  c_->btnPause->hide();
}

// The dice panel stays visible, so IsRolling remains true until ShowDiceReady or ShowGameOver.
void MainView::StopDice() {
  c_->RxDice1->abandon();
  c_->RxDice2->abandon();
}

void MainView::ShowDiceFaces(int die1, int die2) {
  // The roll is abandoned first, so that it does not go on turning the faces set next.
  StopDice();
  c_->RxDice1->setFace(die1);
  c_->RxDice2->setFace(die2);
}

bool MainView::DiceHaveFocus() const {
  const QWidget* focus = window_.focusWidget();
  return focus == nullptr || focus == c_->RxDice1 || focus == c_->RxDice2;
}

void MainView::FocusMainButton() {
  if (c_->panDice2->isVisible()) {
    c_->btnGoStart->setFocus();
  } else if (c_->btnGo->isVisible()) {
    c_->btnGo->setFocus();
  }
}

void MainView::PressMainButton() {
  for (SpeedButton* button : {c_->btnGoStart, c_->btnGo}) {
    // A button in a hidden panel is not visible and is passed over. During a roll the dice button
    // is still visible and takes the click, which its handler then ignores.
    if (button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  }
}

bool MainView::IsRolling() const { return c_->panDice->isVisible(); }

bool MainView::IsPaused() const { return c_->btnPause->downState(); }

void MainView::ShowPauseState() {
  // The picture shows what a press will do next: start while paused, stop while running.
  c_->btnPause->setPicture(DesignPicture(IsPaused() ? pictures::kPauseStart : pictures::kPauseStop));
}

// Enabling the panel also enables the buttons inside it, except those disabled on their own.
void MainView::EnableControls() { c_->panControl->setEnabled(true); }

}  // namespace zelvanta
