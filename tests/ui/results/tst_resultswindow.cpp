#include "support/MainWindowHarness.h"

#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace {

// Fields of one finished count, then a calculation that appends its record.
void calculate(MainWindowHarness &h, const QString &file)
{
    h.form.Timer1->stop();
    h.form.Text7->setText(QStringLiteral("10月22日 午後 3:05"));
    h.form.Text8->setText(QStringLiteral("☆"));
    h.form.Text6->setText(file);
    h.form.Text2->setText(QStringLiteral("2456"));
    h.form.Text4->setText(QStringLiteral("1995"));
    QTest::mouseClick(h.form.Command8, Qt::LeftButton);
}

QString record(const QString &file)
{
    return QStringLiteral("☆%1 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(file);
}

// Clicks a results-window button while the window is shown from "いいえ".
void inResultsWindow(MainWindowHarness &h, const std::function<void(Form3 *)> &script)
{
    h.env.modalScript = [&](QWidget *window) { script(qobject_cast<Form3 *>(window)); };
    QTest::mouseClick(h.form.Command4, Qt::LeftButton);
    h.env.modalScript = nullptr;
}

} // namespace

class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void noCommandAtStartShowsAnEmptyList()
    {
        MainWindowHarness h;
        inResultsWindow(h, [](Form3 *results) {
            QVERIFY(results->isVisible());
            QCOMPARE(results->windowTitle(), QStringLiteral("測定結果"));
            QCOMPARE(results->List1->model()->rowCount(), 0);
            QCOMPARE(results->size(), QSize(705, 370));
            QCOMPARE(results->Command1->geometry(), QRect(0, 600, 9, 9));
            QCOMPARE(results->List1->geometry(), QRect(24, 64, 665, 289));
            QCOMPARE(results->Command2->text(), QStringLiteral("終了(ミルベナを終了）"));
            // Tab order: List1, Command1, Command2 ... Command6.
            QWidget *w = results->List1;
            for (const char *next :
                 {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
                do
                    w = w->nextInFocusChain();
                while (!(w->focusPolicy() & Qt::TabFocus));
                QCOMPARE(w->objectName(), QString::fromLatin1(next));
            }
        });
        QCOMPARE(h.env.modalWindows, QStringList{QStringLiteral("Form3")});
    }

    void lifetime()
    {
        MainWindowHarness h;
        calculate(h, QStringLiteral("a.jpg"));
        QPointer<Form3> first = h.form.resultsWindow();
        QVERIFY(first && !first->isVisible());
        // Back hides the window and keeps the list.
        inResultsWindow(h, [&](Form3 *results) {
            QCOMPARE(results, first.data());
            QCOMPARE(results->List1->model()->data(results->List1->model()->index(0, 0)).toString(),
                     record(QStringLiteral("a.jpg")));
            QTest::mouseClick(results->Command6, Qt::LeftButton);
            QVERIFY(!results->isVisible());
        });
        calculate(h, QStringLiteral("b.jpg"));
        QCOMPARE(first->list()->rows(), (QStringList{record("a.jpg"), record("b.jpg")}));
        // The close box discards the window and its list.
        inResultsWindow(h, [](Form3 *results) { results->close(); });
        QVERIFY(!h.form.resultsWindow());
        QTRY_VERIFY(first.isNull());
        calculate(h, QStringLiteral("c.jpg"));
        QCOMPARE(h.form.resultsWindow()->list()->rows(), QStringList{record("c.jpg")});
    }

    void exitEndsTheProgram()
    {
        MainWindowHarness h;
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command2, Qt::LeftButton); });
        QCOMPARE(h.env.quitCalls, 1);
    }

    void saveAndLoadThroughTheButtons()
    {
        MainWindowHarness h;
        calculate(h, QStringLiteral("a,b.jpg"));
        calculate(h, QStringLiteral("  spaced.jpg"));
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command3, Qt::LeftButton);
            QTest::mouseClick(results->Command3, Qt::LeftButton);
            QTest::mouseClick(results->Command5, Qt::LeftButton);
            QCOMPARE(results->cursor().shape(), Qt::ArrowCursor);
        });
        QFile file(QDir(h.env.dataFolder).filePath(QStringLiteral("Zelk.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 4);
        const QStringList two{record("a,b.jpg"), record("  spaced.jpg")};
        QCOMPARE(h.form.resultsWindow()->list()->rows(), two + two + two);
        QVERIFY(h.env.messages.isEmpty());
    }

    void loadingWithoutADataFileSaysSo()
    {
        MainWindowHarness h;
        calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command5, Qt::LeftButton); });
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.messages.first().contains(QStringLiteral("Zelk.dat")));
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 1);
    }

    void unencodableNamesAreSavedWithQuestionMarksAndReported()
    {
        MainWindowHarness h;
        calculate(h, QStringLiteral("feuille-été.jpg"));
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command3, Qt::LeftButton); });
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.messages.first().contains(QStringLiteral("1 行目")));
        QCOMPARE(h.form.resultsWindow()->list()->rows(), QStringList{record("feuille-été.jpg")});
    }

    void listPrintout()
    {
        MainWindowHarness h;
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command4, Qt::LeftButton); });
        QVERIFY(h.env.recordingPrinter.documents.isEmpty()); // an empty list wastes no paper
        calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command4, Qt::LeftButton); });
        QCOMPARE(h.env.recordingPrinter.documents.size(), 1);
        QCOMPARE(h.env.recordingPrinter.documents.first().size(), 1);
    }

    void tableSheetStoresTheMainWindowsMeasurement()
    {
        MainWindowHarness h;
        h.form.Text6->setText(QStringLiteral("leaf.jpg"));
        h.form.Text3->setText(QStringLiteral("12.3"));
        h.form.Text2->setText(QStringLiteral("2456"));
        inResultsWindow(h, [](Form3 *results) {
            results->Command1->setFocus();
            QTest::keyClick(results->Command1, Qt::Key_Space);
            QTest::keyClick(results->Command1, Qt::Key_Space);
        });
        const mirubena::SheetRow row{"leaf.jpg", "12.3", "2456"};
        QCOMPARE(h.form.tableSheet().rows, (QList<mirubena::SheetRow>{row, row}));
        QCOMPARE(h.env.recordingPrinter.documents.size(), 2); // one document per press
    }

    void printerFailureIsReportedAndRowsStay()
    {
        MainWindowHarness h;
        h.env.recordingPrinter.failWith = QStringLiteral("プリンターが見つかりません");
        calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command4, Qt::LeftButton);
            QTest::mouseClick(results->Command1, Qt::LeftButton);
        });
        QCOMPARE(h.env.messages, (QStringList{"プリンターが見つかりません", "プリンターが見つかりません"}));
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 1);
        QCOMPARE(h.form.tableSheet().rows.size(), 1);
    }

    void tableRowsOutliveTheResultsWindow()
    {
        MainWindowHarness h;
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command1, Qt::LeftButton);
            results->close();
        });
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command1, Qt::LeftButton); });
        QCOMPARE(h.form.tableSheet().rows.size(), 2);
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
