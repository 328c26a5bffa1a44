/*
 * Checks how DataFile saves record lines as code page 932 bytes with CR LF ends and loads them
 * back, and how DataFileCodec turns bytes into lines. Every test works on one file named by path()
 * in a QTemporaryDir, which init empties before each test function. DataFile::append returns an
 * outcome holding the replaced rows or a message. DataFile::load returns the lines and a count of
 * unreadable ones. The POSIX cases use links, FIFOs, permissions and a file-size limit to reach
 * failure paths that plain files never meet.
 */
#include "core/results/CodePage932.h"
#include "core/results/DataFile.h"
#include "core/results/DataFileCodec.h"
#include "core/results/WholeFileWrite.h"
#include "support/FileSizeLimit.h"
#include "support/GoneFolder.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace mirubena;

namespace {

// Record lines in the tests are this line, whose encoded bytes exampleBytes gives.
const QString Example = QStringLiteral("☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05");

QByteArray exampleBytes()
{
    // The encoding of Example without a line end; callers add "\r\n" themselves, so the file's
    // exact bytes can be built from it.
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
    // A file that can't be opened yields marker bytes rather than an empty array, so it can never
    // match an expected empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A QVERIFY or QCOMPARE failing here returns only from this helper, so the test function
    // calling it runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test uses the same file name, which some messages are checked to contain.
    QString path() const { return m_dir.filePath(QStringLiteral("Zelk.dat")); }

private slots:
    // Every single byte and every lead and trail pair that the code page
    // reads as one character comes back as the codec reads it, one code a
    // line, and no such line counts as unreadable.
    void everyCodeReadsAsTheCodecReadsIt()
    {
        QByteArray bytes;
        QStringList expected;
        const auto add = [&](QByteArray code) {
            const QString text = CodePage932::decode(code).value_or(QString());
            // Codes that read as more than one unit, or as none, are left out. So are codes
            // containing CR or LF, because the decoder would end a line there.
            if (text.size() != 1 || code.contains('\r') || code.contains('\n'))
                return;
            // Each code becomes one line, so line i of the output must equal expected[i].
            bytes += code + "\r\n";
            expected.append(text);
        };
        // The pair loop takes every byte as a possible lead with all 256 trails. Codes the code
        // page does not read as one character are dropped by add.
        for (int b = 0; b < 256; ++b) {
            add(QByteArray(1, char(b)));
            for (int trail = 0; trail < 256; ++trail) {
                const char pair[] = {char(b), char(trail)};
                add(QByteArray(pair, 2));
            }
        }
        // The count guards against a code page that silently reads almost nothing, in which case
        // both lists would match trivially.
        QVERIFY(expected.size() > 7000); // the JIS X 0208 set and its extensions at least
        DataFileCodec::LineDecoder decoder;
        decoder.feed(bytes);
        QCOMPARE(decoder.finish(), expected);
        // None of these lines may count as unreadable, even though the lines run through every
        // code the code page reads as one character.
        QCOMPARE(decoder.unreadableLines(), 0);
    }

    // Removing every entry, hidden, system and folders included, means no file or folder left by
    // one test can change the next.
    void init()
    {
        QDir dir(m_dir.path());
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY(QFile::remove(dir.filePath(name)) || QDir(dir.filePath(name)).removeRecursively());
    }

    void savedBytesAreCp932WithCrLf()
    {
        const auto saved = DataFile::append(path(), {Example, QStringLiteral("★b.bmp 1.0")});
        QVERIFY(saved.ok());
        // Every line ends with CR LF, the last one too. The second line's bytes are written out
        // beside its ASCII tail.
        QCOMPARE(readAll(path()), exampleBytes() + "\r\n" + QByteArray::fromHex("819a") + "b.bmp 1.0\r\n");
    }

    void savingTwiceAppends()
    {
        QVERIFY(DataFile::append(path(), {Example}).ok());
        QVERIFY(DataFile::append(path(), {Example}).ok());
        // The second save adds to the first; it does not replace the file.
        QCOMPARE(readAll(path()), exampleBytes() + "\r\n" + exampleBytes() + "\r\n");
    }

    void emptyListCreatesEmptyFile()
    {
        QVERIFY(DataFile::append(path(), {}).ok());
        // An empty list still creates the file, with no bytes in it.
        QCOMPARE(readAll(path()), QByteArray());
    }

    void everySpecialOfTheCodePageRoundTrips()
    {
        // These are special characters of the code page; each must survive a save and a load
        // unchanged.
        const QStringList lines{QStringLiteral("①～―∥￢･ｱ"), Example};
        QVERIFY(DataFile::append(path(), lines).ok());
        const auto loaded = DataFile::load(path());
        QVERIFY(loaded.ok());
        QCOMPARE(loaded->lines, lines);
    }

    // Lines come back whole, exactly as written.
    void rowsComeBackAsWritten()
    {
        // Commas, quotes, blanks at either end and an empty row are kept as they are, with no
        // quoting or trimming.
        const QStringList rows{QStringLiteral("☆a,b.jpg 1.0ｃｍ2"),
                               QStringLiteral("   leading blanks"),
                               QStringLiteral("say \"cheese\".jpg"),
                               QStringLiteral("12.50"),
                               QString(),
                               QStringLiteral("trailing blanks  ")};
        QVERIFY(DataFile::append(path(), rows).ok());
        QCOMPARE(DataFile::load(path())->lines, rows);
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
        // Each sequence that cannot be decoded becomes U+FFFD within its line, and a line end
        // still ends the line after a torn character.
        QTest::newRow("invalid bytes")
            << QByteArray::fromHex("6f6b0d0a"
                                   "810a"
                                   "ff610d0a"
                                   "6f6b")
            << QStringList{"ok", QStringLiteral("\uFFFD"), QStringLiteral("\uFFFDa"), "ok"};
        // A lead byte cut off by the end of the data becomes U+FFFD rather than being dropped.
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
        QVERIFY(DataFile::append(path(), list).ok());
        // load returns every line in the file, so adding them to a list that already holds the
        // saved rows doubles each one.
        list += DataFile::load(path())->lines;
        QCOMPARE(list, (QStringList{Example, QStringLiteral("★x.bmp"), Example, QStringLiteral("★x.bmp")}));
    }

    void unencodableCharactersBecomeQuestionMarks()
    {
        const QStringList rows{Example, QStringLiteral("☆café.jpg 1.0"), QStringLiteral("☆葉😀.jpg 2.0")};
        const auto saved = DataFile::append(path(), rows);
        QVERIFY(saved.ok());
        // replacedRows holds 0-based indices, here 1 and 2. The message at 681 shows them 1-based,
        // as 2 and 3.
        QCOMPARE(saved->replacedRows, (QList<int>{1, 2}));
        QVERIFY(DataFile::replacedRowsMessage(saved->replacedRows).contains(QStringLiteral("2、3")));
        // Each character with no code becomes a single "?", including the emoji's surrogate pair.
        QCOMPARE(DataFile::load(path())->lines,
                 (QStringList{Example, QStringLiteral("☆caf?.jpg 1.0"), QStringLiteral("☆葉?.jpg 2.0")}));
    }

    void missingFileIsReported()
    {
        const auto loaded = DataFile::load(path());
        QVERIFY(!loaded.ok());
        // The message names the file, so the user can tell which path failed.
        QVERIFY(loaded.message().contains(QStringLiteral("Zelk.dat")));
    }

    void unopenableFileIsReportedAndNothingWritten()
    {
        // A directory in the data file's place cannot be opened for appending.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Zelk.dat")));
        const auto saved = DataFile::append(path(), {Example});
        QVERIFY(!saved.ok());
        // The save fails with a message instead of writing anything.
        QVERIFY(saved.message().contains(QStringLiteral("保存できませんでした")));
        QVERIFY(!DataFile::load(path()).ok());
        // rmdir only removes an empty folder, so it succeeding also shows nothing was written
        // inside it.
        QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Zelk.dat")));
    }

    // Whatever the system says goes into the message with every path in the
    // system's own form: a read-only data file, one whose folder is gone.
    void messagesWritePathsAsTheSystemDoes_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only data file") << true;
        QTest::newRow("folder gone") << false;
    }
    void messagesWritePathsAsTheSystemDoes()
    {
        QFETCH(bool, readOnly);
        // The folder-gone case uses a subfolder that was never made.
        const QString dataFile = readOnly ? path() : m_dir.filePath(QStringLiteral("gone/Zelk.dat"));
        if (readOnly) {
            writeFile(dataFile, "old\r\n");
            QVERIFY(QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::ReadUser));
        }
        // A load is only tried in the folder-gone case; the read-only file would load normally.
        const QString messages = DataFile::append(dataFile, {Example}).message() + u'\n' +
                                 (readOnly ? QString() : DataFile::load(dataFile).message());
        // Write permission is restored so that init can delete the file before the next test.
        QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner);
        // foreign is the separator this system does not use, so any occurrence means a path was
        // shown in a form not native to the system.
        const QChar foreign = QDir::separator() == u'/' ? u'\\' : u'/';
        QVERIFY2(!messages.contains(foreign), qPrintable(messages));
    }

    // A hand-edited or torn last line gets its end before the new records.
    void newRecordsStartOnALineOfTheirOwn_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("between");
        QTest::newRow("last line without end") << QByteArray("old") << QByteArray("\r\n");
        QTest::newRow("torn double-byte character") << QByteArray("old\x81") << QByteArray("\r\n");
        QTest::newRow("ends with CR LF") << QByteArray("old\r\n") << QByteArray();
        QTest::newRow("ends with LF") << QByteArray("old\n") << QByteArray();
        QTest::newRow("ends with CR") << QByteArray("old\r") << QByteArray();
        QTest::newRow("empty file") << QByteArray() << QByteArray();
    }
    void newRecordsStartOnALineOfTheirOwn()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, between);
        writeFile(path(), old);
        QVERIFY(DataFile::append(path(), {Example}).ok());
        // between is what append must add first: CR LF when the old bytes end without a line end
        // or partway through a character, and nothing otherwise.
        QCOMPARE(readAll(path()), old + between + exampleBytes() + "\r\n");
    }

    // Pieces may split a CR LF or a double-byte character anywhere.
    void decodingInPiecesSplitAnywhere()
    {
        // The bytes hold CR LF, an empty line, bare CR, bare LF, a two-byte character, a torn
        // character before LF, and a last line without an end.
        const QByteArray bytes =
            exampleBytes() + "\r\n\r\nb\rc\n" + QByteArray::fromHex("8199") + "\r\nx\x81\ny";
        const QStringList rows{Example, "", "b", "c", QStringLiteral("☆"), QStringLiteral("x\uFFFD"), "y"};
        // The first cut takes every position and the second every seventh position after it, so
        // pieces can be empty and can split any pair.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            for (qsizetype second = cut; second <= bytes.size(); second += 7) {
                DataFileCodec::LineDecoder decoder;
                decoder.feed(QByteArrayView(bytes).first(cut));
                decoder.feed(QByteArrayView(bytes).sliced(cut, second - cut));
                decoder.feed(QByteArrayView(bytes).sliced(second));
                const QStringList decoded = decoder.finish();
                QVERIFY2(
                    decoded == rows,
                    qPrintable(
                        QStringLiteral("cut at %1 and %2: %3").arg(cut).arg(second).arg(decoded.join(u'|'))));
                // However the bytes are split, exactly one line, the torn one, counts as
                // unreadable.
                QCOMPARE(decoder.unreadableLines(), 1);
            }
        }
    }

    void linesThatAreNotShiftJisAreCounted()
    {
        writeFile(path(), QByteArray("ok\r\n") + "\x81\n" + "\xff" + "a\r\n" + "ok");
        const auto loaded = DataFile::load(path());
        QVERIFY(loaded.ok());
        // Bad lines are still loaded, with U+FFFD in them; they are only counted.
        QCOMPARE(loaded->lines.size(), 4);
        // The two lines holding bytes that can't be decoded are counted, and the two "ok" lines
        // are not.
        QCOMPARE(loaded->unreadableLines, 2);
        // The message starts with the count of unreadable lines.
        QVERIFY(DataFile::unreadableLinesMessage(2).startsWith(QStringLiteral("2 行は")));
    }

    // A save replaces the file whole: the old permissions stay, no temporary
    // file is left beside it, and a link still leads to the file it named.
    void saveKeepsPermissionsAndLinks()
    {
#ifdef Q_OS_UNIX
        writeFile(path(), "old\r\n");
        // Group read is set and other read is left off, so a save that made a new file with
        // default permissions would show up here.
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions before = QFileInfo(path()).permissions();
        QVERIFY(!(before & QFile::ReadOther));
        QVERIFY(DataFile::append(path(), {Example}).ok());
        QCOMPARE(QFileInfo(path()).permissions(), before);
        // Hidden entries are listed too, so a temporary file left beside the data file would fail
        // the comparison.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zelk.dat"});

        const QString target = m_dir.filePath(QStringLiteral("real.dat"));
        QVERIFY(QFile::rename(path(), target));
        // path() now names a symbolic link to real.dat, and the save must go through the link.
        QVERIFY(QFile::link(target, path()));
        QVERIFY(DataFile::append(path(), {Example}).ok());
        QVERIFY(QFileInfo(path()).isSymLink());
        // The target holds the old line and both saves, and the link is left as a link.
        QCOMPARE(readAll(target), "old\r\n" + exampleBytes() + "\r\n" + exampleBytes() + "\r\n");
#else
        QSKIP("permissions and links as POSIX has them");
#endif
    }

    // A second name for the file (a hard link) sees every save too: the
    // lines are written in place after the old bytes, which a rename would
    // have left behind under the other name.
    void hardLinkedFileKeepsEveryName()
    {
#ifdef Q_OS_UNIX
        writeFile(path(), "old");
        const QString other = m_dir.filePath(QStringLiteral("copy.dat"));
        // POSIX link returns 0 on success; both names then lead to the same file.
        QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(other).constData()), 0);
        QVERIFY(DataFile::append(path(), {Example}).ok());
        // The second save goes through the other name, and both names must see both saves.
        QVERIFY(DataFile::append(other, {QStringLiteral("★b.bmp 1.0")}).ok());
        const QByteArray expected =
            "old\r\n" + exampleBytes() + "\r\n" + QByteArray::fromHex("819a") + "b.bmp 1.0\r\n";
        QCOMPARE(readAll(path()), expected);
        QCOMPARE(readAll(other), expected);
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        QCOMPARE(names, (QStringList{"Zelk.dat", "copy.dat"})); // no temporary file left
#else
        QSKIP("hard links as POSIX makes them");
#endif
    }

    // The in-place write cut short by a file-size limit is undone: both
    // names keep the old bytes and nothing else.
    void failedWriteToAHardLinkedFileIsUndone()
    {
#ifdef Q_OS_UNIX
        writeFile(path(), "old\r\n");
        const QString other = m_dir.filePath(QStringLiteral("copy.dat"));
        QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(other).constData()), 0);
        const auto outcome = [&] {
            // The limit is made inside the lambda, so it ends when append returns and before the
            // checks read the files. The old bytes are 5, and one Example line with CR LF is 67,
            // so the limit of 40 is passed on the first appended line.
            FileSizeLimit limit(40);
            return DataFile::append(path(), {Example, Example, Example});
        }();

        QVERIFY(!outcome.ok());
        QVERIFY2(outcome.message().contains(QStringLiteral("書き込めない")), qPrintable(outcome.message()));
        // Both names keep exactly the old bytes, so the partial write was cut back and not left
        // behind.
        QCOMPARE(readAll(path()), QByteArray("old\r\n"));
        QCOMPARE(readAll(other), QByteArray("old\r\n"));
#else
        QSKIP("needs hard links and a file-size limit");
#endif
    }

    // A file that starts with the UTF-8 byte-order mark is some other
    // program's: nothing is loaded from it and nothing appended to it.
    void utf8FileIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("mark and a line") << QByteArray("\xEF\xBB\xBF☆葉.jpg 1.0ｃｍ2\r\n");
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF");
    }
    void utf8FileIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        writeFile(path(), bytes);
        const auto loaded = DataFile::load(path());
        QVERIFY(!loaded.ok());
        // Both load and save refuse the file with a message naming UTF-8.
        QVERIFY2(loaded.message().contains(QStringLiteral("UTF-8")), qPrintable(loaded.message()));
        const auto saved = DataFile::append(path(), {Example});
        QVERIFY(!saved.ok());
        QVERIFY2(saved.message().contains(QStringLiteral("UTF-8")), qPrintable(saved.message()));
        // The file's bytes are untouched after the refused save.
        QCOMPARE(readAll(path()), bytes);
    }

    // The data file's folder deleted while the program runs (a USB stick
    // pulled out) is told as such, for the folder named in the path and for
    // a current folder that was deleted, and nothing is written anywhere.
    void folderThatIsGoneIsSaidToBeGone_data()
    {
        QTest::addColumn<bool>("currentFolder");
        QTest::newRow("data folder deleted") << false;
        QTest::newRow("current folder deleted") << true;
    }
    void folderThatIsGoneIsSaidToBeGone()
    {
        QFETCH(bool, currentFolder);
#ifdef Q_OS_WIN
        if (currentFolder)
            QSKIP("Windows does not delete a folder that a program has as its current folder");
#endif
        // Both start as failures so they can be assigned inside the block, where the GoneFolder
        // lives.
        Outcome<DataFile::Saved> saved = Failure{};
        Outcome<DataFile::Loaded> loaded = Failure{};
        {
            // GoneFolder lives only for this block, so whatever it removed or changed is undone
            // before the checks below.
            const GoneFolder gone(currentFolder);
            QVERIFY(gone.isValid());
            // As the results window names it: the data folder, then the file.
            const QString dataFile = currentFolder
                                         ? QDir(QDir::currentPath()).filePath(QStringLiteral("Zelk.dat"))
                                         : gone.filePath(QStringLiteral("Zelk.dat"));
            saved = DataFile::append(dataFile, {Example});
            loaded = DataFile::load(dataFile);
        }
        for (const QString &error : {saved.message(), loaded.message()}) {
            QVERIFY2(error.contains(QStringLiteral("フォルダーが見つかりません")), qPrintable(error));
            // The message must say the folder is missing and must not use the permission wording.
            QVERIFY2(!error.contains(QStringLiteral("許可")), qPrintable(error));
        }
        QVERIFY(!saved.ok());
        QVERIFY(!loaded.ok());
        // Nothing may land at the file system's root, where a path resolved against a current
        // folder that has vanished could point.
        QVERIFY(!QFile::exists(QStringLiteral("/Zelk.dat")));
    }

    // A working folder whose path is longer than the system takes: Qt names
    // no current folder, the results window asks for "./Zelk.dat", and the
    // data file is saved and read there, not told to be gone.
    void currentFolderPastTheLongestPathIsUsed()
    {
#ifdef Q_OS_UNIX
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Twenty-five levels of 200-character names give a path over 5000 characters long.
        const QString step(200, u'd');
        int depth = 0;
        for (; depth < 25; ++depth)
            QVERIFY(QDir().mkdir(step) && QDir::setCurrent(step));
        // An empty currentPath shows that Qt could not name the folder, which is the case under
        // test; otherwise the test stops here.
        QVERIFY2(QDir::currentPath().isEmpty(), "the folder is not deep enough for this system");
        const QString dataFile = QDir(QDir::currentPath()).filePath(QStringLiteral("Zelk.dat"));
        const Outcome<DataFile::Saved> saved = DataFile::append(dataFile, {Example});
        const Outcome<DataFile::Loaded> loaded = DataFile::load(dataFile);
        const QByteArray bytes = readAll(QStringLiteral("Zelk.dat"));
        // The file is removed before climbing out, so each rmdir below meets an empty folder.
        QFile::remove(QStringLiteral("Zelk.dat"));
        for (; depth > 0; --depth)
            QVERIFY(QDir::setCurrent(QStringLiteral("..")) && QDir().rmdir(step));
        QVERIFY(QDir::setCurrent(before));
        // The checks run only after the tree is gone and the old folder restored, so a failing
        // comparison cannot leave the process deep inside.
        QCOMPARE(saved.message(), QString());
        QCOMPARE(loaded.message(), QString());
        QCOMPARE(loaded->lines, QStringList{Example});
        // The data file went into the deep current folder with the normal encoding and CR LF.
        QCOMPARE(bytes.toHex(), (exampleBytes() + "\r\n").toHex());
#else
        QSKIP("Windows names a current folder of any length it accepts");
#endif
    }

    // A FIFO would block the open and a device would never end: both are
    // refused before anything is opened, for saving and for loading.
    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "/dev/zero";
        QTest::newRow("link to /dev/full") << "/dev/full";
        QTest::newRow("link to /dev/null") << "/dev/null";
    }
    void onlyRegularFilesAreOpened()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, kind);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(kind, path()));
        const auto saved = DataFile::append(path(), {Example});
        QVERIFY(!saved.ok());
        QVERIFY(saved.message().contains(QStringLiteral("普通のファイルではない")));
        const auto loaded = DataFile::load(path());
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.message().contains(QStringLiteral("普通のファイルではない")));
        // Only the FIFO or link itself is left, with no temporary file made beside it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"Zelk.dat"});
#else
        QSKIP("FIFOs and device links as POSIX has them");
#endif
    }

    // A file past the bound is refused without reading it (a sparse file
    // takes no room).
    void fileBeyondTheBoundIsNotRead()
    {
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing without writing makes a sparse file one byte past the bound, so the test
            // costs no disk space.
            QVERIFY(file.resize(DataFile::MaxBytes + 1));
        }
        const auto loaded = DataFile::load(path());
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.message().contains(QStringLiteral("大きすぎる")));
    }

    void replacedRowsMessageStaysShort_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("ending");
        QTest::newRow("one") << 1 << QStringLiteral("：1 行目");
        QTest::newRow("five") << 5 << QStringLiteral("：1、2、3、4、5 行目");
        // With 2347 rows the message lists the first five and then counts the other 2342.
        QTest::newRow("2,347") << 2347 << QStringLiteral("：1、2、3、4、5 行目（ほかに 2342 行）");
    }
    void replacedRowsMessageStaysShort()
    {
        QFETCH(int, rows);
        QFETCH(QString, ending);
        QList<int> replaced;
        for (int row = 0; row < rows; ++row)
            replaced.append(row);
        QVERIFY2(DataFile::replacedRowsMessage(replaced).endsWith(ending),
                 qPrintable(DataFile::replacedRowsMessage(replaced)));
    }

    void writeFailureReason_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<QString>("reason");
        // The text expected when a write failed for lack of room.
        const QString full = QStringLiteral("ディスクがいっぱいです。空きを作ってから保存して下さい");
        // With only 10 available against 1000, an unknown error is reported as a full disk.
        QTest::newRow("no room, unknown error")
            << int(QFileDevice::WriteError) << "Unknown error" << qint64(10) << full;
        // A ResourceError gives the full-disk text even when the room is unknown (-1).
        QTest::newRow("resource error")
            << int(QFileDevice::ResourceError) << "No space left on device" << qint64(-1) << full;
        // With ample room, the system's own text is passed through.
        QTest::newRow("room enough, system text")
            << int(QFileDevice::WriteError) << "File too large" << qint64(1 << 30) << "File too large";
        // With ample room and only "Unknown error", a text saying the write stopped partway is
        // used instead.
        QTest::newRow("room enough, unknown error")
            << int(QFileDevice::WriteError) << "Unknown error" << qint64(1 << 30)
            << QStringLiteral("書き込みが途中で止まりました");
    }
    void writeFailureReason()
    {
        QFETCH(int, error);
        QFETCH(QString, systemText);
        QFETCH(qint64, available);
        QFETCH(QString, reason);
        // The error, the system's text, 1000 and the room available go in, and the chosen message
        // comes out.
        QCOMPARE(mirubena::writeFailureReason(QFileDevice::FileError(error), systemText, 1000, available),
                 reason);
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
        const auto outcome = [&] {
            // The limit ends with the lambda. The old bytes take 5, and the first 67-byte Example
            // line already passes 40.
            FileSizeLimit limit(40);
            return DataFile::append(path(), {Example, Example, Example});
        }();

        QVERIFY(!outcome.ok());
        QVERIFY(outcome.message().contains(QStringLiteral("書き込めない")));
        // The old bytes remain exactly as they were, and no partial line is left.
        QCOMPARE(readAll(path()), QByteArray("old\r\n"));
        // Hidden files are listed too, so a leftover temporary file fails the check.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zelk.dat"});
#else
        QSKIP("needs a file-size limit to simulate a full disk");
#endif
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
