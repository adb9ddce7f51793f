#include "ui/view/AboutBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "platform/AppInfo.h"
#include "platform/view/MessageBoxes.h"

namespace zelvanta {
namespace {

// The licence in words, with its short name where it has one a reader could
// look up; the packaging's own "LicenseRef-" names are no words for a player.
QString LicenceLine() {
  const QString id = QString::fromUtf8(app_info::kLicense);
  const QString name = QString::fromUtf8(app_info::kLicenseName);
  if (id.isEmpty() || id.startsWith("LicenseRef-")) return name;
  if (name.isEmpty() || name == id) return "사용 허가: " + id;
  return QString("사용 허가: %1 (%2)").arg(name, id);
}

}  // namespace

void ShowAboutBox(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName("frmAbout");
  box.setWindowTitle("Zelvanta 정보");
  box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString("Zelvanta (젤반타) %1").arg(app_info::kVersion));
  box.setInformativeText("두세 명이 한 컴퓨터에서 함께 즐기는 우주 부동산 보드게임입니다.\n\n" + LicenceLine());
  DressAsGameBox(box);
  // The line on the game stays one line; the box grows to hold it.
  if (auto* words = box.findChild<QLabel*>("qt_msgbox_informativelabel")) words->setWordWrap(false);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace zelvanta
