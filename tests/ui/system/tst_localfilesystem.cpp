#include "ui/system/LocalFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

class TestLocalFileSystem : public QObject
{
    Q_OBJECT

private slots:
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
