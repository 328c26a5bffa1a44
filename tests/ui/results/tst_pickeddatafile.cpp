// データ読み込み on a device with files of its own (a browser's): a question
// chooses between the data file kept by the program and one picked on the
// device; the picked bytes are read as the kept file is, and never kept.
// On the desktop nothing changes: no question, the kept file is read.
#include "support/MainWindowHarness.h"
#include "support/ResultsHelpers.h"

#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace mirubena;

using ResultsHelpers::inResultsWindow;

namespace {

// Two records in code page 932 with CR LF, as the program saves them:
// ☆葉っぱ.jpg … 3:05 and ☆桜の葉.jpg … 3:10.
const QByteArray kanjiRecords = QByteArray::fromHex(
    "81 99 97 74 82 c1 82 cf 2e 6a 70 67 20 31 32 2e 33 82 83 82 8d 32 20 81 69 20 93 5f 82 cc 90 94 a5 a5"
    "32 34 35 36 8c c2 20 81 6a 20 20 31 30 8c 8e 32 32 93 fa 20 8c df 8c e3 20 33 3a 30 35 0d 0a"
    "81 99 8d f7 82 cc 97 74 2e 6a 70 67 20 38 2e 35 82 83 82 8d 32 20 81 69 20 93 5f 82 cc 90 94 a5 a5"
    "31 37 30 30 8c c2 20 81 6a 20 20 31 30 8c 8e 32 32 93 fa 20 8c df 8c e3 20 33 3a 31 30 0d 0a");
// The rows the list must hold once kanjiRecords has been read; when a picked file ends up as
// exactly these rows, its bytes went through the same reading as the kept file.
const QStringList kanjiRows{QStringLiteral("☆葉っぱ.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"),
                            QStringLiteral("☆桜の葉.jpg 8.5ｃｍ2 （ 点の数･･1700個 ）  10月22日 午後 3:10")};

// The file the program kept: one plain line, told apart from the picked ones.
const QByteArray keptFile("kept.jpg\r\n");
// keptRows has no count or time in it, so a list equal to it can only have come from the kept file
// and never from the picked records.
const QStringList keptRows{QStringLiteral("kept.jpg")};

// Both keep and keptBytes build the path here, so the file the test writes and the file it checks
// are always the same Zelk.dat in the environment's data folder.
QString keptPath(const ScriptedEnvironment &env)
{
    return QDir(env.dataFolder).filePath(QStringLiteral("Zelk.dat"));
}

void keep(const ScriptedEnvironment &env, const QByteArray &bytes)
{
    // The QFile closes when it goes out of scope, which flushes the bytes to disk before the test
    // builds its window and clicks.
    QFile file(keptPath(env));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray keptBytes(const ScriptedEnvironment &env)
{
    QFile file(keptPath(env));
    // An unreadable or absent file gives the text <missing>, which never equals keptFile, so the
    // last check in load also fails if the kept file was removed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString notADataFile(const QString &name)
{
    // The refusal message that the picture, unreadable and empty rows share, with the picked
    // file's name filled in.
    return QStringLiteral("「%1」はミルベナのデータファイルではないため、読み込みませんでした").arg(name);
}

} // namespace

// Registers Environment::Answer so it can sit in a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Environment::Answer)

class TestPickedDataFile : public QObject
{
    Q_OBJECT

private slots:
    // device switches on the device's file picker; answer is the reply queued for the question;
    // picked and pickedName are what the picker hands back; pickerOpenings, rows and messages are
    // what must follow.
    void load_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<Environment::Answer>("answer");
        QTest::addColumn<QByteArray>("picked"); // what the device's picker gives
        QTest::addColumn<QString>("pickedName");
        QTest::addColumn<int>("pickerOpenings");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");

        using A = Environment::Answer;
        const QStringList none;
        // On the desktop the question is never asked, so the queued No is never used and the
        // picker never opens.
        QTest::newRow("desktop: the kept file, no question")
            << false << A::No << kanjiRecords << "Zelk.dat" << 0 << keptRows << none;
        QTest::newRow("はい: the kept file")
            << true << A::Yes << kanjiRecords << "Zelk.dat" << 0 << keptRows << none;
        // Cancel reads neither file: the list stays empty and no message is logged.
        QTest::newRow("キャンセル: nothing")
            << true << A::Cancel << kanjiRecords << "Zelk.dat" << 0 << none << none;
        QTest::newRow("いいえ: kanji records")
            << true << A::No << kanjiRecords << "Zelk.dat" << 1 << kanjiRows << none;
        // The name is not Zelk.dat, yet the bytes are read anyway. One of the two lines holds a
        // byte that is not Shift_JIS; that byte becomes U+FFFD, and a single message counts the
        // one line.
        QTest::newRow("いいえ: a renamed download with a line not Shift_JIS")
            << true << A::No << QByteArray("ok\r\nx\x81\r\n") << "Zelk (1).dat" << 1
            << QStringList{"ok", QStringLiteral("x\uFFFD")}
            << QStringList{QStringLiteral(
                   "1 行は Shift_JIS として読めない文字を含むため、その文字を「\uFFFD」にして読み込みました")};
        QTest::newRow("いいえ: a picture")
            << true << A::No << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "leaf.png" << 1 << none
            << QStringList{notADataFile("leaf.png")};
        // Neither line can be read, so nothing loads and the whole file is refused, with no
        // per-line message.
        QTest::newRow("いいえ: no line that reads")
            << true << A::No << QByteArray("\xff\xfe\r\n\x81\r\n") << "memo.dat" << 1 << none
            << QStringList{notADataFile("memo.dat")};
        QTest::newRow("いいえ: an empty file") << true << A::No << QByteArray() << "Zelk.dat" << 1 << none
                                               << QStringList{notADataFile("Zelk.dat")};
        // A UTF-8 byte order mark gets its own message, which names the encoding and says what to
        // do with the file.
        QTest::newRow("いいえ: UTF-8 with its mark")
            << true << A::No << QByteArray("\xEF\xBB\xBFleaf.jpg\r\n") << "Zelk.dat" << 1 << none
            << QStringList{QStringLiteral(
                   "データファイル「Zelk.dat」は UTF-8 で書かれていて、ミルベナのデータファイル（Shift_JIS）ではないため、"
                   "読み込みませんでした\n（ほかのソフトで書き直されたようです。名前を変えるか別のフォルダーに移して下さい）")};
    }

    // Each row writes keptFile, then queues one answer and one picked file for the harness to hand
    // out. It presses Command5 and checks the question, how often the picker opened, the rows, the
    // messages, and that the kept file is unchanged.
    void load()
    {
        QFETCH(bool, device);
        QFETCH(Environment::Answer, answer);
        QFETCH(QByteArray, picked);
        QFETCH(QString, pickedName);
        QFETCH(int, pickerOpenings);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        MainWindowHarness h;
        keep(h.env, keptFile);
        h.env.deviceFilePicker = device;
        h.env.answers.enqueue(answer);
        h.env.pickedFiles.enqueue({picked, pickedName});

        inResultsWindow(h, [](Form3 *results) {
            QTest::mouseClick(results->Command5, Qt::LeftButton);
            // The arrow cursor after the click shows that any wait cursor set during the load was
            // put back.
            QCOMPARE(results->cursor().shape(), Qt::ArrowCursor);
        });

        QCOMPARE(h.env.questions.size(), device ? 1 : 0);
        if (device) {
            // The question names the kept file and says that いいえ picks from the device.
            QVERIFY(h.env.questions.first().contains(QStringLiteral("Zelk.dat を読み込みますか？")));
            QVERIFY(
                h.env.questions.first().contains(QStringLiteral("「いいえ」で端末のファイルから選びます")));
        }
        QCOMPARE(h.env.filePickerOpenings, pickerOpenings);
        QCOMPARE(h.form.resultsWindow()->list()->rows(), rows);
        QCOMPARE(h.env.messages, messages);
        QCOMPARE(keptBytes(h.env), keptFile); // a picked file is only read
    }

    // The device's picker answers after the button's press is over: the
    // rows go to the list still there, and nowhere once the window is gone.
    void pickAnsweredLater_data()
    {
        QTest::addColumn<bool>("windowClosed");
        QTest::newRow("window hidden") << false;
        QTest::newRow("window closed") << true;
    }

    // Here No is queued but no picked file: the harness keeps the picker's callback in heldPick,
    // and the test calls it after the click has returned.
    void pickAnsweredLater()
    {
        QFETCH(bool, windowClosed);
        MainWindowHarness h;
        h.env.deviceFilePicker = true;
        h.env.answers.enqueue(Environment::Answer::No);
        inResultsWindow(h, [&](Form3 *results) {
            QTest::mouseClick(results->Command5, Qt::LeftButton);
            if (windowClosed)
                results->close();
        });
        // A set heldPick shows the picker was opened and its answer is still pending.
        QVERIFY(h.env.heldPick);
        if (windowClosed)
            QTRY_VERIFY(!h.form.resultsWindow());
        // Delivering the pick must log no message whether or not the window still exists; only a
        // hidden window's list takes the rows.
        h.env.heldPick(kanjiRecords, QStringLiteral("Zelk.dat"));
        QVERIFY(h.env.messages.isEmpty());
        if (!windowClosed)
            QCOMPARE(h.form.resultsWindow()->list()->rows(), kanjiRows);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, feeding each test from
// its _data slot.
QTEST_MAIN(TestPickedDataFile)
#include "tst_pickeddatafile.moc"
