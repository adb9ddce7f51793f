/*
 * Waits in nested event loops, so the caller stands still while the windows go on handling input.
 */
#include "platform/view/DialogLoop.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace zelvanta {

int RunBesideTheGame(QDialog& dialog) {
  const Qt::WindowModality modality = dialog.windowModality();
  dialog.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  const QMetaObject::Connection closed = QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  // A result left from an earlier showing must not pass for this one's.
  dialog.setResult(0);
  dialog.show();
  // A dialog that closed while it was being shown needs no loop.
  if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
  QObject::disconnect(closed);
  dialog.setWindowModality(modality);
  return dialog.result();
}

void RunUntil(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  // After the first check, `done` is asked again about every 20 ms.
  poll.start(20);
  loop.exec();
}

}  // namespace zelvanta
