// The save dialog under a C locale: every text a player reads in it is
// Korean, the list's sizes, kinds and times included.
#include "platform/view/KoreanFileDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include "platform/view/QtKorean.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

// The single case opens the dialog through AskSaveFileName, collects its texts while it is open,
// and checks them after it has closed.
class KoreanFileDialogTest : public QObject {
  Q_OBJECT

 private:
  // Every text of the dialog but the folder's path, the file names and the
  // filters' patterns, which are the player's or the file system's.
  static QStringList Texts(QFileDialog& dialog, const QString& folder) {
    // Widgets, actions and list model are read separately, because header titles and cells are
    // model data and not child widgets.
    QStringList texts;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
      texts << widget->toolTip() << widget->accessibleName() << widget->whatsThis();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
      if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
      if (auto* field = qobject_cast<QLineEdit*>(widget)) texts << field->placeholderText();
      if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // The pattern part is cut from each filter, so "텍스트 파일 (*.txt)" leaves "텍스트 파일 ".
        // Otherwise "txt" would count as English in the check on two Latin letters.
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i).remove(QRegularExpression("\\(\\*[^)]*\\)"));
      }
    }
    for (const QAction* action : dialog.findChildren<QAction*>()) texts << action->text() << action->toolTip();
    auto* list = dialog.findChild<QTreeView*>("treeView");
    QAbstractItemModel* model = list->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      texts << model->headerData(column, Qt::Horizontal).toString();
    }
    // Cells start at column 1 because column 0 holds the file names, while the headers above
    // include column 0.
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
      for (int column = 1; column < model->columnCount(root); ++column) {
        texts << model->index(row, column, root).data().toString();
      }
    }
    texts.removeAll(folder);
    return texts;
  }

 private slots:
  void everyTextOfTheSaveDialogIsKorean() {
    QTranslator translator;
    QVERIFY(InstallQtKorean(translator));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("지난 게임"));
    QFile file(dir.filePath("기록.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hello\n");
    file.close();

    QStringList texts;
    QString folderKind;
    QString size;
    // Set up before AskSaveFileName, since that call does not return until the dialog closes. The
    // handler leaves its findings in the three locals above for the checks that follow.
    testing::WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
      auto* list = dialog->findChild<QTreeView*>("treeView");
      // The list fills in from another thread.
      QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
      // A row can exist before its details do, so the texts are taken once the second row also has
      // its time in column 3.
      QTRY_VERIFY(!list->model()->index(1, 3, list->rootIndex()).data().toString().isEmpty());
      texts = Texts(*dialog, dir.path());
      for (int row = 0; row < 2; ++row) {
        // Rows are told apart by name, so the check does not depend on the sort order.
        const QModelIndex name = list->model()->index(row, 0, list->rootIndex());
        if (name.data().toString() == "지난 게임") folderKind = name.siblingAtColumn(2).data().toString();
        if (name.data().toString() == "기록.txt") size = name.siblingAtColumn(1).data().toString();
      }
      // Rejecting lets AskSaveFileName return, and a rejected dialog must give an empty string.
      dialog->reject();
    });
    QCOMPARE(AskSaveFileName(nullptr, "게임 기록 저장", dir.filePath("게임 기록.txt"), "텍스트 파일 (*.txt)"),
             QString());

    QCOMPARE(folderKind, QString("폴더"));
    // The file holds "hello\n", which is 6 bytes.
    QCOMPARE(size, QLocale(QLocale::Korean).formattedDataSize(6));
    QVERIFY(texts.contains("저장(&S)"));
    for (const QString& text : texts) {
      // Two Latin letters in a row count as English. A single one is allowed, as the S in "저장(&S)"
      // is a keyboard mnemonic.
      QVERIFY2(!text.contains(QRegularExpression("[A-Za-z]{2,}")), qPrintable(text));
    }
    QCoreApplication::removeTranslator(&translator);
  }
};

}  // namespace zelvanta

// Written out instead of QTEST_MAIN because the locale variables must be set before QApplication
// is constructed.
int main(int argc, char** argv) {
  // The desktop's language as a C or English locale would give it.
  qputenv("LC_ALL", "C");
  qputenv("LANG", "C");
  QApplication app(argc, argv);
  zelvanta::KoreanFileDialogTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "KoreanFileDialog_test.moc"
