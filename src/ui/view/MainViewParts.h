/*
 * Holds the state and layout that the main view's files work on together. The build methods fill
 * the pointers in Controls, and the show methods later write game state through them, so a control
 * must be built before it is shown. Arrays for players and squares have one slot more than needed
 * and are used from index 1, so that a player or square number serves directly as the index. The
 * helpers create widgets under a Qt parent, which deletes them; the pointers here own nothing.
 */
#pragma once

// What the files of the main view share: the controls it made, where the
// squares' marks sit and the small helpers that build its labels. Only the
// main view's own files include it.

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <array>
#include <vector>

#include "model/Board.h"
#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/Assets.h"
#include "ui/BoardClicks.h"
#include "ui/PlayerPanel.h"
#include "ui/SpokenTexts.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/BoardSquares.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace main_view {

inline const QColor kSilver(192, 192, 192);
inline const QColor kYellow(255, 255, 0);
inline const QColor kCardBlue(0, 128, 255);
inline const QColor kOrange(255, 128, 0);
// aBlinkColor, steps 1..10.
inline const std::array<QColor, 11> kBlinkColours = {
    QColor(),         QColor(0xF9A4D9), QColor(0xF894D2), QColor(0xF885CD), QColor(0xF76FC4), QColor(0xF556BA),
    QColor(0xF332AB), QColor(0xF1109D), QColor(0xE90E97), QColor(0xDD0D8F), QColor(0xCE0D86)};

// The squares a player can own: where the mark sits on panBoard and, for
// lands, where the building picture sits (picture left -1: none).
struct SquarePlace {
  // The square's number, not a position in the table: entry 0 is square 2 and entry 4 is square 7,
  // so a square has to be searched for.
  int square;
  int markLeft, markTop;
  // Test pictureLeft for -1 before using either value; the top is then just a filler 0.
  int pictureLeft, pictureTop;
};
// The size must match the number of entries: with fewer entries than 28, std::array would fill up
// with places for square 0, and with more it would not compile.
inline constexpr std::array<SquarePlace, 28> kSquarePlaces = {{
    {2, 92, 540, 57, 523},    {3, 92, 490, 57, 467},    {5, 92, 378, 57, 359},    {6, 92, 324, -1, 0},
    {7, 92, 270, 57, 253},    {9, 92, 160, 57, 143},    {10, 92, 108, 57, 89},    {12, 110, 88, 92, 55},
    {13, 166, 88, 148, 55},   {15, 276, 88, 260, 55},   {16, 334, 88, -1, 0},     {17, 390, 88, 372, 55},
    {19, 502, 88, 483, 54},   {20, 556, 88, 539, 54},   {22, 576, 106, 595, 87},  {23, 576, 158, 595, 141},
    {25, 576, 268, 595, 251}, {26, 576, 322, -1, 0},    {27, 576, 376, 595, 357}, {29, 576, 488, 595, 467},
    {30, 576, 538, 595, 521}, {32, 558, 559, -1, 0},    {33, 504, 559, -1, 0},    {35, 392, 559, 373, 577},
    {36, 336, 559, -1, 0},    {37, 278, 559, 261, 577}, {39, 168, 559, 149, 577}, {40, 112, 559, 93, 577},
}};

// True for 1 to 10 and 22 to 30, so 10 and 22 are upright while 12 and 32 are not. In the table
// above, upright squares share their markLeft (92 or 576) and differ in height; the others share
// their markTop (88 or 559).
inline bool UprightSide(int square) { return square <= 10 || (square >= 22 && square <= 30); }

// Sets three roles because widgets differ in the one they fill with: labels use Window, lists use
// Base and buttons use Button. Without a colour group, setColor() changes the active, inactive and
// disabled colours alike.
inline void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Button, colour);
  widget->setPalette(palette);
  // A plain label paints no background of its own unless this is on.
  widget->setAutoFillBackground(true);
}

// Labels take their text colour from WindowText and buttons from ButtonText, so both are set.
inline void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

inline QLabel* TransparentLabel(QWidget* parent, const QString& name, const QRect& place, const QFont& font,
                                Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(alignment);
  SetTextColour(label, kYellow);
  // Clicks go through to the board picture beneath.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// A panel that shows one line of text centred on the player's colour.
inline QLabel* TextPanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour,
                         const QFont& font, const QString& hint) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setToolTip(hint);
  // Unlike TransparentLabel, this one is filled, so it covers whatever its parent draws beneath
  // it.
  SetBackground(label, colour);
  return label;
}

}  // namespace main_view

struct MainView::Controls {
  BevelPanel* panBoard = nullptr;
  QLabel* ImgWall = nullptr;
  BoardSquares* squares = nullptr;
  // Both arrays are indexed by square number, 1 to kSquares.
  std::array<QLabel*, kSquares + 1> lblOwner{};
  std::array<QLabel*, kSquares + 1> ImgStat{};
  QLabel* btnHorWall = nullptr;
  std::array<QLabel*, 4> btnHorWallFrame{};  // btnHorWall1..3
  BevelPanel* panStar = nullptr;
  QLabel* imgStar = nullptr;

  // Indexed by scoreboard row, not by player: ShowRanking fills row r from entry r - 1 of the
  // ranking.
  std::array<QLabel*, kMaxPlayers + 1> lblTop{}, lblName{}, lblMoney{}, lblMoney2{}, lblMoney3{};
  // The five frames and five labels of row 3, gathered so that ShowRanking can show or hide them
  // together.
  std::vector<QWidget*> thirdRow;

  // From here on the arrays are indexed by player number, with slot 0 left null.
  std::array<QLabel*, kMaxPlayers + 1> panName{}, panMoney{}, panW_Name{}, panW_Num{};
  std::array<QLabel*, kMaxPlayers + 1> presence{};  // lblPresence1..3
  std::array<QCheckBox*, kMaxPlayers + 1> luckyTicket{}, escapeTicket{};
  std::array<QListWidget*, kMaxPlayers + 1> lstOwner{};

  std::array<SpeedButton*, kMaxPlayers + 1> btnP_Order{}, btnHor{}, btnPlayer{};
  // Kept as plain widgets: after building, the panels are just enabled, disabled and repainted.
  std::array<QWidget*, kMaxPlayers + 1> panUser{};
  QWidget* panControl = nullptr;
  SpeedButton* btnGo = nullptr;
  BevelPanel* panDice = nullptr;
  QWidget* panDice2 = nullptr;
  SpeedButton* btnGoStart = nullptr;
  DiceWidget* RxDice1 = nullptr;
  DiceWidget* RxDice2 = nullptr;
  SpeedButton* btnHelp = nullptr;
  SpeedButton* btnPause = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* statusMessage = nullptr;
  Announcer* announcer = nullptr;
};

}  // namespace zelvanta
