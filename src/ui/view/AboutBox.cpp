#include "ui/view/AboutBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/AppInfo.h"
#include "platform/view/MessageBoxes.h"

namespace zelvanta {

void ShowAboutBox(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName("frmAbout");
  box.setWindowTitle("Zelvanta 정보");
  box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString("Zelvanta (젤반타) %1").arg(app_info::kVersion));
  box.setInformativeText(QString("두세 명이 한 컴퓨터에서 함께 즐기는 우주 부동산 보드게임입니다.\n\n사용 허가: %1\n%2")
                             .arg(app_info::kLicense, QString::fromUtf8(app_info::kLicenseName)));
  DressAsGameBox(box);
  // Wide enough that the line on the game stays one line.
  box.setStyleSheet(box.styleSheet() + "QLabel { min-width: 380px; }");
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace zelvanta
