/*
 * Tests the results window Form3 as reached from the main window: its layout and tab order, how
 * long it and its list live, the ways out with their question about unsaved records, saving to and
 * loading from Zelk.dat, and printing. All tests share one temporary data folder. init removes
 * Zelk.dat, or a folder standing in its place, before each test, so a test may write the file
 * before it builds its Harness. Answers to questions are queued before they are asked. Tests press
 * Command1–Command6 inside inResultsWindow, then read back the file bytes, the list rows and the
 * harness's logged questions, messages, quit calls and printed documents.
 */
#include "support/MainWindowHarness.h"
#include "support/ResultsHelpers.h"

#include "core/results/DataFile.h"
#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"
#include "ui/widgets/Balloon.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace mirubena;

using ResultsHelpers::calculate;
using ResultsHelpers::inResultsWindow;

namespace {

// One data folder for the whole run, emptied before each test, so a test can
// lay out Zelk.dat before the window exists.
QTemporaryDir &dataFolder()
{
    // A function-local static is created on first use and lives until the process ends, so every
    // test sees the same folder.
    static QTemporaryDir folder;
    return folder;
}

QString zelk()
{
    return dataFolder().filePath(QStringLiteral("Zelk.dat"));
}

// The main window with its data file in the run's data folder.
struct Harness : MainWindowHarness
{
    // Points the window's data folder at the shared folder, so both saving and loading go through
    // zelk().
    Harness() { env.dataFolder = dataFolder().path(); }
};

QByteArray fileBytes()
{
    QFile file(zelk());
    // An absent file gives <missing>, which lets a test with no lines saved check that the file
    // was never created.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString record(const QString &file)
{
    // Every calculated record in these tests shows area 12.3, 2456 points and the same time; only
    // the picture name changes.
    return QStringLiteral("☆%1 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(file);
}

// The ways out of the program or of the list.
enum class WayOut { MainCloseBox, ExitButton, ResultsCloseBox };

// Takes the way out while the results window is shown from "いいえ" (the
// main window's close box from outside it, as the list stays alive hidden).
void leave(MainWindowHarness &h, WayOut way)
{
    // The main close box is used directly on the main window, without showing the results window.
    if (way == WayOut::MainCloseBox) {
        h.form.close();
        return;
    }
    // Command2 asks to end the program, while the close box closes the results window alone.
    inResultsWindow(h, [way](Form3 *results) {
        if (way == WayOut::ExitButton)
            QTest::mouseClick(results->Command2, Qt::LeftButton);
        else
            results->close();
    });
}

} // namespace

Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(Environment::Answer)

class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(zelk());
        // Also removes a folder left in the file's place by a saveFails row that stopped before
        // its own rmdir.
        QDir(zelk()).removeRecursively();
    }
    void noCommandAtStartShowsAnEmptyList()
    {
        Harness h;
        inResultsWindow(h, [](Form3 *results) {
            QVERIFY(results->isVisible());
            QCOMPARE(results->windowTitle(), QStringLiteral("測定結果"));
            QCOMPARE(results->List1->model()->rowCount(), 0);
            // Command1 sits at y 600, below the window's height of 370, so it is out of sight;
            // tests still reach it by focus and Space or by a simulated click.
            QCOMPARE(results->size(), QSize(705, 370));
            QCOMPARE(results->Command1->geometry(), QRect(0, 600, 9, 9));
            QCOMPARE(results->List1->geometry(), QRect(24, 64, 665, 289));
            QCOMPARE(results->Command2->text(), QStringLiteral("終了(ミルベナを終了）"));
            // Tab order: List1, Command1, Command2 ... Command6.
            QWidget *w = results->List1;
            for (const char *next :
                 {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
                // Widgets without Tab focus are skipped, so only the six buttons count when
                // walking the chain from List1.
                do
                    w = w->nextInFocusChain();
                while (!(w->focusPolicy() & Qt::TabFocus));
                QCOMPARE(w->objectName(), QString::fromLatin1(next));
            }
        });
        // Form3 must have been shown as a modal window.
        QCOMPARE(h.env.modalWindows, QStringList{QStringLiteral("Form3")});
    }

    void lifetime()
    {
        Harness h;
        calculate(h, QStringLiteral("a.jpg"));
        // calculate creates the results window but leaves it hidden until inResultsWindow shows
        // it.
        QPointer<Form3> first = h.form.resultsWindow();
        QVERIFY(first && !first->isVisible());
        // Back hides the window and keeps the list.
        inResultsWindow(h, [&](Form3 *results) {
            QCOMPARE(results, first.data());
            QCOMPARE(results->List1->model()->data(results->List1->model()->index(0, 0)).toString(),
                     record(QStringLiteral("a.jpg")));
            // Command6 hides the window; the later calculate adds b.jpg to the same list.
            QTest::mouseClick(results->Command6, Qt::LeftButton);
            QVERIFY(!results->isVisible());
        });
        calculate(h, QStringLiteral("b.jpg"));
        QCOMPARE(first->list()->rows(), (QStringList{record("a.jpg"), record("b.jpg")}));
        // The close box discards the window and its list (once told not to save).
        h.env.answers.enqueue(Environment::Answer::No);
        inResultsWindow(h, [](Form3 *results) { results->close(); });
        QVERIFY(!h.form.resultsWindow());
        // Deletion can happen later, so QTRY waits for the QPointer to become null.
        QTRY_VERIFY(first.isNull());
        calculate(h, QStringLiteral("c.jpg"));
        // The next calculate builds a new window whose list holds only c.jpg.
        QCOMPARE(h.form.resultsWindow()->list()->rows(), QStringList{record("c.jpg")});
    }

    void exitEndsTheProgram()
    {
        Harness h;
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command2, Qt::LeftButton); });
        // quitCalls counts the requests to end the program.
        QCOMPARE(h.env.quitCalls, 1);
    }

    // Every way out asks first when records made in this run were never saved.
    void leavingWithUnsavedRecords_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<Environment::Answer>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("linesSaved");
        const auto Yes = Environment::Answer::Yes, No = Environment::Answer::No,
                   Cancel = Environment::Answer::Cancel;
        const QList<std::pair<const char *, WayOut>> ways{{"main close box", WayOut::MainCloseBox},
                                                          {"exit button", WayOut::ExitButton},
                                                          {"results close box", WayOut::ResultsCloseBox}};
        for (const auto &[name, way] : ways) {
            // Three ways out times four answers make twelve rows. For example, Yes with a save
            // that works writes the two records as two CRLF lines and then leaves.
            QTest::addRow("%s, yes saves then leaves", name) << way << Yes << false << true << 2;
            QTest::addRow("%s, no leaves unsaved", name) << way << No << false << true << 0;
            QTest::addRow("%s, cancel stays", name) << way << Cancel << false << false << 0;
            QTest::addRow("%s, yes but the save fails", name) << way << Yes << true << false << 0;
        }
    }
    void leavingWithUnsavedRecords()
    {
        QFETCH(WayOut, way);
        QFETCH(Environment::Answer, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, left);
        QFETCH(int, linesSaved);
        Harness h;
        if (saveFails) // a folder in the data file's place cannot be saved to
            QVERIFY(QDir().mkdir(zelk()));
        calculate(h, QStringLiteral("a.jpg"));
        calculate(h, QStringLiteral("b.jpg"));
        QPointer<Form3> results = h.form.resultsWindow();
        h.env.answers.enqueue(answer);

        leave(h, way);

        QCOMPARE(h.env.questions,
                 QStringList{QStringLiteral(
                     "保存していない測定結果が 2 件あります。\nZelk.dat に保存してから終わりますか？")});
        QCOMPARE(h.env.messages.size(), saveFails ? 1 : 0);
        // Only the main close box and the exit button end the program; the results close box only
        // discards the window.
        const bool quits = way != WayOut::ResultsCloseBox;
        QCOMPARE(h.env.quitCalls, left && quits ? 1 : 0);
        // The results window is deleted only when the close box actually leaves; the other two
        // ways keep it.
        if (way == WayOut::ResultsCloseBox)
            QTRY_COMPARE(results.isNull(), left);
        else
            QVERIFY(results);
        if (saveFails) {
            QVERIFY(QDir().rmdir(zelk()));
        } else {
            // Lines are counted by CRLF; with none saved, the file must not even exist.
            QCOMPARE(fileBytes().count("\r\n"), linesSaved);
            if (linesSaved == 0)
                QCOMPARE(fileBytes(), QByteArray("<missing>"));
        }
    }

    // The question counts the records made since the last save, and yes saves
    // exactly those: rows loaded from the file, or saved before, are not
    // written again, wherever the new records lie in the list.
    void leavingSavesOnlyWhatItCounted_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("counted");
        QTest::addColumn<QStringList>("fileAfter");
        const QStringList savedLoadedNew{"calc a", "calc b", "save", "load", "calc c"};
        const QStringList interleaved{"calc a", "load", "calc b", "calc c"};
        const QList<std::pair<const char *, WayOut>> ways{{"main close box", WayOut::MainCloseBox},
                                                          {"exit button", WayOut::ExitButton},
                                                          {"results close box", WayOut::ResultsCloseBox}};
        for (const auto &[name, way] : ways) {
            QTest::addRow("%s: two saved, loaded back, one new", name)
                << way << savedLoadedNew << 1 << QStringList{"a.jpg", "b.jpg", "c.jpg"};
            QTest::addRow("%s: new records before and after a load", name)
                << way << interleaved << 3 << QStringList{"old.jpg", "a.jpg", "b.jpg", "c.jpg"};
        }
    }
    void leavingSavesOnlyWhatItCounted()
    {
        QFETCH(WayOut, way);
        QFETCH(QStringList, steps);
        QFETCH(int, counted);
        QFETCH(QStringList, fileAfter);
        // Only the interleaved sequence has load as its second step, so only it writes old.jpg
        // into the file beforehand.
        if (steps.at(1) == u"load") // a data file from an earlier run
            QVERIFY(DataFile::append(zelk(), {record(QStringLiteral("old.jpg"))}).ok());
        Harness h;
        for (const QString &step : steps) {
            if (step.startsWith(u"calc "))
                calculate(h, step.mid(5) + QStringLiteral(".jpg"));
            else
                inResultsWindow(h, [&](Form3 *results) {
                    // A step that is not calc presses Command3 for save and Command5 for anything
                    // else, that is, load.
                    QTest::mouseClick(step == u"save" ? results->Command3 : results->Command5,
                                      Qt::LeftButton);
                });
        }
        h.env.answers.enqueue(Environment::Answer::Yes);
        leave(h, way);
        // In the first row: a and b are saved, loading adds them again, c is new, so 1 is counted
        // and the file ends a, b, c. In the interleaved row: a, b and c are new, so 3 are counted,
        // and they go after old in list order.
        QCOMPARE(
            h.env.questions,
            QStringList{QStringLiteral(
                            "保存していない測定結果が %1 件あります。\nZelk.dat に保存してから終わりますか？")
                            .arg(counted)});
        QStringList lines;
        for (const QString &file : fileAfter)
            lines.append(record(file));
        QCOMPARE(DataFile::load(zelk())->lines, lines);
    }

    // データ保存 with rows already in the file (one loaded, here) asks once
    // whether to append them again: はい writes the whole list as laid out,
    // いいえ only the rows not in the file yet. A notice by the buttons, over
    // none of the list's rows, says how many lines went in and goes by itself
    // as the other balloons do: no box to click away.
    void saveAsksBeforeWritingRowsAgain_data()
    {
        QTest::addColumn<Environment::Answer>("answer");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QString>("notice");
        // The record for a.jpg; overwriting the byte at index 2, the "a" of a.jpg, makes the same
        // record for b.jpg.
        const QByteArray a = "\x81\x99"
                             "a.jpg 12.3\x82\x83\x82\x8d"
                             "2 \x81\x69 \x93\x5f\x82\xcc\x90\x94\xa5\xa5"
                             "2456\x8c\xc2 \x81\x6a  10\x8c\x8e"
                             "22\x93\xfa \x8c\xdf\x8c\xe3 3:05\r\n";
        QByteArray b = a;
        b[2] = 'b';
        // The list ends up as a, b, old, because load adds its row after the calculated ones. はい
        // writes all three after the file's old line; いいえ writes only a and b.
        QTest::newRow("はい: the whole list")
            << Environment::Answer::Yes << QByteArray("old\r\n" + a + b + "old\r\n")
            << QStringLiteral("3 行を Zelk.dat に\n書き足しました。");
        QTest::newRow("いいえ: the new rows alone")
            << Environment::Answer::No << QByteArray("old\r\n" + a + b)
            << QStringLiteral("2 行を Zelk.dat に\n書き足しました。");
    }
    void saveAsksBeforeWritingRowsAgain()
    {
        QFETCH(Environment::Answer, answer);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QString, notice);
        {
            QFile file(zelk());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
        }
        Harness h;
        calculate(h, QStringLiteral("a.jpg"));
        calculate(h, QStringLiteral("b.jpg"));
        h.env.answers.enqueue(answer);
        inResultsWindow(h, [&](Form3 *results) {
            QTest::mouseClick(results->Command5, Qt::LeftButton);
            QTest::mouseClick(results->Command3, Qt::LeftButton);
            // The notice is found by its object name, SaveNotice. It must sit inside the window,
            // clear of List1 and the save button, and go away within its Lifetime plus a 2 s
            // margin.
            auto *balloon = results->findChild<Balloon *>(QStringLiteral("SaveNotice"));
            QVERIFY(balloon);
            QVERIFY(balloon->isVisible());
            QCOMPARE(balloon->text(), notice);
            QVERIFY(results->rect().contains(balloon->geometry()));
            QVERIFY(!balloon->geometry().intersects(results->List1->geometry()));
            QVERIFY(!balloon->geometry().intersects(results->Command3->geometry()));
            QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), Balloon::Lifetime + 2000);
        });
        // The question counts the rows already in the file, here the single loaded old line.
        QCOMPARE(h.env.questions,
                 QStringList{
                     QStringLiteral("この 1 行は Zelk.dat にもう入っています。\nもう一度書き足しますか？")});
        QVERIFY(h.env.messages.isEmpty());
        QCOMPARE(fileBytes(), fileAfter);
    }

    // Once everything is in the file, いいえ writes nothing and says nothing.
    void saveOfNothingNewWritesNothing()
    {
        Harness h;
        calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command3, Qt::LeftButton); // nothing in the file yet: no question
            QTest::mouseClick(results->Command3, Qt::LeftButton); // いいえ
        });
        // Only the second press asks, and いいえ then adds nothing, so the file keeps its single
        // line.
        QCOMPARE(h.env.questions.size(), 1);
        QCOMPARE(fileBytes().count("\r\n"), 1);
    }

    // Loaded rows are in the file already, and a save saves everything: no
    // question either way.
    void nothingUnsavedLeavesWithoutAQuestion_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<bool>("calculateThenSave");
        QTest::newRow("main close box, loaded rows") << WayOut::MainCloseBox << false;
        QTest::newRow("exit button, loaded rows") << WayOut::ExitButton << false;
        QTest::newRow("results close box, loaded rows") << WayOut::ResultsCloseBox << false;
        QTest::newRow("main close box, saved records") << WayOut::MainCloseBox << true;
        QTest::newRow("exit button, saved records") << WayOut::ExitButton << true;
        QTest::newRow("results close box, saved records") << WayOut::ResultsCloseBox << true;
    }
    void nothingUnsavedLeavesWithoutAQuestion()
    {
        QFETCH(WayOut, way);
        QFETCH(bool, calculateThenSave);
        {
            QFile file(zelk());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
        }
        Harness h;
        if (calculateThenSave)
            calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [calculateThenSave](Form3 *results) {
            // Either way, the list ends up holding one row that is already in the file; Command6
            // then hides the window before leaving.
            QTest::mouseClick(calculateThenSave ? results->Command3 : results->Command5, Qt::LeftButton);
            QTest::mouseClick(results->Command6, Qt::LeftButton);
        });
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 1);
        leave(h, way);
        QVERIFY(h.env.questions.isEmpty());
        QCOMPARE(h.env.quitCalls, way == WayOut::ResultsCloseBox ? 0 : 1);
    }

    // A count pasted with its line end must not split the record in two.
    void recordWithALineBreakIsSavedAsOneLine()
    {
        Harness h;
        calculate(h, QStringLiteral("a.jpg"));
        h.form.Text2->setText(QStringLiteral("2456\n"));
        // Command8 adds a record whose count ends in a line break. The list shows it as 2456 個,
        // with a space where the break was.
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        const QString shown = QStringLiteral("☆a.jpg 12.3ｃｍ2 （ 点の数･･2456 個 ）  10月22日 午後 3:05");
        QCOMPARE(h.form.resultsWindow()->list()->rows().last(), shown);
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command3, Qt::LeftButton);
            QTest::mouseClick(results->Command5, Qt::LeftButton);
        });
        // Two CRLF and two LF in all: the saved line holds no bare line break, and after loading,
        // the last row reads the same as before.
        QCOMPARE(fileBytes().count("\r\n"), 2);
        QCOMPARE(fileBytes().count('\n'), 2);
        QCOMPARE(h.form.resultsWindow()->list()->rows().last(), shown);
    }

    // A line of 20 MB is shown by its start; the list and the file keep it whole.
    void hugeRowIsShownCutAndSavedWhole()
    {
        // 20 << 20 is 20,971,520 bytes on one line, before the short second line.
        const QByteArray huge = QByteArray(20 << 20, 'x');
        {
            QFile file(zelk());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(huge + "\r\nshort\r\n");
        }
        Harness h;
        // Answers the save's question, which comes up because both loaded rows are already in the
        // file.
        h.env.answers.enqueue(Environment::Answer::Yes); // the loaded rows again
        inResultsWindow(h, [&](Form3 *results) {
            QTest::mouseClick(results->Command5, Qt::LeftButton);
            const QAbstractItemModel *model = results->List1->model();
            // The list shows ShownCharacters copies of x followed by an ellipsis, U+2026, while
            // rows() still holds all 20,971,520 characters.
            QCOMPARE(model->data(model->index(0, 0)).toString(),
                     QString(ResultsList::ShownCharacters, u'x') + QChar(0x2026));
            QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("short"));
            QCOMPARE(results->list()->rows().first().size(), huge.size());
            QTest::mouseClick(results->Command3, Qt::LeftButton);
        });
        // Yes writes the whole list again, so the file ends up as its first contents twice.
        QCOMPARE(fileBytes(), (huge + "\r\nshort\r\n").repeated(2));
    }

    void linesThatAreNotShiftJisAreCounted()
    {
        {
            QFile file(zelk());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Two of the four lines hold bytes that are not Shift_JIS. Unlike a picked file whose
            // lines all fail, all four rows still load, and one message counts the 2 lines.
            file.write("ok\r\nx\x81\r\n\xff\xfe\r\nok\r\n");
        }
        Harness h;
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command5, Qt::LeftButton);
            QCOMPARE(results->cursor().shape(), Qt::ArrowCursor);
        });
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 4);
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.messages.first().startsWith(QStringLiteral("2 行は")));
    }

    void saveAndLoadThroughTheButtons()
    {
        Harness h;
        calculate(h, QStringLiteral("a,b.jpg"));
        calculate(h, QStringLiteral("  spaced.jpg"));
        // The first save writes two lines. The second finds both already in the file, and Yes
        // appends them again, giving four. Loading then adds those four rows to the two in the
        // list, six in all.
        h.env.answers.enqueue(Environment::Answer::Yes); // the second save appends both rows again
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
        Harness h;
        calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command5, Qt::LeftButton); });
        // With no file to load, one message names Zelk.dat and the list keeps its calculated row.
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.messages.first().contains(QStringLiteral("Zelk.dat")));
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 1);
    }

    void unencodableNamesAreSavedWithQuestionMarksAndReported()
    {
        Harness h;
        calculate(h, QStringLiteral("feuille-été.jpg"));
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command3, Qt::LeftButton); });
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY(h.env.messages.first().contains(QStringLiteral("1 行目")));
        QCOMPARE(h.form.resultsWindow()->list()->rows(), QStringList{record("feuille-été.jpg")});
    }

    void listPrintout()
    {
        Harness h;
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command4, Qt::LeftButton); });
        QVERIFY(h.env.recordingPrinter.documents.isEmpty()); // an empty list wastes no paper
        calculate(h, QStringLiteral("a.jpg"));
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command4, Qt::LeftButton); });
        QCOMPARE(h.env.recordingPrinter.documents.size(), 1);
        // Printing the one-record list gives one document whose first entry is that single record.
        QCOMPARE(h.env.recordingPrinter.documents.first().size(), 1);
    }

    void tableSheetStoresTheMainWindowsMeasurement()
    {
        Harness h;
        h.form.Text6->setText(QStringLiteral("leaf.jpg"));
        h.form.Text3->setText(QStringLiteral("12.3"));
        h.form.Text2->setText(QStringLiteral("2456"));
        inResultsWindow(h, [](Form3 *results) {
            results->Command1->setFocus();
            // Two Space presses on the focused Command1 each store a SheetRow built from Text6,
            // Text3 and Text2, and each prints a document.
            QTest::keyClick(results->Command1, Qt::Key_Space);
            QTest::keyClick(results->Command1, Qt::Key_Space);
        });
        const SheetRow row{"leaf.jpg", "12.3", "2456"};
        QCOMPARE(h.form.tableSheet().rows, (QList<SheetRow>{row, row}));
        QCOMPARE(h.env.recordingPrinter.documents.size(), 2); // one document per press
    }

    void printerFailureIsReportedAndRowsStay()
    {
        Harness h;
        // failWith makes every print fail with this text; each press logs it once, and neither the
        // list row nor the table row is lost.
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
        Harness h;
        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command1, Qt::LeftButton);
            results->close();
        });
        inResultsWindow(h, [](Form3 *results) { QTest::mouseClick(results->Command1, Qt::LeftButton); });
        // The table rows are kept by the main form, so a row stored before the close and one
        // stored after it add up to 2.
        QCOMPARE(h.form.tableSheet().rows.size(), 2);
    }
};

// Runs each private slot as a test, feeding each from its _data slot.
QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
