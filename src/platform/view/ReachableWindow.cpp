/*
 * Keeps windows reachable in two independent ways. One wraps the content of an oversized main
 * window in a scroll area and fixes the window's size; the other filters the application's events
 * and shifts a window as it is shown.
 */
#include "platform/view/ReachableWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

namespace zelvanta {
namespace {

// Told after the window's own show handler, which may have placed it.
class WindowsOnScreen : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::ShowToParent || !object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object);
    const Qt::WindowType type = window->windowType();
    if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog) || !window->screen()) return false;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame)) return false;
    // The right edge of a QRect is left + width - 1, hence the + 1. In an area 1920 wide from 0, a
    // frame 400 wide at 1700 moves to 1520. A frame wider than the area keeps its left edge in
    // view, as max is applied last.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(window->pos() + QPoint(x - frame.left(), y - frame.top()));
    return false;
  }
};

}  // namespace

void KeepWithinRoom(QMainWindow& window, const QSize& room) {
  QSize need = window.size();
  if (need.width() <= room.width() && need.height() <= room.height()) return;

  // Taken out first, since setting another central widget would delete it; the scroll area then
  // owns it.
  QWidget* content = window.takeCentralWidget();
  const int bars = (window.menuBar() ? window.menuBar()->sizeHint().height() : 0) +
                   (window.statusBar() ? window.statusBar()->height() : 0);
  content->setFixedSize(need.width(), need.height() - bars);
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName("frmMainformScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  window.setCentralWidget(scroll);

  // A scroll bar across takes height and one along the side takes width,
  // which may call for the other.
  const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  // With a bar of 16, a need of 1000 by 590 in a room of 800 by 600 starts without a bar down the
  // side. The bar across raises the height to 606, which calls for the other, and the window ends
  // at 800 by 600.
  const bool down = need.height() > room.height();
  if (down) need.rwidth() += bar;
  if (need.width() > room.width()) {
    need.rheight() += bar;
    if (!down && need.height() > room.height()) need.rwidth() += bar;
  }
  window.setFixedSize(std::min(need.width(), room.width()), std::min(need.height(), room.height()));
}

}  // namespace zelvanta

namespace zelvanta {

void KeepWindowsOnScreen() { qApp->installEventFilter(new WindowsOnScreen(qApp)); }

}  // namespace zelvanta
