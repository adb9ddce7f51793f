#pragma once

#include <QDialog>

#include "flow/NewGame.h"
#include "ui/view/GameDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelvanta {

class PicturesOnFirstShow;
class SpeedButton;

// The new-game dialog: player count, names, types, starting money and the
// monopoly option. Names and money stay as typed from one opening to the next.
class NewGameDialog : public GameDialog {
  Q_OBJECT
 public:
  explicit NewGameDialog(const DialogContext& context);

  void OnShown();
  void onPlayerCountChanged();
  void UpdatePlayerRows();
  void onEqualMoneyClicked();
  void onCloseClicked();
  void onStartClicked();
  // While the game is hosted for players at other computers, each seat may
  // also be "원격 사람", a person playing from another computer.
  void OfferSeatsElsewhere(bool offered);

 signals:
  // 시작 was pressed: the main window starts the game so set up.
  void gameSetUp(const NewGameSetup& setup);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildSeatRow(int p);

  QComboBox* playerCount_ = nullptr;
  QLabel* token_[4] = {};  // token pictures of players 1..3
  QLineEdit* nameEdit_[4] = {};
  QComboBox* seatKind_[4] = {};
  QSpinBox* startingCash_[4] = {};
  QFrame* thirdRowFrame_ = nullptr;
  QCheckBox* chkBuyStat_ = nullptr;
  QPushButton* btnStart_ = nullptr;
  SpeedButton* btnClose_ = nullptr;
};

}  // namespace zelvanta
