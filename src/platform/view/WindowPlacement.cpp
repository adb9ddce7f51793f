/*
 * Keeps a window's position between runs in the settings file. On the way back the parsed place,
 * the frame size and the free areas of the screens go to PlaceOnScreens, and the window moves only
 * if that yields a place.
 */
#include "platform/view/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Ini.h"
#include "platform/WindowPlace.h"

namespace zelvanta {

void PutWhereItWas(QWidget& window, const std::string& configFile) {
  const auto kept = ParseWindowPlace(IniReadString(configFile, "Main", kWindowPlaceKey, ""));
  if (!kept) return;
  std::vector<Area> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect free = screen->availableGeometry();
    screens.push_back({free.x(), free.y(), free.width(), free.height()});
  }
  const QSize frame = window.frameGeometry().size();
  if (const auto place = PlaceOnScreens(*kept, frame.width(), frame.height(), screens)) {
    window.move(place->x, place->y);
  }
}

void KeepWhereItIs(const QWidget& window, const std::string& configFile) {
  // x() and y() include the frame, as move() does, so the position does not drift from run to run.
  IniWriteString(configFile, "Main", kWindowPlaceKey, WindowPlaceText({window.x(), window.y()}));
}

}  // namespace zelvanta
