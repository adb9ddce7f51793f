/*
 * Adds a submenu of screen sizes to the game menu and stores the chosen size in the settings file.
 * A triggered entry runs Choose through whileHeld; Choose compares the size with the stored one,
 * writes it and tells the player how that went. The marks are read back from the file at each
 * opening, so after a failed write the next opening shows the old size.
 */
#include "flow/view/ScreenSizeMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <string>

#include "model/GameState.h"
#include "platform/Ini.h"
#include "platform/ProgramSettings.h"
#include "platform/ScreenFit.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"

namespace zelvanta {
namespace {

int StoredSize(const ProgramSettings& settings) {
  return ScreenSizeOrFit(IniReadInteger(settings.configFile, "Main", kScreenSizeKey, kFitScreen));
}

void Choose(QWidget& window, const ProgramSettings& settings, int size) {
  // Picking the size already stored writes nothing and opens no box.
  if (size == StoredSize(settings)) return;
  try {
    IniWriteInteger(settings.configFile, "Main", kScreenSizeKey, size);
  } catch (const IniWriteError& error) {
    AskInBox(&window, settings.appDir, "화면 크기",
             QtText(IniWriteFailureText("화면 크기를 저장하지 못했습니다.", error)), MessageSign::kWarning);
    return;
  }
  AskInBox(&window, settings.appDir, "화면 크기", "화면 크기는 게임을 다음에 시작할 때부터 바뀝니다.",
           MessageSign::kGoodNews);
}

}  // namespace

void AddScreenSizeMenu(QMenu& game, QWidget& window, const ProgramSettings& settings,
                       std::function<void(const std::function<void()>&)> whileHeld) {
  QMenu* menu = game.addMenu("화면 크기(&W)");
  menu->setObjectName("mnScreenSize");
  auto* group = new QActionGroup(menu);
  const auto add = [&](int size, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setData(size);
    group->addAction(action);
    // window and settings are held by reference and must outlive the menu's entries; size and
    // whileHeld are copied.
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, &settings, whileHeld, size] { whileHeld([&] { Choose(window, settings, size); }); });
  };
  add(kFitScreen, "화면에 맞춤(&F)", "mnScreenFit");
  menu->addSeparator();
  int key = 1;
  for (const int size : kScreenSizes) {
    const std::string name = "mnScreen" + std::to_string(size);
    // The access key is the entry's place in kScreenSizes, counted from 1, not its size.
    add(size, QString("%1 %(&%2)").arg(size).arg(key++), name.c_str());
  }
  QObject::connect(menu, &QMenu::aboutToShow, menu, [group, &settings] {
    const int stored = StoredSize(settings);
    for (QAction* action : group->actions()) action->setChecked(action->data().toInt() == stored);
  });
}

}  // namespace zelvanta
