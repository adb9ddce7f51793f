/*
 * Builds the board and keeps its marks, building pictures, tokens and deed card in step with the
 * game state. The widgets lie over one another as siblings, so the order of creation decides which
 * is on top. ShowBoardMarks wipes the marks and redraws them from the state, while token moves and
 * cards are shown one at a time on request. Presses arrive from eventFilter at the handlers at the
 * end, which open or close the deed card.
 */
#include "ui/view/MainView.h"
#include "ui/view/MainViewParts.h"

namespace zelvanta {

using namespace main_view;

void MainView::BuildBoard(QWidget* central) {
  Controls& c = *c_;
  c.panBoard = MakePanel(central, "panBoard", QRect(0, 0, 684, 662), kSilver);
  c.panBoard->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 4);
  QWidget* board = c.panBoard;

  c.ImgWall = new QLabel(board);
  c.ImgWall->setObjectName("ImgWall");
  // The picture leaves 6 pixels of the panel free on each side: 6 + 672 + 6 = 684 across and 6 +
  // 650 + 6 = 662 down.
  c.ImgWall->setGeometry(6, 6, 672, 650);
  c.ImgWall->setAccessibleName("게임판");
  // Stretched once here, if it must be, rather than at every paint.
  pictures_->Add(pictures::kBoard, [wall = c.ImgWall](const QPixmap& picture) {
    if (picture.isNull()) return;
    // The target is in device pixels: at a ratio of 2 the picture becomes 1344 by 1300, and the
    // ratio set on the result makes it cover 672 by 650 on the label.
    QPixmap stretched =
        picture.scaled(QSize(672, 650) * picture.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(picture.devicePixelRatio());
    wall->setPixmap(stretched);
  });
  c.ImgWall->installEventFilter(this);
  c.squares = new BoardSquares(board, c.ImgWall->geometry(), state_);
  BuildSquareMarks(board);
  BuildBoardButtons(board);
  BuildTokens(board);

  // Made after the marks, buttons and tokens so that it lies above them.
  c.panStar = MakePanel(board, "panStar", QRect(108, 304, 177, 251), kCardBlue);
  c.panStar->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 3);
  c.panStar->setAccessibleName("권리증서 카드");
  c.panStar->installEventFilter(this);
  c.imgStar = new QLabel(c.panStar);
  c.imgStar->setObjectName("imgStar");
  c.imgStar->setGeometry(5, 5, 167, 241);
  c.imgStar->setScaledContents(true);
  // Square 2's card is only a starting picture; ShowSquareCard replaces it once it has loaded
  // another.
  pictures_->Add(c.imgStar, pictures::DeedCard(2));
  c.imgStar->setAccessibleName("권리증서 카드");
  // Both need the filter: the picture takes the presses inside, the panel those on its 5-pixel
  // edge.
  c.imgStar->installEventFilter(this);
  c.panStar->hide();
}

// Each square a player can own: its building picture and its owner mark.
void MainView::BuildSquareMarks(QWidget* board) {
  Controls& c = *c_;
  for (const SquarePlace& place : kSquarePlaces) {
    const int i = place.square;
    // A negative pictureLeft means a square without a building picture. Its ImgStat entry is not
    // filled, which is why the other methods test the pointer.
    if (place.pictureLeft >= 0) {
      auto* picture = new QLabel(board);
      picture->setObjectName(QStringLiteral("ImgStat%1").arg(i));
      const QSize size = UprightSide(i) ? QSize(31, 52) : QSize(52, 30);
      picture->setGeometry(QRect(QPoint(place.pictureLeft, place.pictureTop), size));
      picture->setScaledContents(true);
      picture->setAccessibleName(SquareLabel(i) + "의 건물");
      picture->setAccessibleDescription(QtText(BuildingsText(0)));
      // eventFilter reads the square number back from this property to know which card to open.
      picture->setProperty("square", i);
      picture->installEventFilter(this);
      c.ImgStat[i] = picture;
    }
  }
  // A second pass, so that the owner marks are created after the building pictures and lie above
  // them where they overlap.
  for (const SquarePlace& place : kSquarePlaces) {
    const int i = place.square;
    // The marks of squares 22 to 30 are set against the right edge of their 16-pixel box, the
    // others against the left.
    const bool rightColumn = i >= 22 && i <= 30;
    c.lblOwner[i] =
        TransparentLabel(board, QStringLiteral("lblOwner%1").arg(i), QRect(place.markLeft, place.markTop, 16, 15),
                         GulimChe(15), (rightColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    c.lblOwner[i]->setAccessibleName(SquareLabel(i) + "의 소유 표시");
    c.lblOwner[i]->setAccessibleDescription("주인 없음");
  }
}

void MainView::BuildBoardButtons(QWidget* board) {
  c_->btnHelp = new SpeedButton(board);
  c_->btnHelp->setObjectName("btnHelp");
  c_->btnHelp->setGeometry(532, 436, 41, 41);
  pictures_->Add(c_->btnHelp, pictures::kHelpButton);
  c_->btnHelp->setToolTip("도움말");
  c_->btnHelp->setAccessibleName("도움말");

  c_->btnPause = new SpeedButton(board);
  c_->btnPause->setObjectName("btnPause");
  c_->btnPause->setGeometry(491, 436, 41, 41);
  // The down state is the pause flag itself, read by IsPaused. The order buttons form group 1, so
  // this one has another number.
  c_->btnPause->setGroupIndex(2);
  c_->btnPause->setAllowAllUp(true);
  // The running picture; the pause handler swaps it with the paused one.
  pictures_->Add(c_->btnPause, pictures::kPauseStop);
  c_->btnPause->setToolTip("게임 중단 / 계속(컴퓨터만 게임을 할 때...)");
  c_->btnPause->setAccessibleName(c_->btnPause->toolTip());
  // Stays hidden until ShowGameInProgress finds that computers hold all the seats.
  c_->btnPause->hide();
}

// The tokens and the mover that walks in their place.
void MainView::BuildTokens(QWidget* board) {
  Controls& c = *c_;
  c.btnHorWall = new QLabel(board);
  c.btnHorWall->setObjectName("btnHorWall");
  c.btnHorWall->resize(37, 37);
  // Presses pass through the mover to whatever lies beneath it.
  c.btnHorWall->setAttribute(Qt::WA_TransparentForMouseEvents);
  c.btnHorWall->setAccessibleName("움직이는 말");
  c.btnHorWall->hide();
  for (int f = 1; f <= 3; ++f) {
    // These labels stay hidden and only hold the pictures, which ShowWalkStep copies to the mover.
    auto* frame = new QLabel(board);
    frame->setObjectName(QStringLiteral("btnHorWall%1").arg(f));
    frame->resize(37, 37);
    pictures_->Add(frame, pictures::MoverFrame(f));
    frame->setAccessibleName("움직이는 말");
    frame->hide();
    c.btnHorWallFrame[f] = frame;
  }

  for (int p = 1; p <= kMaxPlayers; ++p) {
    auto* token = new SpeedButton(board);
    token->setObjectName(QStringLiteral("btnHor%1").arg(p));
    token->resize(23, 23);
    pictures_->Add(token, pictures::Token(p));
    token->setToolTip(QStringLiteral("[%1] 번 게임자의 말").arg(p));
    token->setAccessibleName(token->toolTip());
    // The player's sell button does what the token does; Tab passes the tokens by.
    token->setFocusPolicy(Qt::NoFocus);
    token->hide();
    c_->btnHor[p] = token;
  }
}

void MainView::ShowBoardMarks() {
  // Clearing comes first because ShowSquareMark does not remove a building picture: a land that
  // has lost its buildings would keep the old one.
  ClearBoardMarks();
  for (int i = 1; i <= kSquares; ++i) {
    if (state_.owner[i] > 0) ShowSquareMark(i);
  }
}

void MainView::ClearBoardMarks() {
  Controls& c = *c_;
  for (int i = 1; i <= kSquares; ++i) {
    // Squares that are not in kSquarePlaces have no mark.
    if (c.lblOwner[i]) {
      c.lblOwner[i]->clear();
      // The names are set again because the squares may have been known only by number when the
      // labels were built.
      c.lblOwner[i]->setAccessibleName(SquareLabel(i) + "의 소유 표시");
      c.lblOwner[i]->setAccessibleDescription("주인 없음");
    }
    if (c.ImgStat[i]) {
      c.ImgStat[i]->clear();
      c.ImgStat[i]->setAccessibleName(SquareLabel(i) + "의 건물");
      c.ImgStat[i]->setAccessibleDescription(QtText(BuildingsText(0)));
    }
  }
}

// The square indexes the catalogue directly, so it must be within its range. With no name, square
// 7 becomes "7번 칸".
QString MainView::SquareLabel(int square) const {
  const std::string& name = Catalogue().squareName[square];
  return name.empty() ? QStringLiteral("%1번 칸").arg(square) : QtText(name);
}

void MainView::ShowSquareMark(int i) {
  Controls& c = *c_;
  if (!c.lblOwner[i]) return;
  const int owner = state_.owner[i];
  c.lblOwner[i]->setText(QString::fromStdString(OwnerMark(owner)));
  c.lblOwner[i]->setAccessibleDescription(IsPlayer(owner) ? QtText(state_.playerName[owner] + " 소유")
                                                          : QStringLiteral("주인 없음"));
  const int buildings = state_.buildings[i];
  // Only land with buildings gets a picture; otherwise the label is left as ClearBoardMarks made
  // it.
  if (buildings > 0 && Catalogue().kind[i] == kLand && c.ImgStat[i]) {
    // A picture that cannot be loaded is skipped: the control keeps what it showed.
    const PictureLoad load = LoadPicture(settings_.appDir, pictures::BoardBuilding(i, buildings));
    if (load.picture) {
      c.ImgStat[i]->setPixmap(*load.picture);
      c.ImgStat[i]->setAccessibleDescription(QtText(BuildingsText(buildings)));
    }
  }
}

void MainView::ShowSquareCard(int square) {
  const std::optional<CardPlace> place = CardPosition(square);
  // A square without a card position changes nothing, so a card already open stays open.
  if (!place) return;
  Controls& c = *c_;
  const PictureLoad load = LoadPicture(settings_.appDir, pictures::DeedCard(square));
  // A file that is there but cannot be loaded closes the card; a file that is not there goes on to
  // the lines below.
  if (load.exists && !load.picture) {
    c.panStar->hide();
    return;
  }
  // A missing card leaves the card shown before.
  if (load.picture) {
    c.imgStar->setPixmap(*load.picture);
    c.imgStar->setAccessibleName(QtText(Catalogue().squareName[square] + " 카드"));
    c.imgStar->setAccessibleDescription(QtText(DeedCardText(square)));
  }
  c.panStar->move(place->left, place->top);
  c.panStar->show();
  c.panStar->raise();
}

void MainView::HideSquareCard() { c_->panStar->hide(); }

// Moves the token without showing it; visibility is handled elsewhere.
void MainView::PlaceToken(int p, int square) {
  // Any number other than 1 or 2 means player 3's token.
  const int q = p == 1 || p == 2 ? p : 3;
  if (!IsSquare(square)) return;
  const TokenPlace at = TokenPlaceOn(q, square);
  c_->btnHor[q]->move(at.left, at.top);
  // A player without a name is announced by number, as in "[2] 번 게임자의 말, " followed by the
  // square's name.
  const std::string& name = state_.playerName[q];
  c_->btnHor[q]->setAccessibleName(QtText((name.empty() ? "[" + std::to_string(q) + "] 번 게임자" : name) + "의 말, " +
                                          Catalogue().squareName[square]));
}

void MainView::ShowWalkStep(int p, int square, int frame) {
  Controls& c = *c_;
  const int q = p == 1 || p == 2 ? p : 3;
  // The token moves along under the mover, so it already stands on the last square when EndWalk
  // hides the mover.
  PlaceToken(q, square);
  // A frame outside 1 to 3 keeps the picture of the step before.
  if (frame >= 1 && frame <= 3) c.btnHorWall->setPixmap(c.btnHorWallFrame[frame]->pixmap());
  // Centres the 37-pixel mover on the 23-pixel token: (37 - 23) / 2 = 7.
  c.btnHorWall->move(c_->btnHor[q]->x() - 7, c_->btnHor[q]->y() - 7);
  c.btnHorWall->show();
  // Painted at once, so the step is seen even if the caller does not return to the event loop
  // before the next one.
  c.btnHorWall->repaint();
  c_->btnHor[q]->repaint();
}

void MainView::EndWalk() { c_->btnHorWall->hide(); }

void MainView::onBoardPressed(Qt::MouseButton button, int x, int y) {
  if (button != Qt::LeftButton) return;
  // A result of 0 or less means the press hit no square.
  const int square = SquareAt(x, y);
  if (square > 0) ShowSquareCard(square);
}

// A building picture lies over the board and takes the press itself, so the square comes from the
// picture and not from coordinates.
void MainView::onBuildingPressed(int square, Qt::MouseButton button) {
  if (button == Qt::LeftButton) ShowSquareCard(square);
}

void MainView::onCardPressed(Qt::MouseButton button) {
  if (button == Qt::LeftButton) c_->panStar->hide();
}

}  // namespace zelvanta
