#include "core/results/CodePage932.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace mirubena;

namespace {

// The SHA-256 of the listing that tools/codepage932/generate.exe --listing
// prints under Wine from Windows' own conversion: every single byte and every
// byte pair, what it reads as and how that is written back.
constexpr char WindowsListingSha256[] = "2d878ef2363bf16acb0a7198f36c8d1bca84a5ac7aa9fc0de8a44c0e55bfb16a";

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex().toUpper());
}

// One line of the listing, in the tool's own form.
QString listingLine(QByteArrayView bytes)
{
    QString line = hex(bytes);
    const std::optional<QString> text = CodePage932::decode(bytes);
    if (!text)
        return line + QStringLiteral(" - -\n");
    QStringList units;
    for (const QChar c : *text)
        units << QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    line += u' ' + units.join(u'+');
    const std::optional<QByteArray> back = CodePage932::encode(*text);
    return line + (back ? u' ' + hex(*back) : QStringLiteral(" -")) + u'\n';
}

} // namespace

class TestCodePage932 : public QObject
{
    Q_OBJECT

private slots:
    // Read and written as Windows does, every byte and pair: on a mismatch
    // the listing is left in the temporary folder, to compare with the tool's.
    void everyByteAndPairAsWindows()
    {
        QString listing;
        listing.reserve(1200000);
        for (int b = 0; b < 0x100; ++b)
            listing += listingLine(QByteArray(1, char(b)));
        for (int pair = 0; pair < 0x10000; ++pair) {
            const char bytes[2] = {char(pair >> 8), char(pair & 0xFF)};
            listing += listingLine(QByteArrayView(bytes, 2));
        }
        const QByteArray sha =
            QCryptographicHash::hash(listing.toLatin1(), QCryptographicHash::Sha256).toHex();
        if (sha != WindowsListingSha256) {
            QFile file(QDir::temp().filePath(QStringLiteral("codepage932-listing.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(listing.toLatin1());
            QFAIL(qPrintable(QStringLiteral("the listing differs from Windows': see ") + file.fileName()));
        }
    }

    // The bytes the two systems' converters used to disagree on, and a few
    // that show the table's shape.
    void bytesReadAndWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // empty: no text
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("SUB") << QByteArray("\x1A") << QStringLiteral("\x1A") << QByteArray("\x1A");
        QTest::newRow("FS") << QByteArray("\x1C") << QStringLiteral("\x1C") << QByteArray("\x1C");
        QTest::newRow("DEL") << QByteArray("\x7F") << QStringLiteral("\x7F") << QByteArray("\x7F");
        QTest::newRow("0x80") << QByteArray("\x80") << QString(QChar(0x80)) << QByteArray("\x80");
        QTest::newRow("backslash stays") << QByteArray("\\") << QStringLiteral("\\") << QByteArray("\\");
        QTest::newRow("full-width backslash")
            << QByteArray("\x81\x5F") << QStringLiteral("＼") << QByteArray("\x81\x5F");
        QTest::newRow("NEC-selected kanji written as IBM's")
            << QByteArray("\xED\x40") << QStringLiteral("纊") << QByteArray("\xFA\x5C");
        QTest::newRow("half-width katakana")
            << QByteArray("\xB1") << QStringLiteral("ｱ") << QByteArray("\xB1");
        QTest::newRow("lead byte alone") << QByteArray("\x88") << QString() << QByteArray();
        QTest::newRow("undefined single byte") << QByteArray("\xFD") << QString() << QByteArray();
    }
    void bytesReadAndWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        const std::optional<QString> read = CodePage932::decode(bytes);
        QCOMPARE(read.value_or(QString()), text);
        if (!text.isEmpty())
            QCOMPARE(CodePage932::encode(text).value_or(QByteArray()).toHex(), written.toHex());
    }

    void charactersWithoutCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("accented letter") << QStringLiteral("é");
        QTest::newRow("surrogate pair") << QStringLiteral("😀");
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D));
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF));
    }
    void charactersWithoutCode()
    {
        QFETCH(QString, text);
        QVERIFY(!CodePage932::encode(QStringLiteral("a") + text));
    }
};

QTEST_GUILESS_MAIN(TestCodePage932)
#include "tst_codepage932.moc"
