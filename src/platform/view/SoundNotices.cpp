/*
 * Builds a warning box on the heap and shows it without a nested event loop, so the call returns
 * at once.
 */
#include "platform/view/SoundNotices.h"

#include <QMessageBox>

#include "platform/view/MessageBoxes.h"

namespace zelvanta {

void TellSoundLibraryMissing(QWidget* parent, const std::string& appDir) {
  auto* box = new QMessageBox(parent);
  box->setObjectName("soundLibraryMissing");
  // No pointer to the box is kept, so it has to delete itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle("소리");
  box->setText(
      "소리를 내는 데 필요한 라이브러리(SDL2_mixer)가 설치되어 있지 않아 소리 없이 게임합니다.\n"
      "소리 설정은 그대로 두었으니, 라이브러리를 설치하고 다시 시작하면 소리가 납니다.");
  box->setStandardButtons(QMessageBox::Ok);
  DressAsGameBox(*box);
  ShowSign(*box, appDir, MessageSign::kWarning);
  box->setModal(false);
  box->show();
}

}  // namespace zelvanta
