/*
 * Runs Qt's own save dialog with a proxy model between its file model and its lists. The lists ask
 * the proxy for each cell: the display text of the size, kind and time columns is made here, and
 * everything else passes through unchanged.
 */
#include "platform/view/KoreanFileDialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace zelvanta {
namespace {

// Qt's file list writes sizes and times in the system's language and calls a
// folder "Folder" in every language; these columns are written again here in
// the default locale's words.
class KoreanFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == kName) {
      return QIdentityProxyModel::data(index, role);
    }
    // The file model knows only its own indexes, so the proxy's must be translated before it is
    // asked.
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    switch (index.column()) {
      case kSize:
        return files->isDir(source) ? QString() : locale.formattedDataSize(files->size(source));
      case kKind:
        return files->isDir(source) ? QStringLiteral("폴더") : QIdentityProxyModel::data(index, role);
      case kModified:
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  // These numbers must match the column order of QFileSystemModel.
  enum Column { kName = 0, kSize = 1, kKind = 2, kModified = 3 };
};

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters) {
  QFileDialog dialog(parent, caption, suggested, filters);
  dialog.setObjectName("saveFileDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A proxy has no effect on a native dialog, hence the option set before it. The dialog is its
  // parent and deletes it.
  dialog.setProxyModel(new KoreanFileColumns(&dialog));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace zelvanta
