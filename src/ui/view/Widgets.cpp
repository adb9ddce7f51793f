/*
 * Makes the simple controls that the windows share and fits long names into narrow labels. Each
 * Make function creates a widget under the given parent, which then owns it, and sets its name,
 * place and look. ShowElided cuts a text through Elided and keeps the whole of it in the tooltip
 * and accessible name. OnFirstShow puts off costly work by leaving a FirstShowWatch on the widget
 * as an event filter.
 */
#include "ui/view/Widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <utility>

#include "platform/view/SpeedButton.h"
#include "ui/view/BevelPanel.h"

namespace zelvanta {
namespace {

// Watches one widget for its first showing, then does its work and goes.
class FirstShowWatch : public QObject {
 public:
  // The widget is the watch's parent, so a widget that is never shown takes its watch and the work
  // with it when it is deleted.
  FirstShowWatch(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Show) {
      // The filter goes before the work runs, so a further Show event caused by the work cannot
      // start it again.
      watched->removeEventFilter(this);
      // Moves the function out and leaves work_ empty before calling it. The work must not be
      // empty itself: calling an empty std::function throws.
      std::exchange(work_, nullptr)();
      // The watch is still inside its own event filter here, so deleting it at once would pull the
      // object from under Qt.
      deleteLater();
    }
    // False lets the Show event go on to the widget.
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

BevelPanel* MakePanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour) {
  auto* panel = new BevelPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setColour(colour);
  return panel;
}

QLabel* MakePicture(QWidget* parent, const QString& name, const QRect& place, const QString& description) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setGeometry(place);
  picture->setScaledContents(true);
  picture->setAccessibleName(description);
  return picture;
}

SpeedButton* MakePictureButton(QWidget* parent, const QString& name, const QRect& place, const QPixmap& picture,
                               const QString& hint) {
  auto* button = new SpeedButton(parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setPicture(picture);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
    button->setAccessibleName(hint);
  }
  return button;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    const QString& style) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(style);
  return label;
}

QString Elided(const QFont& font, const QString& name, int width, const QString& suffix) {
  const QFontMetrics metrics(font);
  // The suffix's width is set aside first: with 100 pixels and a suffix of 30, the name is cut to
  // 70 and the suffix stays whole.
  return metrics.elidedText(name, Qt::ElideRight, width - metrics.horizontalAdvance(suffix)) + suffix;
}

void ShowElided(QLabel* label, const QString& text) {
  // The margin counts on both sides: a contents width of 104 with a margin of 2 leaves 100 pixels
  // for the text.
  label->setText(Elided(label->font(), text, label->contentsRect().width() - 2 * label->margin()));
  label->setToolTip(text);
  label->setAccessibleName(text);
}

// Nothing needs to keep the pointer, as the watch belongs to the widget. If the widget is already
// on the screen, the work waits for its next Show event.
void OnFirstShow(QWidget* widget, std::function<void()> work) { new FirstShowWatch(widget, std::move(work)); }

}  // namespace zelvanta
