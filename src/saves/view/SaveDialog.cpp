/*
 * Shows the slots as rows of three buttons (pick, save or restore, delete) over a text summary.
 * The constructor builds what both modes share; Open sets the mode, and OnShown then fills in the
 * mode's texts and pictures and reads the captions afresh. Each action asks first, works on the
 * settings file through the slot functions, and reports a failure in a warning box. A restore does
 * not touch the running state here: it hands the new game on through gameRestored and closes the
 * dialog.
 */
#include "saves/view/SaveDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <ctime>

#include "platform/Ini.h"
#include "platform/Pictures.h"
#include "platform/view/Look.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "saves/ConfigBackup.h"
#include "saves/SavedGame.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

const char* const kHeadingStyle = "background: #2a3170; color: #ffd040; font: bold 13px; border-radius: 9px;";

// Rows are 34 high, so a step of 40 leaves a gap of 6. Row 5 starts at 82 + 4 * 40 = 242 and ends
// at 276, above the summary heading at 290.
constexpr int kRowTop = 82;
constexpr int kRowStep = 40;

}  // namespace

SaveDialog::SaveDialog(const DialogContext& context) : GameDialog(context) {
  setObjectName("frmSave");
  setWindowTitle(" ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(493, 459);
  setFont(QFont("굴림체", 10));
  // The dialog's own face only: a message box over it keeps its own colours.
  setStyleSheet("QDialog#frmSave { background: #1b2050; }");

  panTitle_ = new QLabel(this);
  panTitle_->setObjectName("panTitle");
  panTitle_->setGeometry(0, 0, 493, 40);
  panTitle_->setAlignment(Qt::AlignCenter);
  panTitle_->setStyleSheet("background: #0e1230; color: #ffd040; font: bold 18px;");

  MakeCaption(this, "Label1", "제목", {16, 50, 300, 22}, kHeadingStyle);
  actionHeading_ = MakeCaption(this, "Label2", "저장", {324, 50, 74, 22}, kHeadingStyle);
  MakeCaption(this, "Label3", "Del", {404, 50, 72, 22}, kHeadingStyle);

  // This button and btnOpenGlyph_ are never shown; they only hold the two pictures that OnShown
  // copies onto the row buttons.
  btnSaveGlyph_ = new SpeedButton(this);
  btnSaveGlyph_->setObjectName("btnSave");
  pictures_->Add(btnSaveGlyph_, pictures::kSaveGlyph);
  btnSaveGlyph_->hide();
  btnOpenGlyph_ = new SpeedButton(this);
  btnOpenGlyph_->setObjectName("btnOpen");
  pictures_->Add(btnOpenGlyph_, pictures::kOpenGlyph);
  btnOpenGlyph_->hide();

  const QString rowStyle =
      "QToolButton { background: #e8ecf8; border: 1px solid #8890c0; border-radius: 4px; }"
      "QToolButton:checked { background: #ffe9a8; border: 2px solid #d0a020; }";
  // The button arrays are declared with 6 elements, for slots 1 to 5 with element 0 left null.
  // Raising kSlotCount means enlarging them too, or this loop writes past their end.
  for (int n = 1; n <= kSlotCount; ++n) {
    const int top = kRowTop + kRowStep * (n - 1);
    btnMemo_[n] = new SpeedButton(this);
    btnMemo_[n]->setObjectName(QString("btnMemo%1").arg(n));
    btnMemo_[n]->setGeometry(16, top, 300, 34);
    btnMemo_[n]->setGroupIndex(1);
    btnMemo_[n]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnMemo_[n]->setStyleSheet(rowStyle);
    // n is captured by value, since the loop variable is gone by the time a button is pressed.
    connect(btnMemo_[n], &SpeedButton::activated, this, [this, n] { onSlotClicked(n); });

    btnSave_[n] = new SpeedButton(this);
    btnSave_[n]->setObjectName(QString("btnSave%1").arg(n));
    btnSave_[n]->setGeometry(324, top, 74, 34);
    btnSave_[n]->setStyleSheet(rowStyle);
    connect(btnSave_[n], &SpeedButton::activated, this, [this, n] { onSaveOrRestoreClicked(n); });

    btnDel_[n] = new SpeedButton(this);
    btnDel_[n]->setObjectName(QString("btnDel%1").arg(n));
    btnDel_[n]->setGeometry(404, top, 72, 34);
    pictures_->Add(btnDel_[n], pictures::kDeleteGlyph);
    btnDel_[n]->setToolTip("저장된 게임 삭제");
    btnDel_[n]->setAccessibleName(QString("슬롯 %1 삭제").arg(n));
    btnDel_[n]->setStyleSheet(rowStyle);
    connect(btnDel_[n], &SpeedButton::activated, this, [this, n] { onClearClicked(n); });
  }
  // OnShown gives the focus to the row that is down, so one has to be down from the start. It does
  // not reset the choice, so the marked row carries over when the same dialog object is opened
  // again.
  btnMemo_[1]->setDownState(true);

  MakeCaption(this, "Label4", "게임 내용", {16, 290, 460, 22}, kHeadingStyle);
  memoView_ = new QPlainTextEdit(this);
  memoView_->setObjectName("Memo1");
  memoView_->setGeometry(16, 316, 400, 130);
  memoView_->setReadOnly(true);
  memoView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoView_->setStyleSheet("background: #fbf8ee; color: #181820;");
  memoView_->setAccessibleName("게임 내용");
  memoView_->setTabChangesFocus(true);

  auto* close = new SpeedButton(this);
  close->setObjectName("RxSpeedButton16");
  close->setGeometry(430, 402, 45, 44);
  pictures_->Add(close, pictures::kCloseButton);
  close->setToolTip("닫기");
  close->setAccessibleName("닫기");
  connect(close, &SpeedButton::activated, this, &QDialog::reject);
}

void SaveDialog::Open(Mode mode) {
  // Must be set before exec, which shows the dialog and so runs OnShown, where the mode is read.
  mode_ = mode;
  exec();
}

void SaveDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OnShown();
}

void SaveDialog::OnShown() {
  // Placed anew at each showing, because the main window may have moved in between.
  move(host_.MainTopLeft() + QPoint(95, 131));
  const bool saving = mode_ == Mode::kSave;
  panTitle_->setText(saving ? "게임 저장(Save)" : "게임 불러오기(Restore)");
  setWindowTitle(saving ? "게임 저장" : "게임 불러오기");
  actionHeading_->setText(saving ? "저장" : "불러오기");
  for (int n = 1; n <= kSlotCount; ++n) {
    // The same buttons serve both modes, so picture, tip and accessible name are all set again at
    // each showing.
    btnSave_[n]->copyPictureFrom(saving ? btnSaveGlyph_ : btnOpenGlyph_);
    btnSave_[n]->setToolTip(saving ? "이 칸에 현재 게임 저장" : "이 칸의 게임 불러오기");
    btnSave_[n]->setAccessibleName(QString(saving ? "슬롯 %1에 저장" : "슬롯 %1 불러오기").arg(n));
  }
  // The summary stays blank until a row is used, even though one row is already marked.
  memoView_->clear();
  // A file that cannot be read holds games nobody can see: not empty slots.
  const bool unreadable = IniReadProblem(settings_.configFile).has_value();
  const auto captions = SlotCaptions(settings_.configFile);
  for (int n = 1; n <= kSlotCount; ++n) ShowSlotCaption(n, unreadable ? "읽을 수 없음..." : QtText(captions[n]));
  // The keyboard starts on the slot that is down; the arrows move between slots.
  for (int n = 1; n <= kSlotCount; ++n) {
    if (btnMemo_[n]->downState()) btnMemo_[n]->setFocus();
  }
}

void SaveDialog::ShowSlotCaption(int n, const QString& caption) {
  btnMemo_[n]->setText(caption);
  // The caption is inserted last, so a percent sign in a hand-edited "SaveTime" is not taken for a
  // placeholder.
  btnMemo_[n]->setAccessibleName(QStringLiteral("슬롯 %1: %2").arg(n).arg(caption.trimmed()));
}

void SaveDialog::ShowSlotSummary(int n) {
  // The slot shown is the slot marked, however it came to be shown.
  btnMemo_[n]->setDownState(true);
  memoView_->clear();
  // Read from the file rather than from what the dialog last did, so after a failed save or clear
  // it still shows what the slot really holds.
  for (const std::string& line : SlotSummaryLines(settings_.configFile, n)) {
    memoView_->appendPlainText(QtText(line));
  }
  // Appending can leave the view at the last line; this brings the save date at the top back into
  // sight.
  memoView_->moveCursor(QTextCursor::Start);
  memoView_->ensureCursorVisible();
}

void SaveDialog::onSlotClicked(int n) { ShowSlotSummary(n); }

void SaveDialog::onClearClicked(int n) {
  if (!cues_.ConfirmBox("   현재 저장된 게임을 삭제(Delete)할까요???   ", "게임 삭제")) return;
  try {
    ClearSlot(settings_.configFile, n);
    // Skipped when ClearSlot throws, so a failed delete keeps the old caption. At the next showing
    // the row reads the marker from the file instead of this text.
    ShowSlotCaption(n, kEmptySlotCaption);
  } catch (const IniWriteError& error) {
    cues_.WarnBox(IniWriteFailureText("게임을 삭제하지 못했습니다.", error));
  }
  // Runs after success and failure alike: a cleared slot gives no lines, which empties the
  // summary.
  ShowSlotSummary(n);
}

void SaveDialog::onSaveOrRestoreClicked(int n) {
  if (mode_ == Mode::kSave) {
    SaveInto(n);
  } else {
    RestoreFrom(n);
  }
}

void SaveDialog::SaveInto(int n) {
  // Without a game the slot would be overwritten with one nobody can restore.
  if (!HasGameToSave(state_)) {
    cues_.WarnBox("진행 중인 게임이 없어 저장할 수 없습니다.");
    return;
  }
  if (!cues_.ConfirmBox("   현재 게임을 저장(Save)할까요???   ", "게임 저장")) return;
  try {
    // WriteSlot runs first, as the argument, so if it throws the caption stays as it was. The text
    // it returns is the stamp it stored, which saves reading the file again.
    ShowSlotCaption(n, QtText(WriteSlot(state_, settings_.configFile, n, std::time(nullptr))));
  } catch (const IniWriteError& error) {
    cues_.WarnBox(IniWriteFailureText("게임을 저장하지 못했습니다.", error));
  }
  ShowSlotSummary(n);
}

void SaveDialog::RestoreFrom(int n) {
  if (!cues_.ConfirmBox("   현재 게임을 불러(Restore)올까요???   ", "게임 불러오기")) return;
  // The slot is checked before anything changes: an empty or damaged slot
  // leaves the running game as it was.
  GameState restored = state_;
  // A refusal leaves restored equal to state_; on success it already holds the slot's game and the
  // backup is not consulted.
  if (const auto refusal = RestoreSlot(restored, settings_.configFile, n)) {
    // A damaged slot may still be whole in the backup the saves keep.
    const auto offer = OfferFromBackup(state_, settings_.configFile, *refusal);
    // There is no offer for an empty slot, or when the backup cannot give the slot back either.
    // The warning then names the settings file's own problem, not the backup's.
    if (!offer) {
      cues_.WarnBox(RefusalText(*refusal));
      return;
    }
    // Declining ends the attempt without a further message, and the dialog stays open for another
    // slot.
    if (!cues_.ConfirmBox(offer->question, "백업에서 불러오기")) return;
    restored = offer->game;
  }
  cues_.PlayCue(Cue::kFanfare);
  // The window holds the game: it takes the restored one.
  emit gameRestored(restored);
  // Comes after the signal, so a directly connected window already has the game when exec returns.
  accept();
}

}  // namespace zelvanta
