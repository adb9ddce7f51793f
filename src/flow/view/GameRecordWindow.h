#pragma once

#include <QDialog>

#include "flow/GameRecord.h"
#include "ui/view/DialogHost.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zelvanta {

class FortuneChartView;

// The game's record, the fortune chart and the chances of winning, in three tabs. Never modal: it stays
// open beside the board and follows the game, newest line at the bottom.
//
//   GameRecordWindow record(context, gameRecord);
//   record.Open(GameRecordWindow::kChartTab);
//   record.Follow();     // after every event the game records
class GameRecordWindow : public QDialog {
  Q_OBJECT
 public:
  enum Tab { kLinesTab = 0, kChartTab = 1, kChancesTab = 2 };

  GameRecordWindow(const DialogContext& context, const GameRecord& record);

  // Shows the window on a tab, or brings it forward.
  void Open(Tab tab);
  // Lines recorded since the last call are appended; the view stays at the
  // bottom unless the reader scrolled up.
  void Follow();
  // The record began again (a new or a restored game).
  void Restart();
  // Writes the record as UTF-8 text; false (and a warning) when it cannot.
  bool SaveTo(const QString& path);

  void onSaveClicked();

  QTabWidget* tabs = nullptr;
  QPlainTextEdit* lines = nullptr;
  FortuneChartView* chart = nullptr;
  FortuneChartView* chances = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  const GameRecord& record_;
  DialogHost& host_;
  std::string appDir_;
  size_t linesShown_ = 0;
  bool placed_ = false;
};

}  // namespace zelvanta
