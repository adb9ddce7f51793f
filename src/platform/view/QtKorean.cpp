#include "platform/view/QtKorean.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelvanta {

bool InstallQtKorean(QTranslator& translator) {
  const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
  if (translator.isEmpty() &&
      !translator.load(korean, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace zelvanta
