// Play across computers from the main window: hosting, joining, and what a
// seat played elsewhere rolls, sells or gives up.
#include <QHostAddress>
#include <utility>

#include "flow/view/HostedTable.h"
#include "flow/view/JoinedTable.h"
#include "flow/view/MainWindow.h"
#include "net/view/NetworkDialogs.h"
#include "platform/view/DialogLoop.h"
#include "saves/SavedGame.h"
#include "trade/view/SaleDialog.h"
#include "ui/view/MainView.h"

namespace zelvanta {

void MainWindow::RollFromElsewhere() {
  rollFromElsewhere_ = true;
  onDiceClicked();
  rollFromElsewhere_ = false;
}

// A seat's own sale, decided at another computer, carried out at the
// dialog's pace as a computer's answer is.
void MainWindow::SellFromElsewhere(int seller, const SaleAnswer& answer) {
  const bool wasBusy = std::exchange(busy_, true);
  const bool beating = heartbeat_.isEnabled();
  heartbeat_.setEnabled(false);
  saleDialog_->AskSeat(seller, answer);
  RunBesideTheGame(*saleDialog_);
  heartbeat_.setEnabled(beating && !leaving_);
  busy_ = wasBusy;
  if (host_) host_->TurnSettled();
}

void MainWindow::GiveUpFromElsewhere(int seller) {
  TakeNow(ShowNotice(state().playerName[seller] + "님은 파산(게임포기)했습니다.", "파산신청", 4));
  game_.Sale(*this).GiveUp(seller);
  ShowRanking();
  if (host_) host_->TurnSettled();
  // The heartbeat passes the seat over and names the winner.
  if (!busy_ && holds_ == 0) heartbeat_.setEnabled(true);
}

void MainWindow::SendSale(int, const SaleAnswer& answer) {
  if (joined_) joined_->SendSale(answer);
}

bool MainWindow::StartHosting(const QString& address, quint16 port, const QString& code, QString* reason) {
  if (joined_ || host_) {
    if (reason) *reason = "이미 네트워크 게임 중입니다.";
    return false;
  }
  auto table = std::make_unique<HostedTable>(*this, game_);
  const QHostAddress where = address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
  if (!table->Open(where, port, code, reason)) return false;
  host_ = std::move(table);
  host_->GameBegun();
  ShowNetworkItems();
  return true;
}

void MainWindow::StartJoining(const QString& host, quint16 port, const QString& code, const QString& name,
                              bool asComputer) {
  if (joined_ || host_) return;
  // What this window showed is put aside for the host's game.
  heartbeat_.setEnabled(false);
  joined_ = std::make_unique<JoinedTable>(*this, game_);
  joined_->AnswerAsComputer(asComputer);
  connect(joined_.get(), &JoinedTable::ended, this, &MainWindow::OnTableEnded);
  joined_->Join(host, port, code, name);
  SetStatus("[" + host.toStdString() + "]의 게임에 참가하는 중입니다...");
  ShowNetworkItems();
}

// The host is gone: the window keeps what it showed, and the game is over here.
void MainWindow::OnTableEnded(const QString& reason) {
  if (!joined_ || leaving_) return;
  joined_.release()->deleteLater();
  game_.End();
  view_->StopDice();
  view_->ShowGameOver();
  OfferSaving();
  ShowNetworkItems();
  SetStatus(reason.toStdString());
  WarnBox(reason.toStdString());
}

void MainWindow::onHostMenu() {
  if (host_ || joined_) return;
  HoldGame();
  if (const std::optional<HostChoice> choice = AskWhereToHost(this)) {
    QString reason;
    if (StartHosting({}, choice->port, choice->code, &reason)) {
      TellHowToJoin(this, settings_.appDir, host_->Port(), host_->Code());
    } else {
      WarnBox(reason.toStdString());
    }
  }
  ReleaseGame();
}

void MainWindow::onJoinMenu() {
  if (host_ || joined_) return;
  std::optional<JoinChoice> choice;
  // Both questions hold the game: no computer rolls beneath them.
  WhileHeld([&] {
    // A game under way here is not thrown away unasked.
    if (HasGameToSave(state()) &&
        !ConfirmBox("   진행 중인 게임을 끝내고 다른 컴퓨터의 게임에 참가할까요???   ", "게임 참가")) {
      return;
    }
    choice = AskWhatToJoin(this);
  });
  if (choice) StartJoining(choice->host, choice->port, choice->code, choice->name);
}

void MainWindow::onEndNetworkMenu() {
  if (host_) {
    host_->Close("호스트가 네트워크 게임을 끝냈습니다.");
    host_.release()->DeleteWhenDone();
    for (int p = 1; p <= kMaxPlayers; ++p) view_->ShowPresence(p, {});
  }
  if (joined_) {
    joined_->Leave();
    OnTableEnded("네트워크 게임에서 나왔습니다.");
  }
  ShowNetworkItems();
}

void MainWindow::ShowNetworkItems() {
  const bool networked = host_ || joined_;
  mnHost_->setEnabled(!networked);
  mnJoin_->setEnabled(!networked);
  mnHandOver_->setEnabled(host_ != nullptr);
  mnNetEnd_->setEnabled(networked);
}
}  // namespace zelvanta
