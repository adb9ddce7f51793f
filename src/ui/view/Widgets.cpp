#include "ui/view/Widgets.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/view/SpeedButton.h"
#include "ui/view/BevelPanel.h"

namespace zelvanta {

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
  return metrics.elidedText(name, Qt::ElideRight, width - metrics.horizontalAdvance(suffix)) + suffix;
}

void ShowElided(QLabel* label, const QString& text) {
  label->setText(Elided(label->font(), text, label->contentsRect().width() - 2 * label->margin()));
  label->setToolTip(text);
  label->setAccessibleName(text);
}

}  // namespace zelvanta
