/*
 * Asks a yes-or-no question in a modal box and shows a hint on request. The buttons end the dialog
 * as accepted or rejected, which Ask turns into its answer; the hint function runs only when its
 * button is clicked, and the box stays open.
 */
#include "flow/view/EscapeQuestion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/view/Look.h"

namespace zelvanta {

EscapeQuestion::EscapeQuestion(QWidget* parent, std::function<std::string()> hint)
    : QDialog(parent), hint_(std::move(hint)) {
  setObjectName("frmEscape");
  setWindowTitle("행운권 사용");
  auto* question = new QLabel("행운권(블랙홀 탈출)으로 블랙홀을 탈출할까요???", this);
  lblHint = new QLabel(this);
  lblHint->setObjectName("lblHint");
  lblHint->setWordWrap(true);
  // A label takes no focus by default, and onHintClicked moves the focus here.
  lblHint->setFocusPolicy(Qt::StrongFocus);
  lblHint->hide();
  btnOk = new QPushButton("확인", this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = new QPushButton("취소", this);
  btnCancel->setObjectName("btnCancel");
  btnHint = new QPushButton("힌트(H)", this);
  btnHint->setShortcut(QKeySequence(Qt::Key_H));
  btnHint->setObjectName("btnHint");
  // Leaves out the shortcut letter shown on the button's face.
  btnHint->setAccessibleName("힌트");
  btnHint->setAccessibleDescription("고수 컴퓨터라면 어떻게 할지와 이길 확률을 알려 줍니다");
  // Push buttons in a dialog are auto-default, so with the focus on it this one would otherwise
  // take Enter from btnOk.
  btnHint->setAutoDefault(false);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHint, &QPushButton::clicked, this, &EscapeQuestion::onHintClicked);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnHint);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question);
  layout->addWidget(lblHint);
  layout->addLayout(buttons);
}

// Escape and closing the window also reject, so both keep the ticket.
bool EscapeQuestion::Ask() { return exec() == QDialog::Accepted; }

void EscapeQuestion::onHintClicked() {
  const QString text = QtText(hint_());
  lblHint->setText(text);
  lblHint->setAccessibleName(text);
  lblHint->show();
  // The reader reads the hint where the focus lands.
  lblHint->setFocus();
}

}  // namespace zelvanta
