/*
 * Lays a ring of focusable widgets over the board picture for the keyboard and for screen readers.
 * A square passes its navigation keys to the board's onKey, which works out the next square and
 * lets Go move the Tab stop, the focus and the card request together. The accessible classes read
 * the focus and the game state when asked, so nothing has to be refreshed after a move. The state
 * is held by reference and must outlive the board.
 */
#include "ui/view/BoardSquares.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include "platform/view/Accessibility.h"
#include "ui/BoardClicks.h"
#include "ui/SpokenTexts.h"

namespace zelvanta {

// One square: transparent, framed while it has the focus.
class BoardSquare : public QWidget {
 public:
  BoardSquare(BoardSquares* board, int n) : QWidget(board), board_(board), n_(n) {
    setObjectName(QStringLiteral("square%1").arg(n));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Out of the Tab order until the board makes this the current square.
    setFocusPolicy(Qt::NoFocus);
  }
  int number() const { return n_; }
  BoardSquares* board() const { return board_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!hasFocus()) return;
    QPainter painter(this);
    DrawFocusFrame(painter, rect());
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Escape:
        // Handled here without a call to the base class, so the key goes no further.
        board_->onKey(event->key());
        return;
      default:
        // Space and Enter are the main window's: they roll.
        event->ignore();
    }
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update();
    // Reached by Tab: shown as a click would; the window coming forward
    // again shows nothing new.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
      // Go focuses with OtherFocusReason and emits cardWanted itself, so a move by arrow key asks
      // for the card once, not twice.
      emit board_->cardWanted(n_);
    }
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

 private:
  BoardSquares* board_;
  int n_;
};

namespace {

class SquaresAccessible : public QAccessibleWidget {
 public:
  explicit SquaresAccessible(BoardSquares* board) : QAccessibleWidget(board, QAccessible::List) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QStringLiteral("게임판의 칸");
    return QAccessibleWidget::text(t);
  }
};

class SquareAccessible : public QAccessibleWidget {
 public:
  explicit SquareAccessible(BoardSquare* square) : QAccessibleWidget(square, QAccessible::ListItem) {}
  QString text(QAccessible::Text t) const override {
    const auto* square = static_cast<BoardSquare*>(widget());
    if (t == QAccessible::Name) {
      return QString::fromStdString(SquareDescription(square->board()->state(), square->number()));
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Every square can be reached, though only one waits in the Tab order.
    s.focusable = true;
    s.selectable = true;
    // Selection has no state of its own; it follows the focus.
    s.selected = widget()->hasFocus();
    return s;
  }
};

QAccessibleInterface* BoardElements(const QString&, QObject* object) {
  if (auto* board = qobject_cast<BoardSquares*>(object)) return new SquaresAccessible(board);
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    // BoardSquare has no Q_OBJECT, so qobject_cast cannot single it out and dynamic_cast does.
    if (auto* square = dynamic_cast<BoardSquare*>(widget)) return new SquareAccessible(square);
  }
  // Null leaves the object to the other accessibility factories.
  return nullptr;
}

}  // namespace

BoardSquares::BoardSquares(QWidget* parent, const QRect& place, const GameState& state)
    : QWidget(parent), state_(state) {
  // A static initialiser runs once, so a second board does not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(BoardElements);
    return true;
  }();
  (void)installed;
  setObjectName("boardSquares");
  setGeometry(place);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int n = 1; n <= kSquares; ++n) {
    auto* square = new BoardSquare(this, n);
    const SquareArea area = AreaOfSquare(n);
    square->setGeometry(area.left, area.top, area.width, area.height);
    // Stored by square number; slot 0 stays null.
    squares_[n] = square;
  }
  squares_[current_]->setFocusPolicy(Qt::TabFocus);
}

void BoardSquares::Go(int n) {
  if (!IsSquare(n)) return;
  // The old stop is cleared before current_ changes, which keeps one square in the Tab order even
  // when n is the current one.
  squares_[current_]->setFocusPolicy(Qt::NoFocus);
  current_ = n;
  squares_[n]->setFocusPolicy(Qt::TabFocus);
  squares_[n]->setFocus(Qt::OtherFocusReason);
  emit cardWanted(n);
}

void BoardSquares::onKey(int key) {
  // On forty squares 41 wraps to 1, 0 to 40, and Page Up from 5 gives -5, which wraps to 35.
  auto wrap = [](int n) { return (n - 1 + kSquares) % kSquares + 1; };
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      Go(wrap(current_ + 1));
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      Go(wrap(current_ - 1));
      break;
    case Qt::Key_PageDown:
      Go(wrap(current_ + 10));
      break;
    case Qt::Key_PageUp:
      Go(wrap(current_ - 10));
      break;
    case Qt::Key_Home:
      Go(1);
      break;
    case Qt::Key_End:
      Go(kSquares);
      break;
    default:
      // Escape is the one key BoardSquare forwards that has no case above.
      emit cardDismissed();
  }
}

}  // namespace zelvanta
