#include "core/results/DataFile.h"
#include "core/results/DataFileCodec.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Example = QStringLiteral("☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05");

QByteArray exampleBytes()
{
    return QByteArray::fromHex("819973616d706c6530312e6a706720"
                               "31322e33"
                               "8283828d3220"
                               "816920935f82cc9094a5a5"
                               "32343536"
                               "8cc220816a2020"
                               "31308c8e323293fa208cdf8ce320333a3035");
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Zelk.dat")); }

private slots:
    void init() { QFile::remove(path()); }

    void savedBytesAreCp932WithCrLf()
    {
        const auto saved = DataFile::append(path(), {Example, QStringLiteral("★b.bmp 1.0")});
        QVERIFY(saved.ok);
        QCOMPARE(readAll(path()), exampleBytes() + "\r\n" + QByteArray::fromHex("819a") + "b.bmp 1.0\r\n");
    }

    void savingTwiceAppends()
    {
        QVERIFY(DataFile::append(path(), {Example}).ok);
        QVERIFY(DataFile::append(path(), {Example}).ok);
        QCOMPARE(readAll(path()), exampleBytes() + "\r\n" + exampleBytes() + "\r\n");
    }

    void emptyListCreatesEmptyFile()
    {
        QVERIFY(DataFile::append(path(), {}).ok);
        QCOMPARE(readAll(path()), QByteArray());
    }

    void everySpecialOfTheCodePageRoundTrips()
    {
        const QStringList lines{QStringLiteral("①～―∥￢･ｱ"), Example};
        QVERIFY(DataFile::append(path(), lines).ok);
        const auto loaded = DataFile::load(path());
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.lines, lines);
    }

    // Lines come back whole, exactly as written.
    void rowsComeBackAsWritten()
    {
        const QStringList rows{QStringLiteral("☆a,b.jpg 1.0ｃｍ2"),
                               QStringLiteral("   leading blanks"),
                               QStringLiteral("say \"cheese\".jpg"),
                               QStringLiteral("12.50"),
                               QString(),
                               QStringLiteral("trailing blanks  ")};
        QVERIFY(DataFile::append(path(), rows).ok);
        QCOMPARE(DataFile::load(path()).lines, rows);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("invalid bytes")
            << QByteArray::fromHex("6f6b0d0a"
                                   "810a"
                                   "ff610d0a"
                                   "6f6b")
            << QStringList{"ok", QStringLiteral("\uFFFD"), QStringLiteral("\uFFFDa"), "ok"};
        QTest::newRow("lone lead byte at the end")
            << QByteArray("x\x81") << QStringList{QStringLiteral("x\uFFFD")};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QCOMPARE(DataFileCodec::decodeLines(bytes), rows);
    }

    void loadAfterSaveAppendsEveryRowAgain()
    {
        QStringList list{Example, QStringLiteral("★x.bmp")};
        QVERIFY(DataFile::append(path(), list).ok);
        list += DataFile::load(path()).lines;
        QCOMPARE(list, (QStringList{Example, QStringLiteral("★x.bmp"), Example, QStringLiteral("★x.bmp")}));
    }

    void unencodableCharactersBecomeQuestionMarks()
    {
        const QStringList rows{Example, QStringLiteral("☆café.jpg 1.0"), QStringLiteral("☆葉😀.jpg 2.0")};
        const auto saved = DataFile::append(path(), rows);
        QVERIFY(saved.ok);
        QCOMPARE(saved.replacedRows, (QList<int>{1, 2}));
        QVERIFY(DataFile::replacedRowsMessage(saved.replacedRows).contains(QStringLiteral("2、3")));
        QCOMPARE(DataFile::load(path()).lines,
                 (QStringList{Example, QStringLiteral("☆caf?.jpg 1.0"), QStringLiteral("☆葉?.jpg 2.0")}));
    }

    void missingFileIsReported()
    {
        const auto loaded = DataFile::load(path());
        QVERIFY(!loaded.ok);
        QVERIFY(loaded.error.contains(QStringLiteral("Zelk.dat")));
        QVERIFY(loaded.lines.isEmpty());
    }

    void unopenableFileIsReportedAndNothingWritten()
    {
        // A directory in the data file's place cannot be opened for appending.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Zelk.dat")));
        const auto saved = DataFile::append(path(), {Example});
        QVERIFY(!saved.ok);
        QVERIFY(saved.error.contains(QStringLiteral("保存できませんでした")));
        QVERIFY(!DataFile::load(path()).ok);
        QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Zelk.dat")));
    }

    void failedWriteLeavesTheFileAsItWas()
    {
#ifdef Q_OS_UNIX
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
        }
        // A file-size limit a few bytes past the old content makes the
        // batch fail half-way, as a disk that fills up does.
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 40;
        setrlimit(RLIMIT_FSIZE, &small);
        const auto outcome = DataFile::append(path(), {Example, Example, Example});
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);

        QVERIFY(!outcome.ok);
        QVERIFY(outcome.error.contains(QStringLiteral("書き込めない")));
        QCOMPARE(readAll(path()), QByteArray("old\r\n"));
#else
        QSKIP("needs a file-size limit to simulate a full disk");
#endif
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
