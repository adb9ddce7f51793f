#include "platform/view/MessageBoxes.h"

#include "platform/Pictures.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"

namespace zelvanta {
namespace {

// The sale dialog's lavender face and ink, with the heading's purple edge.
const char* const kBoxStyle =
    "QMessageBox { background: #e2def2; }"
    "QMessageBox QLabel { color: #1c1838; background: transparent; }"
    "QMessageBox QPushButton { background: #f8f6ff; color: #1c1838; border: 1px solid #6a5fa8;"
    " border-radius: 4px; padding: 4px 14px; min-width: 64px; }"
    "QMessageBox QPushButton:hover { background: #ffffff; }"
    "QMessageBox QPushButton:pressed { background: #d4cdf0; }"
    "QMessageBox QPushButton:default { border: 2px solid #342868; }";

}  // namespace

void DressAsGameBox(QMessageBox& box) {
  // Its own style sheet wins over whatever the window beneath has set.
  box.setStyleSheet(kBoxStyle);
  box.setFont(GulimChe(14));
}

void ShowSign(QMessageBox& box, const std::string& appDir, MessageSign sign) {
  const char* picture = sign == MessageSign::kGoodNews   ? pictures::kGoodNews
                        : sign == MessageSign::kQuestion ? pictures::kQuestion
                                                         : pictures::kWarning;
  const PictureLoad load = LoadPicture(appDir, picture);
  if (load.picture) {
    box.setIconPixmap(*load.picture);
  } else {
    box.setIcon(sign == MessageSign::kGoodNews   ? QMessageBox::Information
                : sign == MessageSign::kQuestion ? QMessageBox::Question
                                                 : QMessageBox::Warning);
  }
}

QMessageBox::StandardButton AskInBox(QWidget* parent, const std::string& appDir, const QString& caption,
                                     const QString& text, MessageSign sign, QMessageBox::StandardButtons buttons) {
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setText(text);
  box.setStandardButtons(buttons);
  DressAsGameBox(box);
  ShowSign(box, appDir, sign);
  // A box asked in the middle of a wait holds the wait until it is answered,
  // so its answer cannot be held back for the wait's end.
  if (Pace::IsWaiting()) Pace::AnswerDuringWaits(&box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace zelvanta
