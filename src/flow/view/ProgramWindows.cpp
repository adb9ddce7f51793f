#include "flow/view/ProgramWindows.h"

#include <QApplication>
#include <QEvent>
#include <QThreadPool>
#include <QTimer>

namespace zelvanta {
namespace {

void KeepPaintHelpers() {
  // Qt paints large areas with the help of its global thread pool and waits
  // for those helpers; helpers that never retire cannot be caught retiring
  // at the moment a paint hands them work, which once left a paint waiting
  // for ever.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
  }
}

}  // namespace

ProgramDialogs::ProgramDialogs(MainWindow& main)
    : frmStart(main.dialogContext()),
      frmMove(main.dialogContext()),
      frmMoon(main.dialogContext()),
      frmSale(main.dialogContext(), main.game().Sale(main)),
      frmHelp(&main, main, main.settings().appDir),
      frmSave(main.dialogContext()),
      frmMessage(&main, main.settings().appDir) {
  main.AttachDialogs(&frmStart, &frmMove, &frmMoon, &frmSale, &frmHelp, &frmSave, &frmMessage);
}

ProgramWindows::ProgramWindows(const std::string& appDir, Random random, const std::string& configFile)
    : frmMainform(appDir, std::move(random), configFile), dialogs(frmMainform) {
  KeepPaintHelpers();
}

StartingWindows::StartingWindows(const std::string& appDir, Random random, const std::string& configFile)
    : frmMainform(appDir, std::move(random), configFile) {
  KeepPaintHelpers();
  qApp->installEventFilter(this);
}

StartingWindows::~StartingWindows() { qApp->removeEventFilter(this); }

bool StartingWindows::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::Paint && object == &frmMainform) {
    // Made once this paint is on the screen.
    QTimer::singleShot(0, this, &StartingWindows::MakeDialogs);
  } else if (IsInput(event->type())) {
    MakeDialogs();
  }
  return false;
}

void StartingWindows::MakeDialogs() {
  if (dialogs_) return;
  qApp->removeEventFilter(this);
  dialogs_ = std::make_unique<ProgramDialogs>(frmMainform);
}

}  // namespace zelvanta
