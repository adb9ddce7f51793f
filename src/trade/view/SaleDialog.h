#pragma once

#include <QDialog>
#include <array>

#include "platform/view/Pace.h"
#include "trade/SaleSession.h"
#include "ui/view/GameDialog.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace zelvanta {

class BevelPanel;
class PicturesOnFirstShow;
class SpeedButton;

// The deed sale dialog: a seller's deeds sold to the bank or to another
// player, or the seller's bankruptcy. All of its rules live in SaleSession;
// the window passes every click to it and then shows the session again.
class SaleDialog : public GameDialog {
  Q_OBJECT
 public:
  // `session`: the game's sale, through which the dialog sells.
  SaleDialog(const DialogContext& context, const SaleSession& session);
  ~SaleDialog() override;

  // Fills the dialog for seller p (1..3); the opener then shows it modally.
  void PrepareSale(int p);
  // The game asks computer p to raise cash; the dialog shows `answer`
  // carried out at its pace.
  void AskSeat(int p, const SaleAnswer& answer);

  // Every way of closing (buttons, timer, system menu, Escape) passes here,
  // so OnClosed runs once per opening.
  void done(int result) override;

  // Handlers.
  void OnShown();
  void OnClosed();
  void onSellerClicked(int p);
  // b: 0 for btnBuy4, the bank; 1..3 for btnBuy1..3.
  void onBuyerClicked(int b);
  void onDeedLineClicked(int line);
  void onPriceFieldClicked();
  void onPriceUpClicked();
  void onPriceDownClicked();
  void onSellClicked();
  void onCloseClicked();
  void onBankruptClicked();
  void onTimer();
  void onHelpClicked();
  // The strong computer's hint for a person's sale; the person still decides.
  void onHintClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowWhoDecides();
  Task<void> SellAndShow();
  Task<void> GiveUpAndShow();
  Task<void> TickAndShow();
  // A sale or a give-up may wait for its questions; a second press meanwhile
  // is refused.
  bool Deciding();
  // One row of five notes (100, 50, 10, 5, 1) with their counts beneath.
  struct NoteRow {
    std::array<QLabel*, 5> note{};   // imgMon_01..05 / imgDon_01..05
    std::array<QLabel*, 5> empty{};  // imgMon_11..15 / imgDon_11..15
    std::array<QLabel*, 5> count{};  // lblMon_100..1 / lblDon_100..1
  };

  void BuildTitle();
  void BuildSeller();
  void BuildDeedPictures();
  void BuildBuyer();
  void BuildPrice();
  void BuildButtons();
  NoteRow BuildNotes(QWidget* parent, const QString& picturePrefix, const QString& countPrefix, int left, int top);

  // The session copied into the controls; called after every session call.
  void Refresh();
  void ShowNotes(const NoteRow& row, const NoteCounts& notes);
  void ShowDeedPictures();

  SaleSession session_;
  Task<void> decision_;
  bool deciding_ = false;
  GameTimer computerClock_;

  std::array<SpeedButton*, kMaxPlayers + 1> btnPlayer_{};
  std::array<SpeedButton*, kMaxPlayers + 1> btnBuy_{};  // [0] is btnBuy4, the bank
  QLabel* sellerName_ = nullptr;
  QListWidget* deedList_ = nullptr;
  QLabel* sellerCash_ = nullptr;
  NoteRow cashNotes_;
  QLabel* imgStar_ = nullptr;
  QLabel* imgStat_ = nullptr;
  QLabel* panBuyName_ = nullptr;
  QLabel* buyerCash_ = nullptr;
  QSpinBox* priceBox_ = nullptr;
  QObject* priceField_ = nullptr;  // the spin edit's text field
  NoteRow priceNotes_;
  SpeedButton* btnYes_ = nullptr;
  SpeedButton* btnPasan_ = nullptr;
  SpeedButton* btnHelp_ = nullptr;
  SpeedButton* btnClose_ = nullptr;
  QPushButton* btnHint_ = nullptr;
  QLabel* lblHint_ = nullptr;
  int hintSeller_ = 0;  // whose sale the hint shown is about

  // The deed and building count whose pictures are up, so that a refresh
  // reads the files only when they change.
  int picturedDeed_ = kNoDeedPicture;
  int picturedStat_ = 0;
  // A mouse button is held on the deed list: the click, not the change of
  // the current line, is the list's click.
  bool listPressed_ = false;
};

}  // namespace zelvanta
