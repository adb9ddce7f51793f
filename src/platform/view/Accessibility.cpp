#include "platform/view/Accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>

#include "platform/view/DiceWidget.h"
#include "platform/view/SpeedButton.h"

namespace zelvanta {
namespace {

constexpr char kDecorative[] = "zelvantaDecorative";
constexpr char kNamedWithChoice[] = "zelvantaNamedWithChoice";

// A picture button: named by its accessible name, else its caption, else
// its hint; both actions a screen reader offers run the click handlers.
class SpeedButtonAccessible : public QAccessibleWidget {
 public:
  explicit SpeedButtonAccessible(SpeedButton* button) : QAccessibleWidget(button, RoleOf(button)) {}

  // One of a group is a radio button; a button that stays down on its own, a
  // check box.
  static QAccessible::Role RoleOf(const SpeedButton* button) {
    if (!button->isCheckable()) return QAccessible::Button;
    return button->allowAllUp() ? QAccessible::CheckBox : QAccessible::RadioButton;
  }

  QAccessible::Role role() const override { return RoleOf(button()); }

  QString text(QAccessible::Text t) const override {
    const SpeedButton* b = button();
    if (t == QAccessible::Name) {
      if (!b->accessibleName().isEmpty()) return b->accessibleName();
      const QString caption = b->text().remove('&').trimmed();
      return caption.isEmpty() ? b->toolTip() : caption;
    }
    if (t == QAccessible::Description) {
      if (!b->accessibleDescription().isEmpty()) return b->accessibleDescription();
      return b->toolTip() == text(QAccessible::Name) ? QString() : b->toolTip();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const SpeedButton* b = button();
    s.pressed = b->isDown();
    s.checkable = b->isCheckable();
    s.checked = b->isChecked();
    return s;
  }

  QStringList actionNames() const override {
    if (!button()->isEnabled()) return {};
    return {button()->isCheckable() ? toggleAction() : pressAction()};
  }

  void doAction(const QString& action) override {
    if (!button()->isEnabled()) return;
    if (action == pressAction() || action == toggleAction()) button()->click();
  }

 private:
  SpeedButton* button() const { return static_cast<SpeedButton*>(widget()); }
};

// A die: its face is its value, also spoken in its description.
class DiceAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit DiceAccessible(DiceWidget* dice) : QAccessibleWidget(dice, QAccessible::Graphic) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(dice()->face());
    if (t == QAccessible::Description) return QStringLiteral("눈 %1").arg(dice()->face());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return dice()->face(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 6; }
  QVariant minimumValue() const override { return 1; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  DiceWidget* dice() const { return static_cast<DiceWidget*>(widget()); }
};

// The announcer is a notification; its name is the last announcement.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->lastSaid();
    return QAccessibleWidget::text(t);
  }
};

// A decoration: no name, and out of a reader's way like a hidden control.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

  QString text(QAccessible::Text) const override { return {}; }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
  }
};

// A combo box named "its name: its value"; the arrows change the value, and
// the reader's press opens the list.
class ChoiceAccessible : public QAccessibleWidget {
 public:
  explicit ChoiceAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const QComboBox* b = box();
    if (t == QAccessible::Name) return b->accessibleName() + ": " + b->currentText();
    if (t == QAccessible::Value) return b->currentText();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      box()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* GameControls(const QString&, QObject* object) {
  if (object && object->property(kDecorative).toBool()) {
    return new DecorationAccessible(static_cast<QWidget*>(object));
  }
  if (auto* box = qobject_cast<QComboBox*>(object); box && box->property(kNamedWithChoice).toBool()) {
    return new ChoiceAccessible(box);
  }
  if (auto* button = qobject_cast<SpeedButton*>(object)) return new SpeedButtonAccessible(button);
  if (auto* dice = qobject_cast<DiceWidget*>(object)) return new DiceAccessible(dice);
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  return nullptr;
}

// A description made before the control was marked (Qt makes one as soon as
// a name is set) is dropped, to be made again.
void DescribeAnew(QWidget* control) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(GameControls);
    return true;
  }();
  (void)installed;
}

void MarkDecorative(QWidget* picture) {
  InstallAccessibleControls();
  picture->setProperty(kDecorative, true);
  picture->setAccessibleName(QString());
  DescribeAnew(picture);
}

void NameWithChoice(QComboBox* box) {
  InstallAccessibleControls();
  box->setProperty(kNamedWithChoice, true);
  DescribeAnew(box);
}

void DrawFocusFrame(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QRectF outer = QRectF(area).adjusted(1, 1, -1, -1);
  // A gold ring between a light and a dark line shows on any picture; a faint
  // gold wash inside tells the focused picture from its neighbours.
  painter.fillPath(
      [&] {
        QPainterPath path;
        path.addRoundedRect(outer.adjusted(3, 3, -3, -3), 4, 4);
        return path;
      }(),
      QColor(255, 214, 64, 48));
  painter.setPen(QPen(QColor(255, 255, 255, 230), 2));
  painter.drawRoundedRect(outer, 6, 6);
  painter.setPen(QPen(QColor(255, 190, 20), 3));
  painter.drawRoundedRect(outer.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
  painter.setPen(QPen(QColor(16, 20, 56, 220), 1.5));
  painter.drawRoundedRect(outer.adjusted(4.75, 4.75, -4.75, -4.75), 3, 3);
  painter.restore();
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  InstallAccessibleControls();
  setObjectName("announcer");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
}

void Announcer::Say(const QString& text) {
  // The same words set again are not news.
  if (text != last_) SayAgain(text);
}

void Announcer::SayAgain(const QString& text) {
  last_ = text;
  // Shown anew, a notification is read out at once.
  hide();
  show();
  emit said(text);
}

}  // namespace zelvanta
