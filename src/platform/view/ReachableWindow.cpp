#include "platform/view/ReachableWindow.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

namespace zelvanta {

void KeepWithinRoom(QMainWindow& window, const QSize& room) {
  QSize need = window.size();
  if (need.width() <= room.width() && need.height() <= room.height()) return;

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
  const bool down = need.height() > room.height();
  if (down) need.rwidth() += bar;
  if (need.width() > room.width()) {
    need.rheight() += bar;
    if (!down && need.height() > room.height()) need.rwidth() += bar;
  }
  window.setFixedSize(std::min(need.width(), room.width()), std::min(need.height(), room.height()));
}

}  // namespace zelvanta
