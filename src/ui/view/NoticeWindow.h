#pragma once

#include <QDialog>
#include <QPixmap>
#include <string>

class QLabel;
class QPushButton;

namespace zelvanta {

class Announcer;
class PicturesOnFirstShow;

// The timed notice: one line over the main window for a while, then gone.
class NoticeWindow : public QDialog {
  Q_OBJECT
 public:
  // appDir: the folder holding image/.
  NoticeWindow(QWidget* mainWindow, const std::string& appDir);

  // Shows text under the caption, centred over the main window, for ms
  // milliseconds of blocking wait; hidden again before it returns. Good news
  // carries the friendly sign instead of the warning.
  void ShowNotice(const QString& text, const QString& caption, int ms, bool goodNews = false);

  QLabel* lblMessage = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  QWidget* mainWindow_;
  QWidget* panel_ = nullptr;
  QLabel* sign_ = nullptr;
  QPixmap warningSign_;
  QPixmap goodNewsSign_;
  PicturesOnFirstShow* pictures_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace zelvanta
