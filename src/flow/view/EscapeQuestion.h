#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace zelvanta {

// A person in the black hole with the escape ticket: leave with it now? The
// question box with a hint button, which shows the strong computer's
// judgement and decides nothing.
class EscapeQuestion : public QDialog {
  Q_OBJECT
 public:
  EscapeQuestion(QWidget* parent, std::function<std::string()> hint);

  // True for 확인: the ticket is used.
  bool Ask();
  void onHintClicked();

  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHint = nullptr;
  QLabel* lblHint = nullptr;

 private:
  std::function<std::string()> hint_;
};

}  // namespace zelvanta
