/*
 * Tests how records leave the results window: a context menu on List1 and the Ctrl+C / Ctrl+A
 * shortcuts, copying to the clipboard as tab-separated text under a header, CSV export with a
 * UTF-8 byte order mark and CRLF line ends, and list and table PDFs. Each test builds a
 * MainWindowHarness and fills the list with calculate or a prepared Zelk.dat. It then acts inside
 * the active results window and inspects the clipboard, the written files and the harness's logged
 * messages, questions, save dialogs and printed documents. Save dialogs take their answers from
 * savePaths in queue order; the PDF tests read their output through PdfTools.
 */
#include "support/MainWindowHarness.h"
#include "support/PdfTools.h"
#include "support/ResultsHelpers.h"

#include "core/results/ResultsList.h"
#include "core/results/TableSheet.h"
#include "ui/results/Form3.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace mirubena;

using ResultsHelpers::calculate;
using ResultsHelpers::inActiveResultsWindow;

namespace {

// The first line of every copy; its nine tab-separated titles are, in the same order, the nine
// comma-separated titles of the CSV header.
const QString Header = QStringLiteral(
    "記号\t画像ファイル\t面積 (ｃｍ2)\t線のまん中をふちにした面積 (ｃｍ2)\t食べられた面積 (ｃｍ2)\t葉全体の面積 (ｃｍ2)\t食べられた割合 (%)\t点の数\t日時\n");

// A record calculated from typed counts: no red or green on the canvas, so no
// corrected area.
QString tsvRow(const QString &file)
{
    // Every calculated record in these tests has area 12.3, 2456 points and the same time; the
    // four empty fields are the corrected-area, eaten-area, whole-leaf-area and eaten-percent
    // columns.
    return QStringLiteral("☆\t%1\t12.3\t\t\t\t\t2456\t10月22日 午後 3:05\n").arg(file);
}

QPoint rowCentre(QListView *list, int row)
{
    // Gives viewport coordinates, which is what the mouse helpers take for List1's viewport.
    return list->visualRect(list->model()->index(row, 0)).center();
}

// A right-click as the window system delivers it, which is what makes a
// context-menu event; over a selected row it keeps the selection.
void rightClick(Form3 *results, QPoint inViewport)
{
    // The click is sent to the window handle so it travels the window-system path; mapTo turns
    // viewport coordinates into the window's own.
    QTest::mouseClick(results->windowHandle(), Qt::RightButton, {},
                      results->List1->viewport()->mapTo(results, inViewport));
}

// Right-clicks a row of List1 (-1: the empty space below the rows) and picks
// the menu item with this text.
void chooseFromMenu(Form3 *results, const QString &text, int row = 0)
{
    QWidget *viewport = results->List1->viewport();
    // Row -1 aims 5 px above the bottom of the viewport, below the rows while they are few, so the
    // click hits no row and the selection stays empty.
    rightClick(results, row < 0 ? QPoint(20, viewport->height() - 5) : rowCentre(results->List1, row));
    // The menu is found as the active popup, so it must already be open when rightClick returns.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *item = nullptr;
    // If several actions match, the last one wins; if none matches, the test fails and shows the
    // missing text.
    for (QAction *action : menu->actions())
        if (action->text() == text)
            item = action;
    QVERIFY2(item, qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Waiting for the menu to close makes sure the chosen action has run before the caller checks
    // its effects.
    QTRY_VERIFY(!menu->isVisible());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unopenable file gives empty bytes, so a file that was never written fails any comparison
    // with real content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// m_dir is one temporary folder for every test in the class, so files from earlier tests stay;
// each test writes under its own name, and noPrinterOffersAPdf removes its file before each row.
class TestResultsExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString inDir(const QString &name) const { return m_dir.filePath(name); }
    void requirePoppler()
    {
        // Skips only the test that calls it, so machines without the PDF tools still run
        // everything else.
        if (!PdfTools::available())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    }

private slots:
    // Each test starts with an empty clipboard, so text left over from an earlier copy cannot pass
    // for a new one.
    void init() { QApplication::clipboard()->clear(); }

    void rightClickOpensTheMenuWithItsShortcuts()
    {
        MainWindowHarness h;
        inActiveResultsWindow(h, [](Form3 *results) {
            rightClick(results, QPoint(20, 20));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QStringList items;
            // Separators are left out and each item is written as text|shortcut, so the comparison
            // also checks the order and the key bindings.
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    items.append(action->text() + u'|' + action->shortcut().toString());
            QCOMPARE(items, (QStringList{"コピー|Ctrl+C", "CSV に書き出す…|", "リストを PDF に保存…|",
                                         "表を PDF に保存…|", "全部選ぶ|Ctrl+A"}));
            menu->close();
        });
    }

    void copy_data()
    {
        QTest::addColumn<QList<int>>("clickedRows"); // plain click, then Ctrl-clicks
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("expected");
        // The names hold a comma, spaces and wide characters, and they must reach the
        // tab-separated copy unquoted.
        const QString all = Header + tsvRow("a.jpg") + tsvRow("b, c.jpg") + tsvRow("葉 3.jpg");
        QTest::newRow("nothing selected: every row, Ctrl+C") << QList<int>{} << false << all;
        QTest::newRow("nothing selected: every row, menu") << QList<int>{} << true << all;
        // Row 2 is clicked and then row 0 is Ctrl-clicked, yet row 0 comes out first: the copy
        // follows list order, not the order of selection.
        QTest::newRow("two rows picked out of order, in list order")
            << QList<int>{2, 0} << false << Header + tsvRow("a.jpg") + tsvRow("葉 3.jpg");
        QTest::newRow("one row, menu") << QList<int>{1} << true << Header + tsvRow("b, c.jpg");
    }
    void copy()
    {
        QFETCH(QList<int>, clickedRows);
        QFETCH(bool, byMenu);
        QFETCH(QString, expected);
        MainWindowHarness h;
        for (const char *file : {"a.jpg", "b, c.jpg", "葉 3.jpg"})
            calculate(h, QString::fromUtf8(file));
        inActiveResultsWindow(h, [&](Form3 *results) {
            // The first click is plain and replaces any selection; each later click holds Ctrl and
            // adds to it.
            for (int i = 0; i < clickedRows.size(); ++i)
                QTest::mouseClick(results->List1->viewport(), Qt::LeftButton,
                                  i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                                  rowCentre(results->List1, clickedRows[i]));
            // The menu opens over the last clicked row, so the right-click keeps the selection;
            // with nothing clicked it opens over empty space, which leaves every row to be copied.
            if (byMenu)
                chooseFromMenu(results, QStringLiteral("コピー"),
                               clickedRows.isEmpty() ? -1 : clickedRows.last());
            else
                QTest::keyClick(results->List1, Qt::Key_C, Qt::ControlModifier);
        });
        QCOMPARE(QApplication::clipboard()->text(), expected);
        // Selecting and copying touch nothing else.
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 3);
        QVERIFY(h.env.messages.isEmpty());
        QVERIFY(h.env.recordingPrinter.documents.isEmpty());
        QVERIFY(h.env.saveDialogs.isEmpty());
    }

    void copyShortcutWorksAnywhereInTheWindow()
    {
        MainWindowHarness h;
        calculate(h, QStringLiteral("a.jpg"));
        inActiveResultsWindow(h, [](Form3 *results) {
            // Focus is on Command6, not the list, and Ctrl+C still copies, so the shortcut belongs
            // to the whole window.
            results->Command6->setFocus();
            QTest::keyClick(results->Command6, Qt::Key_C, Qt::ControlModifier);
        });
        QCOMPARE(QApplication::clipboard()->text(), Header + tsvRow("a.jpg"));
    }

    void selectAll_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+A") << false;
        QTest::newRow("menu") << true;
    }
    void selectAll()
    {
        QFETCH(bool, byMenu);
        MainWindowHarness h;
        calculate(h, QStringLiteral("a.jpg"));
        calculate(h, QStringLiteral("b.jpg"));
        inActiveResultsWindow(h, [&](Form3 *results) {
            if (byMenu)
                chooseFromMenu(results, QStringLiteral("全部選ぶ"));
            else
                QTest::keyClick(results->List1, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(results->List1->selectionModel()->selectedRows().size(), 2);
        });
    }

    // A name with a comma is put in double quotes, and a name with double quotes is also put in
    // quotes with each inner quote doubled.
    void csvExport()
    {
        MainWindowHarness h;
        h.env.dataFolder = m_dir.path();
        calculate(h, QStringLiteral("a,b.jpg"));
        calculate(h, QStringLiteral("say \"hi\" 葉.jpg"));
        const QString path = inDir(QStringLiteral("測定結果.csv"));
        h.env.savePaths.enqueue(path);
        inActiveResultsWindow(
            h, [](Form3 *results) { chooseFromMenu(results, QStringLiteral("CSV に書き出す…")); });
        // A save dialog is logged as title|suggested path|filter. The suggested path is the
        // default name in the data folder, which here is the same as the queued answer.
        QCOMPARE(h.env.saveDialogs,
                 QStringList{QStringLiteral("CSV に書き出す|%1|CSV ファイル (*.csv)").arg(path)});
        QCOMPARE(
            fileBytes(path),
            QByteArray(
                "\xEF\xBB\xBF"
                "記号,画像ファイル,面積 (ｃｍ2),線のまん中をふちにした面積 (ｃｍ2),食べられた面積 (ｃｍ2),葉全体の面積 (ｃｍ2),食べられた割合 (%),点の数,日時\r\n"
                "☆,\"a,b.jpg\",12.3,,,,,2456,10月22日 午後 3:05\r\n"
                "☆,\"say \"\"hi\"\" 葉.jpg\",12.3,,,,,2456,10月22日 午後 3:05\r\n"));
        QVERIFY(h.env.messages.isEmpty());
    }

    // A record calculated in this run carries its corrected area right after
    // its area; a line loaded from Zelk.dat has none. Copying one row picks
    // that row's own.
    void correctedAreaOnlyForRecordsOfThisRun()
    {
        MainWindowHarness h;
        h.env.dataFolder = m_dir.path();
        QFile data(inDir(QStringLiteral("Zelk.dat")));
        QVERIFY(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // ☆old.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05, in Shift_JIS
        data.write(
            QByteArray::fromHex("81996f6c642e6a70672031322e338283828d3220816920935f82cc9094a5a5323435368cc2"
                                "20816a202031308c8e323293fa208cdf8ce320333a30350d0a"));
        data.close();
        // This gives one record with area 42.9, corrected area 40.0 and 841 points, the only row
        // that has a corrected area.
        ResultsHelpers::measureTracedSquares(h, QStringLiteral("leaf.jpg"));
        const QString calculated = QStringLiteral("☆\tleaf.jpg\t42.9\t40.0\t\t\t\t841\t10月22日 午後 3:05\n");
        const QString loaded = QStringLiteral("☆\told.jpg\t12.3\t\t\t\t\t2456\t10月22日 午後 3:05\n");
        const QString path = inDir(QStringLiteral("corrected.csv"));
        h.env.savePaths.enqueue(path);
        QString everyRow, loadedRow;
        inActiveResultsWindow(h, [&](Form3 *results) {
            // Loading adds the file's line after the calculated record, so the list has two rows
            // with the loaded one at index 1.
            QTest::mouseClick(results->Command5, Qt::LeftButton); // データ読み込み
            QCOMPARE(results->list()->rowCount(), 2);
            QTest::keyClick(results->List1, Qt::Key_C, Qt::ControlModifier);
            everyRow = QApplication::clipboard()->text();
            QTest::mouseClick(results->List1->viewport(), Qt::LeftButton, {}, rowCentre(results->List1, 1));
            QTest::keyClick(results->List1, Qt::Key_C, Qt::ControlModifier);
            loadedRow = QApplication::clipboard()->text();
            // Only row 1 is selected, yet the CSV written below holds both rows, so export takes
            // the whole list while copy takes the selection.
            chooseFromMenu(results, QStringLiteral("CSV に書き出す…"), 1);
        });
        QCOMPARE(everyRow, Header + calculated + loaded);
        QCOMPARE(loadedRow, Header + loaded);
        QCOMPARE(
            fileBytes(path),
            QByteArray(
                "\xEF\xBB\xBF"
                "記号,画像ファイル,面積 (ｃｍ2),線のまん中をふちにした面積 (ｃｍ2),食べられた面積 (ｃｍ2),葉全体の面積 (ｃｍ2),食べられた割合 (%),点の数,日時\r\n"
                "☆,leaf.jpg,42.9,40.0,,,,841,10月22日 午後 3:05\r\n"
                "☆,old.jpg,12.3,,,,,2456,10月22日 午後 3:05\r\n"));
        QVERIFY(h.env.messages.isEmpty());
    }

    // A picture named with a leading ★, calculated in this run: the copy
    // keeps the count's own mark (none, when the mark field was empty) and
    // the name whole, and claims no turbo count.
    void markOfThisRunStaysApartFromTheName_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("normal count") << QStringLiteral("☆");
        QTest::newRow("no mark") << QString();
    }
    void markOfThisRunStaysApartFromTheName()
    {
        QFETCH(QString, mark);
        MainWindowHarness h;
        calculate(h, QStringLiteral("★葉.jpg"));
        // Text8 holds the mark, and pressing Command8 adds a second record that uses it; row 1,
        // the one copied, is that second record.
        h.form.Text8->setText(mark);
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QString copied;
        inActiveResultsWindow(h, [&](Form3 *results) {
            results->List1->setCurrentIndex(results->List1->model()->index(1, 0));
            QTest::keyClick(results->List1, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
        });
        // With the empty mark, the row starts straight with the tab and ★ stays inside the name
        // column.
        QCOMPARE(copied,
                 Header + mark + QStringLiteral("\t★葉.jpg\t12.3\t\t\t\t\t2456\t10月22日 午後 3:05\n"));
    }

    // Picture names a spreadsheet would run as formulas reach it as text,
    // by the clipboard and by the CSV file alike.
    void formulaNamesReachTheSpreadsheetAsText()
    {
        MainWindowHarness h;
        h.env.dataFolder = m_dir.path();
        calculate(h, QStringLiteral("=1+2.jpg"));
        calculate(h, QStringLiteral("@SUM(1+1).jpg"));
        const QString path = inDir(QStringLiteral("formulas.csv"));
        h.env.savePaths.enqueue(path);
        inActiveResultsWindow(h, [](Form3 *results) {
            QTest::keyClick(results->List1, Qt::Key_C, Qt::ControlModifier);
            chooseFromMenu(results, QStringLiteral("CSV に書き出す…"));
        });
        // A leading = or @ gets an apostrophe in front of it, both in the clipboard and in the CSV
        // file.
        QCOMPARE(QApplication::clipboard()->text(), Header + tsvRow("'=1+2.jpg") + tsvRow("'@SUM(1+1).jpg"));
        QCOMPARE(
            fileBytes(path),
            QByteArray(
                "\xEF\xBB\xBF"
                "記号,画像ファイル,面積 (ｃｍ2),線のまん中をふちにした面積 (ｃｍ2),食べられた面積 (ｃｍ2),葉全体の面積 (ｃｍ2),食べられた割合 (%),点の数,日時\r\n"
                "☆,'=1+2.jpg,12.3,,,,,2456,10月22日 午後 3:05\r\n"
                "☆,'@SUM(1+1).jpg,12.3,,,,,2456,10月22日 午後 3:05\r\n"));
        QVERIFY(h.env.messages.isEmpty());
    }

    void csvExportThatFailsIsReported()
    {
        MainWindowHarness h;
        calculate(h, QStringLiteral("a.jpg"));
        // The folder does not exist, so the first export's write fails.
        const QString path = inDir(QStringLiteral("no-such-folder/測定結果.csv"));
        h.env.savePaths.enqueue(path);
        h.env.savePaths.enqueue(QString()); // the second dialog is cancelled
        inActiveResultsWindow(h, [](Form3 *results) {
            chooseFromMenu(results, QStringLiteral("CSV に書き出す…"));
            chooseFromMenu(results, QStringLiteral("CSV に書き出す…"));
        });
        // The single message comes from the failed write; the cancelled second dialog adds nothing
        // and creates no file.
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.messages.first().contains(QStringLiteral("測定結果.csv")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 1);
    }

    void listPdf()
    {
        requirePoppler();
        MainWindowHarness h;
        h.env.dataFolder = m_dir.path();
        // With 200 records the list cannot fit on one page, which tests page breaks and that the
        // last record is still printed.
        for (int i = 0; i < 200; ++i)
            calculate(h, QStringLiteral("葉%1.jpg").arg(i));
        const QString path = inDir(QStringLiteral("list.pdf"));
        h.env.savePaths.enqueue(path);
        inActiveResultsWindow(
            h, [](Form3 *results) { chooseFromMenu(results, QStringLiteral("リストを PDF に保存…")); });
        // The dialog suggests 測定結果.pdf in the data folder, although the path queued as its answer
        // is list.pdf.
        QCOMPARE(h.env.saveDialogs, QStringList{QStringLiteral("リストを PDF に保存|%1|PDF ファイル (*.pdf)")
                                                    .arg(inDir(QStringLiteral("測定結果.pdf")))});
        QVERIFY(PdfTools::pages(path) >= 2); // 200 lines do not fit on one A4 page
        const QString text = PdfTools::text(path);
        QVERIFY2(text.contains(QStringLiteral("☆葉0.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）")),
                 qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("☆葉199.jpg")));
        // Saving a PDF sends nothing to the printer.
        QVERIFY(h.env.recordingPrinter.documents.isEmpty());
    }

    void listPdfOfAnEmptyListSaysSo()
    {
        MainWindowHarness h;
        inActiveResultsWindow(
            h, [](Form3 *results) { chooseFromMenu(results, QStringLiteral("リストを PDF に保存…")); });
        // An empty list gives one message and opens no save dialog at all.
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.saveDialogs.isEmpty());
    }

    // The table is saved as it stands: unlike its print button, saving it
    // adds no row.
    void tablePdfAddsNoRow()
    {
        requirePoppler();
        MainWindowHarness h;
        h.env.dataFolder = m_dir.path();
        h.form.Text6->setText(QStringLiteral("leaf.jpg"));
        h.form.Text3->setText(QStringLiteral("12.3"));
        h.form.Text2->setText(QStringLiteral("2456"));
        const QString path = inDir(QStringLiteral("table.pdf"));
        h.env.savePaths.enqueue(path);
        inActiveResultsWindow(h, [](Form3 *results) {
            // Command1 stores the main window's three fields as one table row; Escape afterwards
            // changes nothing.
            QTest::mouseClick(results->Command1, Qt::LeftButton);
            QTest::keyClick(results->List1, Qt::Key_Escape); // nothing else happens
            chooseFromMenu(results, QStringLiteral("表を PDF に保存…"));
        });
        // The table still has only the row from the press, so saving the PDF added none.
        QCOMPARE(h.form.tableSheet().rows.size(), 1);
        QCOMPARE(h.env.saveDialogs, QStringList{QStringLiteral("表を PDF に保存|%1|PDF ファイル (*.pdf)")
                                                    .arg(inDir(QStringLiteral("測定結果の表.pdf")))});
        QCOMPARE(PdfTools::pages(path), 1);
        const QString text = PdfTools::text(path);
        for (const char *piece : {"画", "考", "leaf.jpg", "12.3", "2456"})
            QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
    }

    void noPrinterOffersAPdf_data()
    {
        QTest::addColumn<bool>("tableSheet");
        QTest::addColumn<bool>("yes");
        QTest::newRow("list, yes") << false << true;
        QTest::newRow("list, no") << false << false;
        QTest::newRow("table sheet, yes") << true << true;
        QTest::newRow("table sheet, no") << true << false;
    }
    void noPrinterOffersAPdf()
    {
        requirePoppler();
        QFETCH(bool, tableSheet);
        QFETCH(bool, yes);
        MainWindowHarness h;
        h.env.dataFolder = m_dir.path();
        h.env.recordingPrinter.noDefaultPrinter = true;
        calculate(h, QStringLiteral("leaf.jpg"));
        const QString path = inDir(QStringLiteral("offered.pdf"));
        // The file is removed first because every row of this test uses the same path in the
        // shared folder.
        QFile::remove(path);
        // The answer is queued before the press, since the question about saving a PDF comes at
        // once when there is no default printer.
        h.env.answers.enqueue(yes ? Environment::Answer::Yes : Environment::Answer::No);
        h.env.savePaths.enqueue(path);
        inActiveResultsWindow(h, [&](Form3 *results) {
            QTest::mouseClick(tableSheet ? results->Command1 : results->Command4, Qt::LeftButton);
        });
        QCOMPARE(h.env.questions.size(), 1);
        QVERIFY(h.env.questions.first().contains(QStringLiteral("PDF")));
        QVERIFY(h.env.messages.isEmpty());
        QVERIFY(h.env.recordingPrinter.documents.isEmpty());
        // The press stores its row whether or not it is printed.
        QCOMPARE(h.form.tableSheet().rows.size(), tableSheet ? 1 : 0);
        QCOMPARE(h.env.saveDialogs.size(), yes ? 1 : 0);
        QCOMPARE(QFile::exists(path), yes);
        if (yes) {
            QCOMPARE(PdfTools::pages(path), 1);
            // The table PDF holds the bare name, while the list PDF holds the whole record line
            // beginning with the mark.
            QVERIFY(PdfTools::text(path).contains(tableSheet ? QStringLiteral("leaf.jpg")
                                                             : QStringLiteral("☆leaf.jpg")));
        }
    }
};

// Runs each private slot as a test, feeding each from its _data slot.
QTEST_MAIN(TestResultsExport)
#include "tst_resultsexport.moc"
