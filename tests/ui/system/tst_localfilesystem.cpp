#include "ui/system/LocalFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace mirubena;

class TestLocalFileSystem : public QObject
{
    Q_OBJECT

private slots:
    // What a file list shows: visible files and folders, links followed,
    // special files, broken links and hidden names left out, each list in
    // alphabetical order without regard to case.
    void listsWhatAFileListShows()
    {
#ifdef Q_OS_WIN
        QSKIP("links, special files and dot-hidden names are the Unix file system's");
#endif
        QTemporaryDir dir;
        QDir folder(dir.path());
        for (const char *name : {"B.jpg", "a.jpg", "c.JPG", ".hidden.jpg"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(folder.mkdir(QStringLiteral("sub")));
        QVERIFY(folder.mkdir(QStringLiteral("Alpha")));
        QVERIFY(folder.mkdir(QStringLiteral(".hiddendir")));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("a.jpg")),
                            folder.filePath(QStringLiteral("link.jpg"))));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("none")),
                            folder.filePath(QStringLiteral("broken.jpg"))));
        QVERIFY(
            QFile::link(folder.filePath(QStringLiteral("sub")), folder.filePath(QStringLiteral("dirlink"))));
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.jpg"))).constData(), 0644),
                 0);
#endif
        const auto listing = LocalFileSystem().list(dir.path());
        QVERIFY(listing);
        QCOMPARE(listing->files, (QStringList{"a.jpg", "B.jpg", "c.JPG", "link.jpg"}));
        QCOMPARE(listing->directories, (QStringList{"Alpha", "dirlink", "sub"}));
        QCOMPARE(listing->unspellableFiles, 0);
        QVERIFY(!LocalFileSystem().list(folder.filePath(QStringLiteral("missing"))));
    }

    // Names made on Windows in CP932 are not valid UTF-8: Qt leaves them out
    // of its listing, so the listing says how many files it cannot show.
    void filesWithUnspellableNamesAreCounted()
    {
#ifndef Q_OS_UNIX
        QSKIP("file names are Unicode here");
#else
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // 葉.jpg and 写真.bmp in CP932, then a name that is fine.
        for (const QByteArray &name :
             {QByteArray("\x97\x74.jpg"), QByteArray("\x8e\xca\x90\x5e.bmp"), QByteArray("leaf.jpg")}) {
            const int fd = ::open((folder + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const auto listing = LocalFileSystem().list(dir.path());
        QVERIFY(listing);
        QCOMPARE(listing->files, QStringList{QStringLiteral("leaf.jpg")});
        QCOMPARE(listing->directories, QStringList{QStringLiteral("sub")});
        for (const QByteArray &name : {QByteArray("\x97\x74.jpg"), QByteArray("\x8e\xca\x90\x5e.bmp")})
            ::unlink((folder + '/' + name).constData()); // Qt cannot see them to clean up
        QCOMPARE(listing->unspellableFiles, 2);
#endif
    }

    // The working directory deleted under the program: the system no
    // longer names it, and the chooser still has a name to show.
    void deletedWorkingDirectoryKeepsItsName()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows does not let the current folder be deleted");
#endif
        const QString before = QDir::currentPath();
        const QByteArray pwd = qgetenv("PWD");
        QTemporaryDir dir;
        const QString gone = dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkdir(gone));
        QVERIFY(QDir::setCurrent(gone));
        qputenv("PWD", QFile::encodeName(gone));
        QVERIFY(QDir().rmdir(gone));
        const QString named = LocalFileSystem().currentDirectory();
        QDir::setCurrent(before);
        qputenv("PWD", pwd);
        QCOMPARE(named, gone);
    }
};

QTEST_GUILESS_MAIN(TestLocalFileSystem)
#include "tst_localfilesystem.moc"
