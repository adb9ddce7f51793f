/*
 * Runs the modal dialog that saves the game into a numbered slot, restores it from one or clears
 * one. Open stores the mode and blocks in exec(); showing the window leads through showEvent to
 * FormShow, which dresses the same row buttons for saving or restoring. Each row button passes its
 * slot number to a handler that acts on the config file in the shared game state. Deleting and
 * saving keep the dialog open and show the slot's summary again, while a successful restore closes
 * it.
 */
#include "saves/view/TfrmSave.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <ctime>

#include "flow/view/TfrmMainform.h"
#include "platform/Ini.h"
#include "platform/Pictures.h"
#include "platform/view/Look.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "saves/SavedGame.h"

namespace zelvanta {
namespace {

// Row n starts at 82 + 40 * (n - 1), so row 5 starts at 242 and ends at 276, just above the
// heading at 290. A sixth row would run into that heading.
constexpr int kRowTop = 82;
constexpr int kRowStep = 40;

QLabel* Heading(QWidget* parent, const char* name, const char* text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("background: #2a3170; color: #ffd040; font: bold 13px; border-radius: 9px;");
  return label;
}

}  // namespace

TfrmSave::TfrmSave(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmSave");
  setWindowTitle(" ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(493, 459);
  setFont(QFont("굴림체", 10));
  setStyleSheet("QDialog { background: #1b2050; }");
  const std::string& dir = main.state().appDir;

  panTitle_ = new QLabel(this);
  panTitle_->setObjectName("panTitle");
  panTitle_->setGeometry(0, 0, 493, 40);
  panTitle_->setAlignment(Qt::AlignCenter);
  panTitle_->setStyleSheet("background: #0e1230; color: #ffd040; font: bold 18px;");

  Heading(this, "Label1", "제목", {16, 50, 300, 22});
  Label2_ = Heading(this, "Label2", "저장", {324, 50, 74, 22});
  Heading(this, "Label3", "Del", {404, 50, 72, 22});

  // These two buttons stay hidden and only hold pictures. FormShow copies one of them onto every
  // row, so a change of mode loads no picture file again.
  btnSaveGlyph_ = new SpeedButton(this);
  btnSaveGlyph_->setObjectName("btnSave");
  btnSaveGlyph_->setPicture(PictureOrEmpty(dir, pictures::kSaveGlyph));
  btnSaveGlyph_->hide();
  btnOpenGlyph_ = new SpeedButton(this);
  btnOpenGlyph_->setObjectName("btnOpen");
  btnOpenGlyph_->setPicture(PictureOrEmpty(dir, pictures::kOpenGlyph));
  btnOpenGlyph_->hide();

  const QString rowStyle =
      "QToolButton { background: #e8ecf8; border: 1px solid #8890c0; border-radius: 4px; }"
      "QToolButton:checked { background: #ffe9a8; border: 2px solid #d0a020; }";
  // Slots count from 1 and entry 0 of each button array stays null. The arrays have six entries,
  // so kSlotCount may not exceed 5.
  for (int n = 1; n <= kSlotCount; ++n) {
    const int top = kRowTop + kRowStep * (n - 1);
    btnMemo_[n] = new SpeedButton(this);
    btnMemo_[n]->setObjectName(QString("btnMemo%1").arg(n));
    btnMemo_[n]->setGeometry(16, top, 300, 34);
    btnMemo_[n]->setGroupIndex(1);
    btnMemo_[n]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnMemo_[n]->setStyleSheet(rowStyle);
    // The slot number is captured by value because the loop variable is gone by the time of a
    // click.
    connect(btnMemo_[n], &SpeedButton::activated, this, [this, n] { btnMemo1Click(n); });

    btnSave_[n] = new SpeedButton(this);
    btnSave_[n]->setObjectName(QString("btnSave%1").arg(n));
    btnSave_[n]->setGeometry(324, top, 74, 34);
    btnSave_[n]->setStyleSheet(rowStyle);
    connect(btnSave_[n], &SpeedButton::activated, this, [this, n] { btnSave1Click(n); });

    btnDel_[n] = new SpeedButton(this);
    btnDel_[n]->setObjectName(QString("btnDel%1").arg(n));
    btnDel_[n]->setGeometry(404, top, 72, 34);
    btnDel_[n]->setPicture(PictureOrEmpty(dir, pictures::kDeleteGlyph));
    btnDel_[n]->setToolTip("저장된 게임 삭제");
    btnDel_[n]->setAccessibleName(QString("슬롯 %1 삭제").arg(n));
    btnDel_[n]->setStyleSheet(rowStyle);
    connect(btnDel_[n], &SpeedButton::activated, this, [this, n] { btnDel1Click(n); });
  }
  btnMemo_[1]->setDownState(true);

  Heading(this, "Label4", "게임 내용", {16, 290, 460, 22});
  Memo1_ = new QPlainTextEdit(this);
  Memo1_->setObjectName("Memo1");
  Memo1_->setGeometry(16, 316, 400, 130);
  Memo1_->setReadOnly(true);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1_->setStyleSheet("background: #fbf8ee; color: #181820;");

  auto* close = new SpeedButton(this);
  close->setObjectName("RxSpeedButton16");
  close->setGeometry(430, 402, 45, 44);
  close->setPicture(PictureOrEmpty(dir, pictures::kCloseButton));
  close->setToolTip("닫기");
  close->setAccessibleName("닫기");
  connect(close, &SpeedButton::activated, this, &QDialog::reject);
}

// The mode must be stored before exec(), which shows the window and so makes FormShow read it. The
// call returns once the dialog has closed.
void TfrmSave::Open(int mode) {
  nSaveMode = mode;
  exec();
}

void TfrmSave::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TfrmSave::FormShow() {
  move(main_.x() + 95, main_.y() + 131);
  // btnSave1Click makes the same test, so the captions and the action agree: 1 saves, and any
  // other value restores.
  const bool saving = nSaveMode == 1;
  panTitle_->setText(saving ? "게임 저장(Save)" : "게임 불러오기(Restore)");
  Label2_->setText(saving ? "저장" : "불러오기");
  for (int n = 1; n <= kSlotCount; ++n) {
    btnSave_[n]->copyPictureFrom(saving ? btnSaveGlyph_ : btnOpenGlyph_);
    btnSave_[n]->setToolTip(saving ? "이 칸에 현재 게임 저장" : "이 칸의 게임 불러오기");
    btnSave_[n]->setAccessibleName(QString(saving ? "슬롯 %1에 저장" : "슬롯 %1 불러오기").arg(n));
  }
  // The summary from an earlier showing may no longer match the file, so the memo starts empty
  // until a slot is chosen.
  Memo1_->clear();
  for (int n = 1; n <= kSlotCount; ++n) btnMemo_[n]->setText(QtText(SlotCaption(main_.state().configFile, n)));
}

void TfrmSave::ShowSlotSummary(int n) {
  Memo1_->clear();
  for (const std::string& line : SlotSummaryLines(main_.state(), main_.state().configFile, n)) {
    Memo1_->appendPlainText(QtText(line));
  }
  // The cursor goes back to the top so that a long summary is read from its first line.
  Memo1_->moveCursor(QTextCursor::Start);
  Memo1_->ensureCursorVisible();
}

void TfrmSave::btnMemo1Click(int n) { ShowSlotSummary(n); }

void TfrmSave::btnDel1Click(int n) {
  if (!main_.Confirm("   현재 저장된 게임을 삭제(Delete)할까요???   ", "게임 삭제")) return;
  try {
    ClearSlot(main_.state().configFile, n);
    // Reached only when ClearSlot did not throw. After a failed write the old caption stays, and
    // the summary below is read again either way.
    btnMemo_[n]->setText(kEmptySlotCaption);
  } catch (const IniWriteError& error) {
    main_.Warn(IniWriteFailureText("게임을 삭제하지 못했습니다.", error));
  }
  ShowSlotSummary(n);
}

void TfrmSave::btnSave1Click(int n) {
  if (nSaveMode == 1) {
    SaveInto(n);
  } else {
    RestoreFrom(n);
  }
}

void TfrmSave::SaveInto(int n) {
  if (!main_.Confirm("   현재 게임을 저장(Save)할까요???   ", "게임 저장")) return;
  try {
    // WriteSlot returns the new caption, so the row changes only once the write has succeeded.
    btnMemo_[n]->setText(QtText(WriteSlot(main_.state(), main_.state().configFile, n, std::time(nullptr))));
  } catch (const IniWriteError& error) {
    main_.Warn(IniWriteFailureText("게임을 저장하지 못했습니다.", error));
  }
  ShowSlotSummary(n);
}

void TfrmSave::RestoreFrom(int n) {
  if (!main_.Confirm("   현재 게임을 불러(Restore)올까요???   ", "게임 불러오기")) return;
  // The slot is checked before anything changes: an empty or damaged slot
  // leaves the running game as it was.
  if (const auto refusal = RestoreSlot(main_.state(), main_.state().configFile, n)) {
    // The dialog stays open after a refusal, so another slot can be tried.
    main_.Warn(RefusalText(*refusal));
    return;
  }
  main_.PlayCue(Cue::kFanfare);
  // The state already holds the restored game here; the main window shows it before accept() ends
  // the dialog.
  main_.ShowRestoredGame();
  accept();
}

}  // namespace zelvanta
