// The players' questions, as the main window puts them to each seat: a
// person in the dialogs, the computer by its rules or by looking ahead, a
// seat played elsewhere over the network.
#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <utility>

#include "flow/HintTexts.h"
#include "flow/view/EscapeQuestion.h"
#include "flow/view/HostedTable.h"
#include "flow/view/MainWindow.h"
#include "flow/view/Thinking.h"
#include "landing/Landing.h"
#include "landing/view/CardPicker.h"
#include "landing/view/LandingDialog.h"
#include "model/Board.h"
#include "model/Money.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "trade/view/SaleDialog.h"

namespace zelvanta {

Later<bool> MainWindow::Confirm(std::string_view text, std::string_view caption) {
  return ConfirmBox(std::string(text), std::string(caption));
}

bool MainWindow::ConfirmBox(const std::string& text, const std::string& caption) {
  if (leaving_) return false;
  QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
  return AskInBox(parent, settings_.appDir, QtText(caption), QtText(text), MessageSign::kQuestion,
                  QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool MainWindow::IsComputerSeat(int p) const { return IsPlayer(p) && state().playerType[p] == kComputer; }

// A person answers in the dialogs; the computer's answer is known before the
// dialog shows and is shown at the dialogs' pace. The strong computer thinks
// on a copy of the game, off the window's thread.
std::optional<net::Answer> MainWindow::AskElsewhere(int p, const net::Question& question) {
  if (!host_ || !host_->AnswersElsewhere(p)) return std::nullopt;
  return host_->Ask(p, question);
}

Later<void> MainWindow::AnswerLanding(LandingSheet& sheet) {
  if (leaving_) return {};
  std::optional<bool> computerAnswer;
  net::Question question;
  question.kind = net::QuestionKind::kLanding;
  question.sheet = sheet;
  // A seat played elsewhere answers there; its answer is shown here at the
  // computer's pace. A seat lost meanwhile is the computer's.
  if (const auto answer = AskElsewhere(sheet.player, question)) {
    computerAnswer = !sheet.HasOffer() || answer->yes;
  } else if (IsComputerSeat(sheet.player) && sheet.HasOffer()) {
    const Offer offer = OfferOf(sheet);
    if (IsStrongComputer(state(), sheet.player)) {
      computerAnswer =
          ThinkAside([seat = strong_, s = state(), offer]() mutable { return seat.AcceptsOffer(s, offer); });
    } else {
      computerAnswer = computer_.AcceptsOffer(state(), offer);
    }
  } else if (IsComputerSeat(sheet.player)) {
    computerAnswer = true;
  }
  LandingSession session = game_.Landing(*this, sheet, computerAnswer);
  landingDialog_->ShowLanding(session);
  // The landing dialog went: the name to move blinks again.
  SetHeartbeat(true);
  return {};
}

Later<bool> MainWindow::UseEscapeTicket(int p) {
  net::Question question;
  question.kind = net::QuestionKind::kEscape;
  if (const auto answer = AskElsewhere(p, question)) return answer->yes;
  if (IsComputerSeat(p) && IsStrongComputer(state(), p)) {
    return ThinkAside([seat = strong_, s = state(), p]() mutable { return seat.UsesEscapeTicket(s, p); });
  }
  if (IsComputerSeat(p)) return computer_.UsesEscapeTicket(state(), p);
  if (leaving_) return false;
  return AskAboutEscape(p);
}

bool MainWindow::AskAboutEscape(int p) {
  EscapeQuestion question(this, [this, p] {
    const Judgement j = ThinkAside([seat = strong_, s = state(), p] { return seat.JudgeEscape(s, p); });
    return EscapeHintText(j);
  });
  return question.Ask();
}

bool MainWindow::AskAboutPurchase(int buyer, int seller, int square, int32_t price) {
  const std::string& deed = Catalogue().squareName[IsSquare(square) ? square : 0];
  const std::string text = state().playerName[IsPlayer(buyer) ? buyer : 0] + "님!!!  " +
                           state().playerName[IsPlayer(seller) ? seller : 0] + "님이 [" + deed + "] 권리증서를 " +
                           Grouped(price) + "만원에 팔려고 합니다.\n사면 은행 가격 " +
                           Grouped(IsSquare(square) ? Catalogue().price[square] : 0) + "만원을 내게 됩니다. 살까요???";
  return ConfirmBox(text, "권리증서 구입");
}

// Across computers nobody watches a sale: the buyer's seat decides, the rules'
// computer by its rule, a person here in a box, a person elsewhere there.
Later<bool> MainWindow::BuyerAccepts(int buyer, int seller, int square, int32_t price) {
  if (leaving_ || !IsPlayer(buyer)) return false;
  net::Question question;
  question.kind = net::QuestionKind::kBuyOffer;
  question.seller = seller;
  question.square = square;
  question.price = price;
  if (const auto answer = AskElsewhere(buyer, question)) return answer->yes;
  if (IsComputerSeat(buyer) || state().elsewhere[buyer]) return ComputerBuysDeed(state(), buyer, square, price);
  return AskAboutPurchase(buyer, seller, square, price);
}

std::string MainWindow::HintForOffer(const Offer& offer) {
  return OfferHintText(ThinkAside([seat = strong_, s = state(), offer] { return seat.JudgeOffer(s, offer); }));
}

std::string MainWindow::HintForSale(int seller) {
  return SaleHintText(ThinkAside([seat = strong_, s = state(), seller] { return seat.JudgeSale(s, seller); }));
}

// Leaving: no card (the rules take "no card" as a card worth nothing).
Later<int> MainWindow::PickCard(Deck deck) {
  if (leaving_) return 0;
  const int p = state().currentPlayer;
  // A pick elsewhere is a pick: the card is drawn here, as for a person here.
  if (host_ && host_->AnswersElsewhere(p)) {
    if (const std::optional<int> card = host_->AskForCard(p, deck)) return cardPicker_->PickCard(deck, *card);
  }
  return cardPicker_->PickCard(deck, IsComputerSeat(p) ? computer_.PicksCard(state(), deck, random_) : 0);
}

Later<void> MainWindow::RaiseCash(int seller) {
  if (leaving_) return {};
  // Menu actions wait while a computer sells, as during a roll.
  const bool wasBusy = std::exchange(busy_, true);
  const SaleAnswer answer =
      IsStrongComputer(state(), seller)
          ? ThinkAside([seat = strong_, s = state(), seller]() mutable { return seat.RaisesCash(s, seller); })
          : computer_.RaisesCash(state(), seller);
  saleDialog_->AskSeat(seller, answer);
  RunBesideTheGame(*saleDialog_);
  busy_ = wasBusy;
  return {};
}
}  // namespace zelvanta
