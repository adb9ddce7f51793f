/*
 * Asks for the settings of a new game and hands them over as one NewGameSetup. The constructor
 * builds the controls once; each showing puts the player count and the seat kinds back to their
 * first items, while names, money and the monopoly box keep what they held. The player count
 * decides whether the third row is visible. Starting checks the names in play, emits gameSetUp and
 * then accepts; closing rejects and emits no setup. A seat's kind is read by its item's index, so
 * the order of those items matters.
 */
#include "flow/view/NewGameDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "flow/NewGame.h"
#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "saves/PlayerName.h"
#include "saves/view/PlayerNameValidator.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

// Fourth item of the kind boxes, there only while seats elsewhere are offered. The code knows it
// by index 3, so it has to stay last.
const char kElsewhereItem[] = "원격 사람";

const char* const kHeadingStyle = "font: bold 14px; color: #1c1c44;";

// Indexed by seat number, so entry 0 is only a filler; rows lie 48 pixels apart.
constexpr int kRowTop[] = {0, 132, 180, 228};
// In units of 만원. The tooltip and accessible name of the "=" button spell out the same 680 and
// must change with it.
constexpr int kDefaultMoney = 680;

}  // namespace

NewGameDialog::NewGameDialog(const DialogContext& context) : GameDialog(context) {
  setObjectName("frmStart");
  setWindowTitle("Zelvanta 게임을 시작합니다!!!");
  // Only a title bar is asked for, without a system close button; btnClose_ and the Escape key are
  // the ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(636, 388);
  setStyleSheet("QDialog { background: #e8ecf8; }");

  auto* Panel2 = new QLabel("몇명이 할까요?", this);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(24, 24, 200, 36);
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setStyleSheet("background: #2a3170; color: #ffd040; font: bold 16px; border-radius: 6px;");
  playerCount_ = new QComboBox(this);
  playerCount_->setObjectName("cboP_Count");
  playerCount_->addItems({"2 명", "3 명"});
  playerCount_->setGeometry(236, 26, 100, 32);
  playerCount_->setAccessibleName("게임자 수");
  NameWithChoice(playerCount_);
  // Connected after addItems, which already moves the index from -1 to 0: an earlier connection
  // would run UpdatePlayerRows before the third row's widgets exist.
  connect(playerCount_, &QComboBox::currentIndexChanged, this, &NewGameDialog::onPlayerCountChanged);

  MakeCaption(this, "Label1", "색", {24, 96, 60, 28}, kHeadingStyle);
  MakeCaption(this, "Label2", "이름", {96, 96, 220, 28}, kHeadingStyle);
  MakeCaption(this, "Label3", "종류", {328, 96, 120, 28}, kHeadingStyle);
  MakeCaption(this, "Label4", "돈(만원)", {460, 96, 110, 28}, kHeadingStyle);
  auto* btnEq_Money = new QPushButton("=", this);
  btnEq_Money->setObjectName("btnEq_Money");
  btnEq_Money->setGeometry(574, 96, 32, 28);
  btnEq_Money->setToolTip("모두 680만원으로");
  btnEq_Money->setAccessibleName("돈을 모두 680만원으로");
  connect(btnEq_Money, &QPushButton::clicked, this, &NewGameDialog::onEqualMoneyClicked);

  // Made before the rows so that the third row's controls are stacked above it. It spans 224 to
  // 268, four pixels beyond the 36-pixel fields at 228 on either side.
  thirdRowFrame_ = new QFrame(this);
  thirdRowFrame_->setObjectName("Shape13");
  thirdRowFrame_->setGeometry(18, kRowTop[3] - 4, 600, 44);
  thirdRowFrame_->setStyleSheet("background: #dde3f4; border-radius: 6px;");
  for (int p = 1; p <= 3; ++p) BuildSeatRow(p);

  chkBuyStat_ = new QCheckBox("토지독점이 되어야 기지건설 가능!!!", this);
  chkBuyStat_->setObjectName("chkBuyStat");
  chkBuyStat_->setGeometry(96, 290, 400, 28);

  btnStart_ = new QPushButton(" 게임시작", this);
  btnStart_->setObjectName("btnStart");
  btnStart_->setGeometry(400, 330, 150, 44);
  btnStart_->setStyleSheet("font: bold 16px;");
  // Enter in a field starts the game as the button does.
  btnStart_->setDefault(true);
  btnStart_->setAccessibleName("게임시작");
  connect(btnStart_, &QPushButton::clicked, this, &NewGameDialog::onStartClicked);

  btnClose_ = new SpeedButton(this);
  btnClose_->setObjectName("btnClose");
  btnClose_->setGeometry(562, 330, 45, 44);
  pictures_->Add(btnClose_, pictures::kCloseButton);
  btnClose_->setToolTip("닫기");
  btnClose_->setAccessibleName("닫기");
  connect(btnClose_, &SpeedButton::activated, this, &NewGameDialog::onCloseClicked);
}

// Player p's row: the token's colour, the name, the kind of seat, the money.
void NewGameDialog::BuildSeatRow(int p) {
  const int top = kRowTop[p];
  token_[p] = new QLabel(this);
  // Seat 1 is Panel3, because Panel2 is already the heading.
  token_[p]->setObjectName("Panel" + QString::number(p + 2));
  token_[p]->setGeometry(40, top + 4, 28, 28);
  token_[p]->setAlignment(Qt::AlignCenter);
  pictures_->Add(token_[p], pictures::Token(p));
  token_[p]->setAccessibleName(QString("게임자 %1의 색").arg(p));

  nameEdit_[p] = new QLineEdit(QString("Player %1").arg(p), this);
  nameEdit_[p]->setObjectName("P_Name" + QString::number(p));
  nameEdit_[p]->setGeometry(96, top, 220, 36);
  nameEdit_[p]->setMaxLength(kMaxPlayerNameLength);
  nameEdit_[p]->setValidator(new PlayerNameValidator(nameEdit_[p]));
  nameEdit_[p]->setAccessibleName(QString("게임자 %1 이름").arg(p));

  seatKind_[p] = new QComboBox(this);
  seatKind_[p]->setObjectName("P_Type" + QString::number(p));
  seatKind_[p]->addItems({"사람", "컴퓨터", "컴퓨터(고수)"});
  seatKind_[p]->setGeometry(328, top, 120, 36);
  seatKind_[p]->setAccessibleName(QString("게임자 %1 종류").arg(p));
  NameWithChoice(seatKind_[p]);

  startingCash_[p] = new QSpinBox(this);
  startingCash_[p]->setObjectName("P_Money" + QString::number(p));
  // The range comes before the value: a spin box starts with a maximum of 99 and would cut 680
  // down to that. The step of 5 binds only the arrows, so a typed 683 is accepted.
  startingCash_[p]->setRange(300, 1000);
  startingCash_[p]->setSingleStep(5);
  startingCash_[p]->setValue(kDefaultMoney);
  startingCash_[p]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  startingCash_[p]->setGeometry(460, top, 146, 36);
  startingCash_[p]->setAccessibleName(QString("게임자 %1 돈(만원)").arg(p));
}

void NewGameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OnShown();
}

void NewGameDialog::OnShown() {
  move(host_.CentredOnMain(frameGeometry().size()));
  cues_.PlayCue(Cue::kEnterNames);
  playerCount_->setCurrentIndex(0);
  for (int p = 1; p <= 3; ++p) seatKind_[p]->setCurrentIndex(0);
  // Called outright because setCurrentIndex(0) signals nothing when the index is 0 already, as at
  // the first showing.
  UpdatePlayerRows();
  nameEdit_[1]->setFocus();
}

void NewGameDialog::onPlayerCountChanged() { UpdatePlayerRows(); }

void NewGameDialog::UpdatePlayerRows() {
  // Compared with the item's text, as in onStartClicked, so the captions given in the constructor
  // have to match both places.
  const bool three = playerCount_->currentText() == "3 명";
  for (QWidget* w :
       std::initializer_list<QWidget*>{token_[3], nameEdit_[3], seatKind_[3], startingCash_[3], thirdRowFrame_}) {
    // Hiding leaves the third seat's values as they are; they return with the row.
    w->setVisible(three);
  }
}

void NewGameDialog::onEqualMoneyClicked() {
  for (int p = 1; p <= 3; ++p) startingCash_[p]->setValue(kDefaultMoney);
}

void NewGameDialog::onCloseClicked() { reject(); }

// The item counts of 3 and 4 make repeated calls harmless: the item is neither added twice nor
// removed when absent.
void NewGameDialog::OfferSeatsElsewhere(bool offered) {
  for (int p = 1; p <= 3; ++p) {
    QComboBox* type = seatKind_[p];
    if (offered && type->count() == 3) type->addItem(kElsewhereItem);
    if (!offered && type->count() == 4) type->removeItem(3);
  }
}

// A refused name leaves the dialog open with the focus on that field, and no setup is sent. Only
// the names of seats in play are checked, but all three rows are copied; setup.players tells how
// many count.
void NewGameDialog::onStartClicked() {
  NewGameSetup setup;
  setup.players = playerCount_->currentText() == "2 명" ? 2 : 3;
  // The validator sees only typing; a name set from outside (accessibility
  // tools) is checked here before it can reach a saved game.
  for (int p = 1; p <= setup.players; ++p) {
    if (!IsAcceptablePlayerName(nameEdit_[p]->text().toStdString())) {
      cues_.WarnBox("게임자 " + std::to_string(p) + "의 이름에 저장할 수 없는 글자가 있습니다. 이름을 고쳐 주세요.");
      nameEdit_[p]->setFocus();
      return;
    }
  }
  for (int p = 1; p <= 3; ++p) {
    setup.names[p] = nameEdit_[p]->text().toStdString();
    // The third item is the strong computer: a computer seat of its own
    // level; the fourth a person at another computer.
    const int item = seatKind_[p]->currentIndex();
    // Items 0 to 3 give human, computer, computer at kStrongLevel, and human with elsewhere set;
    // the first, second and fourth have level 0.
    setup.types[p] = item == 0 || item == 3 ? kHuman : kComputer;
    setup.levels[p] = item == 2 ? kStrongLevel : 0;
    setup.elsewhere[p] = item == 3;
    setup.money[p] = startingCash_[p]->value();
  }
  setup.monopoly = chkBuyStat_->isChecked();
  // Sent before accept, so a directly connected receiver has the setup by the time the dialog
  // reports that it was accepted.
  emit gameSetUp(setup);
  accept();
}

}  // namespace zelvanta
