/*
 * Checks that texts Qt provides itself, such as message box buttons and a text field's context
 * menu, appear in Korean once the translator is installed.
 */
#include "platform/view/QtKorean.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace zelvanta {

class QtKoreanTest : public QObject {
  Q_OBJECT

 private slots:
  void theTextsQtSuppliesItselfAreKorean() {
    QTranslator translator;
    QVERIFY2(InstallQtKorean(translator), "Qt's Korean translation (qt6-translations-l10n) is not installed");

    QMessageBox question;
    question.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(question.button(QMessageBox::Ok)->text(), QString("확인"));
    QCOMPARE(question.button(QMessageBox::Cancel)->text(), QString("취소"));

    // A name field's context menu: Hangul in every item, English in none.
    QLineEdit name;
    // Qt hands ownership of this menu to the caller.
    const std::unique_ptr<QMenu> menu(name.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
      // Qt puts the shortcut after a tab. It is cut off because a key name such as "Ctrl" would
      // fail the check for English.
      if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
    }
    QVERIFY(items.contains("붙여넣기(&P)"));
    for (const QString& item : items) {
      // One Latin letter passes, as in the mnemonic of "붙여넣기(&P)".
      QVERIFY2(!item.contains(QRegularExpression("[A-Za-z]{2,}")), qPrintable(item));
    }
    QCoreApplication::removeTranslator(&translator);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::QtKoreanTest)
#include "QtKorean_test.moc"
