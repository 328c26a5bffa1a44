// Started from the start menu, the program keeps Zelk.dat in a folder of its
// own in the user's documents, made when missing.
#include "ui/system/StartFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mirubena;

class TestStartFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_documents;
    QString m_before;

    QString folder() const { return m_documents.filePath(QStringLiteral("ミルベナ")); }

private slots:
    void init()
    {
        m_before = QDir::currentPath();
        QDir(folder()).removeRecursively();
        QFile::remove(folder());
    }

    void cleanup() { QDir::setCurrent(m_before); }

    void missingFolderIsMadeAndEntered()
    {
        QCOMPARE(StartFolder::enter(m_documents.path()).message(), QString());
        QVERIFY(QFileInfo(folder()).isDir());
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(folder()).canonicalFilePath());
    }

    // The pupils' data file stays where it is.
    void existingFolderIsKept()
    {
        QVERIFY(QDir().mkpath(folder()));
        QFile data(folder() + QStringLiteral("/Zelk.dat"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        QCOMPARE(data.write("old\r\n"), 5);
        data.close();
        QCOMPARE(StartFolder::enter(m_documents.path()).message(), QString());
        QVERIFY(QFile::exists(QStringLiteral("Zelk.dat")));
        QCOMPARE(data.size(), 5);
    }

    // A file in the folder's place, or no documents folder at all: the user
    // is told, and the program stays where it started.
    void failureIsReportedAndTheFolderStays_data()
    {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<bool>("noDocuments");
        QTest::newRow("file in the way") << true << false;
        QTest::newRow("no documents folder") << false << true;
    }

    void failureIsReportedAndTheFolderStays()
    {
        QFETCH(bool, fileInTheWay);
        QFETCH(bool, noDocuments);
        if (fileInTheWay) {
            QFile file(folder());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString message = StartFolder::enter(noDocuments ? QString() : m_documents.path()).message();
        QVERIFY(message.startsWith(QStringLiteral("フォルダー「")));
        QVERIFY(message.contains(QStringLiteral("作れませんでした")));
        QCOMPARE(QDir::currentPath(), m_before);
    }
};

QTEST_GUILESS_MAIN(TestStartFolder)
#include "tst_startfolder.moc"
