/*
 * Shows a one-line notice above the main window, holds the caller for a given time and hides it
 * again. The constructor builds the controls once; every ShowNotice then picks the sign, measures
 * the text and fits the window, the panel and the button to it before showing. The same window is
 * reused, so nothing from one notice may be taken as set for the next.
 */
#include "ui/view/NoticeWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "ui/Centring.h"
#include "ui/view/BevelPanel.h"

namespace zelvanta {
namespace {
constexpr int kHeight = 116;
// The width until the first notice; ShowNotice then replaces it, while the height stays fixed.
constexpr int kDesignWidth = 698;

}  // namespace

NoticeWindow::NoticeWindow(QWidget* mainWindow, const std::string& appDir)
    : QDialog(mainWindow), mainWindow_(mainWindow) {
  setObjectName("frmMessage");
  // With CustomizeWindowHint just the parts named here are asked for, so the title bar comes
  // without a close button.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kDesignWidth, kHeight);
  setModal(false);

  panel_ = new BevelPanel(this);
  panel_->setObjectName("Panel1");
  panel_->setGeometry(0, 0, kDesignWidth, kHeight);
  QWidget* panel = panel_;

  sign_ = new QLabel(panel);
  sign_->setObjectName("Image1");
  sign_->setGeometry(10, 4, 38, 41);
  sign_->setScaledContents(true);
  pictures_ = new PicturesOnFirstShow(this, appDir);
  // Both signs are kept, because each notice chooses between them again.
  pictures_->Add(pictures::kWarning, [this](const QPixmap& sign) {
    warningSign_ = sign;
    sign_->setPixmap(sign);
  });
  pictures_->Add(pictures::kGoodNews, [this](const QPixmap& sign) { goodNewsSign_ = sign; });
  sign_->setAccessibleName("알림");

  lblMessage = new QLabel(panel);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setFont(GulimChe(15));
  lblMessage->move(54, 18);

  auto* line = new QFrame(panel);
  line->setObjectName("Bevel1");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(2, 48, 661, 2);

  btnOK = new QPushButton("OK", panel);
  btnOK->setObjectName("btnOK");
  btnOK->setFont(GulimChe(12));
  btnOK->setGeometry(304, 60, kNoticeOkWidth, 21);
  btnOK->setFocusPolicy(Qt::NoFocus);
  announcer_ = new Announcer(this);
}

// Blocks for ms milliseconds, so the caller goes on only after the notice is gone.
void NoticeWindow::ShowNotice(const QString& text, const QString& caption, int ms, bool goodNews) {
  // The sign is chosen before the notice is shown: its pictures come first.
  pictures_->Load();
  setWindowTitle(caption);
  sign_->setPixmap(goodNews ? goodNewsSign_ : warningSign_);
  sign_->setAccessibleName(goodNews ? "좋은 소식" : "알림");
  lblMessage->setText(text);
  const QFontMetrics metrics(lblMessage->font());
  // The label is not in a layout, so it must be sized to the text by hand, and the window width
  // below depends on the result.
  lblMessage->resize(metrics.horizontalAdvance(text), metrics.height());
  const int width = NoticeWidth(lblMessage->width());
  // The size is fixed, so a plain resize() would not get past the old limits.
  setFixedSize(width, kHeight);
  panel_->resize(width, kHeight);
  btnOK->move(NoticeOkLeft(width), btnOK->y());
  // Read anew for each notice, so it follows a main window that has been moved or resized.
  const QRect main = mainWindow_->frameGeometry();
  move(CentreLeft(main.x(), main.width(), width), CentreTop(main.y(), main.height(), kHeight));
  show();
  raise();
  // Paints now rather than when the event loop next runs, as the wait follows directly.
  repaint();
  announcer_->Say(text.trimmed());
  Pace::Wait(ms);
  hide();
}

}  // namespace zelvanta
