#pragma once

#include <QMessageBox>
#include <QString>
#include <string>

class QWidget;

namespace zelvanta {

// The sign a message carries: a warning or a refusal, good news, a question.
enum class MessageSign { kWarning, kGoodNews, kQuestion };

// A message box in the game's own colours, readable over any window it opens
// on, with the sign's picture of the program folder (or the desktop's sign
// when the picture cannot be loaded). Modal; returns the button pressed.
//
//   if (AskInBox(this, appDir, "게임 저장", "저장할까요?", MessageSign::kQuestion,
//                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) ...
// Gives a message box the game's colours and font, whatever it opens over.
void DressAsGameBox(QMessageBox& box);
// The sign's picture of the program folder on the box, or the desktop's sign
// when the picture cannot be loaded.
void ShowSign(QMessageBox& box, const std::string& appDir, MessageSign sign);

QMessageBox::StandardButton AskInBox(QWidget* parent, const std::string& appDir, const QString& caption,
                                     const QString& text, MessageSign sign,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace zelvanta
