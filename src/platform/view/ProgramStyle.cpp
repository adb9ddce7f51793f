/*
 * Wraps the application's current style in a proxy that answers the request for the tool bar
 * extension icon with an engine holding just the style and the icon's number. The first paint,
 * pixmap or size query fetches the real icon and keeps it.
 */
#include "platform/view/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace zelvanta {
namespace {

// A standard icon of the style, made the first time it is drawn or measured.
class IconWhenDrawn : public QIconEngine {
 public:
  IconWhenDrawn(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QIconEngine* clone() const override { return new IconWhenDrawn(*this); }

 private:
  // If the style is gone before the first use, the icon stays null.
  const QIcon& Made() {
    if (icon_.isNull() && style_) icon_ = style_->standardIcon(which_);
    return icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
};

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    // Hands over the base style: with this proxy instead, each deferred icon would fetch another
    // deferred one, without end.
    if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new IconWhenDrawn(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

// Built from the style's name, because setting a new style deletes the old one.
void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle(QApplication::style()->name())); }

}  // namespace zelvanta
