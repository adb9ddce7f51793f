#include "platform/view/QtKorean.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelvanta {

bool InstallQtKorean(QTranslator& translator) {
  const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
  // Sizes, dates and file kinds in Qt's own windows follow the default
  // locale, whatever the desktop's language is.
  QLocale::setDefault(korean);
  if (translator.isEmpty() &&
      !translator.load(korean, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace zelvanta
