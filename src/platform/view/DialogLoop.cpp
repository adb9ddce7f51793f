#include "platform/view/DialogLoop.h"

#include <QDialog>
#include <QEventLoop>

namespace zelvanta {

int RunBesideTheGame(QDialog& dialog) {
  const Qt::WindowModality modality = dialog.windowModality();
  dialog.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  const QMetaObject::Connection closed = QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog.setResult(0);
  dialog.show();
  // A dialog that closed while it was being shown needs no loop.
  if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
  QObject::disconnect(closed);
  dialog.setWindowModality(modality);
  return dialog.result();
}

}  // namespace zelvanta
