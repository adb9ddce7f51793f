/*
 * Builds the modal dialogs for opening a network game and for joining one. Each asking function
 * runs its dialog on the stack and copies the fields into a plain choice struct before the dialog
 * and its child widgets are destroyed, or returns nullopt. Nothing here opens a connection: the
 * caller acts on the choice, and passes the port and code to the notice that tells the host's
 * player what to hand on.
 */
#include "net/view/NetworkDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "net/HostServer.h"
#include "net/Protocol.h"
#include "platform/view/MessageBoxes.h"
#include "saves/PlayerName.h"
#include "saves/view/PlayerNameValidator.h"

namespace zelvanta {
namespace {

// The range starts above the privileged ports and ends at the largest 16-bit port, so the callers'
// casts to quint16 lose nothing.
QSpinBox* PortField(QWidget* parent) {
  auto* port = new QSpinBox(parent);
  port->setObjectName("spnPort");
  port->setRange(1024, 65535);
  port->setValue(kDefaultPort);
  port->setAccessibleName("포트");
  return port;
}

QLineEdit* Field(QWidget* parent, const char* name, const QString& accessible) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(accessible);
  return field;
}

// OK and Cancel in Korean, OK only while `ready` says the fields will do.
QDialogButtonBox* Buttons(QDialog& dialog, const QString& ok) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(ok);
  buttons->button(QDialogButtonBox::Cancel)->setText("취소");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

// Joins this computer's IPv4 addresses with commas, leaving out loopback, which other computers
// can't reach. With none found it returns a sentence in brackets, so the notice never shows a
// blank address.
QString Addresses() {
  QStringList list;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol) continue;
    list << address.toString();
  }
  return list.isEmpty() ? QString("(이 컴퓨터의 주소를 찾지 못했습니다)") : list.join(", ");
}

}  // namespace

std::optional<HostChoice> AskWhereToHost(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("frmHost");
  dialog.setWindowTitle("네트워크 게임 열기");
  auto* port = PortField(&dialog);
  auto* code = Field(&dialog, "edtCode", "참가 코드");
  code->setText(net::MakeJoinCode());
  code->setMaxLength(net::kMaxCodeLength);
  code->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]{1,16}"), code));
  // Created without a parent: addLayout below hands it to the dialog's layout, which then owns it.
  auto* form = new QFormLayout;
  form->addRow("포트(&P):", port);
  form->addRow("참가 코드(&C):", code);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("다른 컴퓨터의 게임자가 참가할 수 있도록 게임을 엽니다.", &dialog));
  layout->addLayout(form);
  layout->addWidget(Buttons(dialog, "게임 열기"));
  // The validator blocks wrong characters but still lets the field be emptied, and OK stays
  // enabled here, so accepting an empty code counts as a cancel.
  if (dialog.exec() != QDialog::Accepted || code->text().isEmpty()) return std::nullopt;
  return HostChoice{static_cast<quint16>(port->value()), code->text()};
}

void TellHowToJoin(QWidget* parent, const std::string& appDir, quint16 port, const QString& code) {
  // Each arg call fills the lowest marker left, so the calls must keep the order address, port,
  // code.
  const QString text = QString(
                           "게임을 열었습니다. 참가할 게임자에게 알려 주세요.\n\n"
                           "주소: %1\n포트: %2\n참가 코드: %3\n\n"
                           "새 게임에서 게임자 종류를 \"원격 사람\"으로 고르면 그 자리에 참가할 수 있습니다.\n"
                           "인터넷 너머의 게임자와는 VPN이나 SSH 터널을 거쳐 게임하세요.")
                           .arg(Addresses())
                           .arg(port)
                           .arg(code);
  AskInBox(parent, appDir, "네트워크 게임 열기", text, MessageSign::kGoodNews);
}

std::optional<JoinChoice> AskWhatToJoin(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("frmJoin");
  dialog.setWindowTitle("네트워크 게임 참가");
  auto* host = Field(&dialog, "edtHost", "호스트 주소");
  auto* port = PortField(&dialog);
  auto* code = Field(&dialog, "edtCode", "참가 코드");
  code->setMaxLength(net::kMaxCodeLength);
  auto* name = Field(&dialog, "edtName", "이름");
  name->setMaxLength(kMaxPlayerNameLength);
  name->setValidator(new PlayerNameValidator(name));
  auto* form = new QFormLayout;
  form->addRow("호스트 주소(&A):", host);
  form->addRow("포트(&P):", port);
  form->addRow("참가 코드(&C):", code);
  form->addRow("이름(&N):", name);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  auto* buttons = Buttons(dialog, "참가");
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  const auto check = [=] {
    // Host and name are trimmed before the test, so a name of three spaces keeps OK disabled. The
    // port needs no test because its spin box holds it in range.
    ok->setEnabled(!host->text().trimmed().isEmpty() && !code->text().isEmpty() && !name->text().trimmed().isEmpty());
  };
  for (QLineEdit* field : {host, code, name}) QObject::connect(field, &QLineEdit::textChanged, &dialog, check);
  // The fields start empty and no textChanged has fired yet, so without this first call OK would
  // begin enabled.
  check();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return JoinChoice{host->text().trimmed(), static_cast<quint16>(port->value()), code->text(), name->text().trimmed()};
}

}  // namespace zelvanta
