// The data file's bytes, the same on every system that builds the program:
// a fixture of records as Japanese Windows writes them (made with Python's
// CP932 codec, with the IBM extension's codes that Windows writes for the
// kanji that have two) is read into the expected rows, and those rows are
// written back to exactly its bytes, through a folder with a Japanese name.
#include "core/results/DataFile.h"
#include "core/results/DataFileCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mirubena;

namespace {

const QStringList FixtureRows{
    QStringLiteral("☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"),
    QStringLiteral("★イチョウの葉.bmp 8.7ｃｍ2 （ 点の数･･1740個 ）  4月1日 午前 9:30"),
    QStringLiteral("☆ｶｴﾃﾞ_髙橋.jpg 15.0ｃｍ2 （ 点の数･･3000個 ）  12月31日 午後 11:59"),
    QStringLiteral("①～―∥￢㎝№℡ 纊 﨑"),
    QString(),
    QStringLiteral("  blanks, \"quotes\" and tabs\tstay  "),
};

QByteArray fixtureBytes()
{
    QFile file(QStringLiteral(":/fixtures/Zelk-cp932.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDataFileBytes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_folder;

    QString path() const { return m_folder + QStringLiteral("/Zelk.dat"); }

private slots:
    void initTestCase()
    {
        QVERIFY(DataFileCodec::codecAvailable());
        QVERIFY(fixtureBytes().size() > 100);
        // Wide-character file names: the folder a teacher gives the class.
        m_folder = m_root.filePath(QStringLiteral("理科 測定"));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void init() { QFile::remove(path()); }

    void fixtureReadsIntoItsRows()
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(fixtureBytes()), fixtureBytes().size());
        file.close();
        const Outcome<DataFile::Loaded> loaded = DataFile::load(path());
        QVERIFY2(loaded.ok(), qPrintable(loaded.message()));
        QCOMPARE(loaded->lines, FixtureRows);
        QCOMPARE(loaded->unreadableLines, 0);
    }

    void rowsWriteTheFixtureBytes()
    {
        const Outcome<DataFile::Saved> saved = DataFile::append(path(), FixtureRows);
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
        QVERIFY(saved->replacedRows.isEmpty());
        // Line by line first, so a difference names its row.
        const QList<QByteArray> written = readAll(path()).split('\n');
        const QList<QByteArray> expected = fixtureBytes().split('\n');
        QCOMPARE(written.size(), expected.size());
        for (qsizetype row = 0; row < written.size(); ++row)
            QCOMPARE(written[row].toHex(' '), expected[row].toHex(' '));
        QVERIFY(DataFile::append(path(), FixtureRows).ok());
        QCOMPARE(readAll(path()).toHex(), (fixtureBytes() + fixtureBytes()).toHex());
    }

    // The kanji with two codes read the same from the other one, as files
    // written by other programs may have it.
    void necSelectedCodesReadAsTheirKanji()
    {
        QCOMPARE(DataFileCodec::decodeLines(QByteArray::fromHex("ed40 20 eee0 20 ed95 0d0a")),
                 QStringList{QStringLiteral("纊 髙 﨑")});
    }

    // Characters the code page has no code for become one "?" each, whatever
    // the system's own fallback would be.
    void charactersWithoutCode_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("accented letter") << QStringLiteral("café.jpg") << QByteArray("caf?.jpg\r\n");
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("a😀b") << QByteArray("a?b\r\n");
        QTest::newRow("lone high surrogate keeps the next letter")
            << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")) << QByteArray("a?b\r\n");
        QTest::newRow("lone surrogate at the end")
            << (QStringLiteral("葉") + QChar(0xD83D)) << QByteArray::fromHex("9774") + "?\r\n";
        QTest::newRow("no-break space")
            << (QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("2")) << QByteArray("1?2\r\n");
    }

    void charactersWithoutCode()
    {
        QFETCH(QString, row);
        QFETCH(QByteArray, bytes);
        const auto encoded = DataFileCodec::encodeLines({QStringLiteral("ok"), row});
        QVERIFY(encoded);
        QCOMPARE(encoded->bytes.toHex(), (QByteArray("ok\r\n") + bytes).toHex());
        QCOMPARE(encoded->replacedRows, QList<int>{1});
    }

    // Bytes that are no code read as U+FFFD, one a byte or pair, and the line
    // counts as unreadable; the lines around it are untouched.
    void bytesWithoutCode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("row");
        const QChar bad = QChar::ReplacementCharacter;
        QTest::newRow("lead byte cut off at the end") << QByteArray("ab\x88") << (QStringLiteral("ab") + bad);
        QTest::newRow("lead byte before a control")
            << QByteArray("\x81\x09x") << (QString(bad) + QStringLiteral("x"));
        QTest::newRow("undefined single byte") << QByteArray("\xfd"
                                                             "a")
                                               << (QString(bad) + QStringLiteral("a"));
        QTest::newRow("unassigned pair beside a kanji")
            << (QByteArray("\x85\x40") + QByteArray::fromHex("9774"))
            << (QString(bad) + QStringLiteral("葉"));
    }

    void bytesWithoutCode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, row);
        DataFileCodec::LineDecoder decoder;
        decoder.feed(QByteArray("ok\r\n") + bytes + "\r\nok\r\n");
        QCOMPARE(decoder.finish(), (QStringList{QStringLiteral("ok"), row, QStringLiteral("ok")}));
        QCOMPARE(decoder.unreadableLines(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDataFileBytes)
#include "tst_datafilebytes.moc"
