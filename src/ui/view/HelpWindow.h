#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "effects/GameDisplay.h"
#include "ui/view/HelpTexts.h"

class QTextEdit;
class QStackedWidget;

namespace zelvanta {

class PicturesOnFirstShow;
class SpeedButton;

// The help window: topic buttons on the left, the chosen topic's rule text
// and pictures on the right. Never modal; closing only hides it.
class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  HelpWindow(QWidget* mainWindow, GameDisplay& effects, const std::string& appDir);

  // Opens the window without waiting for it, or brings it forward. Topic
  // 1..8 is selected first (no "띵"); 0 keeps the page last shown. The cue
  // "도움말을보세요" plays before showing when cueFirst, after it otherwise.
  void OpenTopic(HelpTopic topic, bool cueFirst = false);
  // The openers: a help menu item (select, cue, show), the board's help
  // button (cue, show) and a dialog's help button (select, show, cue).
  void OpenFromMenu(HelpTopic topic) { OpenTopic(topic, true); }
  void OpenFromBoard() { OpenTopic(kNoTopic, true); }
  void OpenFromDialog(HelpTopic topic) { OpenTopic(topic, false); }
  // Over a dialog that stays open (and would keep it from answering):
  // selects the topic, shows the window modally, plays the cue and returns
  // once the window is closed.
  void OpenOverDialog(HelpTopic topic);
  // Puts the topic's button down and shows its page, silently.
  void SelectTopic(HelpTopic topic);

  // Handlers.
  void onTopicClicked(HelpTopic topic);
  void onCloseClicked();

  std::array<SpeedButton*, kHelpTopics + 1> btnHelp{};
  // The keyboard page's topic button.
  SpeedButton* btnKeys = nullptr;
  SpeedButton* RxSpeedButton16 = nullptr;
  QStackedWidget* topicPages = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWindow();
  void OnShown();
  void BuildPages();
  // At the foot of page 4: from the land card to the bases and the hotel.
  void BuildBuildingsPage(QWidget* page);
  // At the foot of page 8: deeds and buildings traded for bank notes.
  void BuildTradePage(QWidget* page);
  void BuildKeysPage();
  QTextEdit* AddMemo(QWidget* page, int pageIndex);

  QWidget* mainWindow_;
  GameDisplay& effects_;
  std::string appDir_;
  PicturesOnFirstShow* pictures_;
};

}  // namespace zelvanta
