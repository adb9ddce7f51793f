/*
 * Draws the ranking table in the middle of the board and fills it from the game state.
 * BuildScoreboard makes a heading and one row per possible player, each cell being a bevel frame
 * with a transparent label over it. ShowRanking then only changes texts and the visibility of the
 * third row, so the table has to be built first. Rows stand for places in the ranking, so a
 * player's line can move from one row to another.
 */
#include "ui/view/MainView.h"
#include "ui/view/MainViewParts.h"

namespace zelvanta {

using namespace main_view;

// The board, the mover picture, the tokens, the squares and the card must exist already, as they
// are used or raised here.
void MainView::BuildScoreboard() {
  Controls& c = *c_;
  QWidget* board = c.panBoard;
  const QFont font = GulimChe(13);
  auto frame = [&](const QString& name, int left, int top, int width) {
    auto* bevel = new BevelFrame(board);
    bevel->setObjectName(name);
    // Frames are 19 high and rows 20 apart, which leaves one pixel between them.
    bevel->setGeometry(left, top, width, 19);
    return bevel;
  };
  auto label = [&](const QString& name, int left, int top, int width, Qt::Alignment alignment) {
    // A label 13 high placed 3 below the top of a 19-pixel frame leaves 3 pixels under it as well.
    return TransparentLabel(board, name, QRect(left, top, width, 13), font, alignment | Qt::AlignVCenter);
  };

  // The first heading spans two columns of the rows below: 21 for the mark, a gap of 1 and 77 for
  // the name make 99.
  frame("Bevel1", 322, 478, 99);
  frame("Bevel20", 422, 478, 47);
  frame("Bevel21", 470, 478, 47);
  frame("Bevel22", 518, 478, 55);
  label("Label11", 324, 481, 93, Qt::AlignHCenter)->setText("게임자");
  label("Label12", 424, 481, 41, Qt::AlignHCenter)->setText("현금");
  label("Label13", 472, 481, 41, Qt::AlignHCenter)->setText("증서");
  label("Label14", 520, 481, 49, Qt::AlignHCenter)->setText("총자산");

  // Row frames by row and column, as the board was designed.
  static const char* const kRowFrames[4][5] = {{},
                                               {"Bevel2", "Bevel5", "Bevel8", "Bevel11", "Bevel17"},
                                               {"Bevel3", "Bevel6", "Bevel9", "Bevel12", "Bevel18"},
                                               {"Bevel3_1", "Bevel3_2", "Bevel3_3", "Bevel3_4", "Bevel3_5"}};
  // Slot 0 is a filler, so that the row number is the index; kRowFrames does the same.
  static const char* const kMarks[] = {"", "①", "②", "③"};
  for (int k = 1; k <= kMaxPlayers; ++k) {
    // Row 1 starts at 498 and row 3 at 538, following the heading at 478.
    const int top = 478 + 20 * k;
    std::vector<QWidget*> row = {frame(kRowFrames[k][0], 322, top, 21), frame(kRowFrames[k][1], 344, top, 77),
                                 frame(kRowFrames[k][2], 422, top, 47), frame(kRowFrames[k][3], 470, top, 47),
                                 frame(kRowFrames[k][4], 518, top, 55)};
    c.lblTop[k] = label(QStringLiteral("lblTop%1").arg(k), 326, top + 3, 14, Qt::AlignHCenter);
    c.lblTop[k]->setText(kMarks[k]);
    c.lblName[k] = label(QStringLiteral("lblName%1").arg(k), 347, top + 3, 71, Qt::AlignHCenter);
    c.lblMoney[k] = label(QStringLiteral("lblMoney%1").arg(k), 424, top + 3, 41, Qt::AlignRight);
    c.lblMoney2[k] = label(QStringLiteral("lblMoney2%1").arg(k), 472, top + 3, 41, Qt::AlignRight);
    c.lblMoney3[k] = label(QStringLiteral("lblMoney3%1").arg(k), 520, top + 3, 49, Qt::AlignRight);
    if (k == 3) {
      row.insert(row.end(), {c.lblTop[k], c.lblName[k], c.lblMoney[k], c.lblMoney2[k], c.lblMoney3[k]});
      c.thirdRow = row;
    }
  }
  // The tokens, the mover picture and the card stay above the scoreboard;
  // the squares' focus frames above the tokens, under the card.
  c.btnHorWall->raise();
  // raise() lifts a widget above its siblings, so the last one raised ends on top. The order of
  // these calls is the stacking order.
  for (int p = 1; p <= kMaxPlayers; ++p) c_->btnHor[p]->raise();
  c.squares->raise();
  c.panStar->raise();
}

void MainView::ShowRanking() {
  Controls& c = *c_;
  const Scoreboard scoreboard = Ranking(state_);
  for (QWidget* widget : c.thirdRow) widget->setVisible(scoreboard.thirdRowShown);
  // Stops at the shorter of the ranking and the table. With two rows in the ranking, the labels of
  // row 3 keep their old texts.
  for (size_t k = 0; k < scoreboard.rows.size() && k < kMaxPlayers; ++k) {
    const RankingRow& row = scoreboard.rows[k];
    // Ranking entries count from 0 and labels from 1.
    const int r = static_cast<int>(k) + 1;
    c.lblTop[r]->setText(QString::fromStdString(row.mark));
    ShowElided(c.lblName[r], QString::fromStdString(row.name));
    c.lblMoney[r]->setText(QString::fromStdString(row.cashText));
    c.lblMoney2[r]->setText(QString::fromStdString(row.deedText));
    c.lblMoney3[r]->setText(QString::fromStdString(row.totalText));
  }
}

}  // namespace zelvanta
