// Started from the system's menu, the program keeps Zelk.dat in the folder
// chosen for the system: made when missing if it is the program's own, and
// the user told when it cannot be used.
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
    StartFolder::MenuFolder own() const { return {folder(), true}; }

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
        QCOMPARE(StartFolder::enter(own()).message(), QString());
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
        QCOMPARE(StartFolder::enter(own()).message(), QString());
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
        const QString message =
            StartFolder::enter(noDocuments ? StartFolder::MenuFolder{QString(), true} : own()).message();
        QVERIFY(message.startsWith(QStringLiteral("フォルダー「")));
        QVERIFY(message.contains(QStringLiteral("作れませんでした")));
        QCOMPARE(QDir::currentPath(), m_before);
    }

    // A home folder that is not there is not made: the user is told, and the
    // program still starts.
    void missingUserFolderIsNamedNotMade()
    {
        const Outcome<> entered = StartFolder::enter({folder(), false});
        QCOMPARE(entered.message(),
                 QStringLiteral("フォルダー「%1」が見つかりません。測定結果は今のフォルダーに保存されます")
                     .arg(QDir::toNativeSeparators(folder())));
        QVERIFY(!QFileInfo::exists(folder()));
        QCOMPARE(QDir::currentPath(), m_before);
    }

    // Linux: the home folder, even one that does not exist; Windows: the
    // program's own folder in the documents.
    void menuFolderOfThisSystem()
    {
#ifdef Q_OS_WIN
        const StartFolder::MenuFolder menu = StartFolder::menuFolder();
        QVERIFY(menu.makeWhenMissing);
        QVERIFY2(menu.path.endsWith(QStringLiteral("/ミルベナ")), qPrintable(menu.path));
#else
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", folder().toUtf8());
        const StartFolder::MenuFolder menu = StartFolder::menuFolder();
        qputenv("HOME", home);
        QCOMPARE(menu.path, folder());
        QVERIFY(!menu.makeWhenMissing);
#endif
    }
};

QTEST_GUILESS_MAIN(TestStartFolder)
#include "tst_startfolder.moc"
