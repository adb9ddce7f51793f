#include <QApplication>
#include <QIcon>

#include "flow/view/TfrmMainform.h"
#include "flow/view/TfrmStart.h"
#include "landing/view/TfrmMoon.h"
#include "landing/view/TfrmMove.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "saves/view/TfrmSave.h"
#include "trade/view/TfrmSale.h"
#include "ui/view/TfrmHelp.h"
#include "ui/view/TfrmMessage.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zelvanta::InstallFontSubstitutes();
  const std::string appDir = QCoreApplication::applicationDirPath().toStdString();
  QApplication::setWindowIcon(QIcon(QString::fromStdString(appDir + "/" + zelvanta::pictures::kAppIcon)));

  // The eight windows, once each, in their fixed order; they live until the
  // program ends.
  zelvanta::TfrmMainform frmMainform(appDir, zelvanta::Random::FromClock());
  zelvanta::TfrmStart frmStart(frmMainform);
  zelvanta::TfrmMove frmMove(frmMainform);
  zelvanta::TfrmMoon frmMoon(frmMainform);
  zelvanta::TfrmSale frmSale(frmMainform);
  zelvanta::TfrmHelp frmHelp(&frmMainform, frmMainform, frmMainform.state().sAppDir);
  zelvanta::TfrmSave frmSave(frmMainform);
  zelvanta::TfrmMessage frmMessage(&frmMainform);
  frmMainform.AttachDialogs(&frmStart, &frmMove, &frmMoon, &frmSale, &frmHelp, &frmSave, &frmMessage);

  frmMainform.show();
  return QApplication::exec();
}
