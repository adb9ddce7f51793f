#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace zelvanta {

class Announcer;

// The timed notice: one line over the main window for a while, then gone.
class TfrmMessage : public QDialog {
  Q_OBJECT
 public:
  // appDir: the folder holding image/.
  TfrmMessage(QWidget* mainWindow, const std::string& appDir);

  // Shows text under the caption, centred over the main window, for ms
  // milliseconds of blocking wait; hidden again before it returns.
  void ShowNotice(const QString& text, const QString& caption, int ms);

  QLabel* lblMessage = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  QWidget* mainWindow_;
  QWidget* panel_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace zelvanta
