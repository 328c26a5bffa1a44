/*
 * Checks the chooser's path helpers. PatternFilter matches names against semicolon-separated
 * masks. ChooserPaths joins paths, finds the root holding a path, lists a path's ancestors, turns
 * mounted volumes and drive letters into labelled drives, picks the folder a drive opens on, lays
 * out indented folder rows, sorts names and spots Windows device names. Each test hands in its own
 * paths, volumes and names.
 */
#include "core/chooser/ChooserPaths.h"
#include "core/chooser/PatternFilter.h"

#include <QCollator>
#include <QDir>
#include <QTest>

using namespace mirubena;

class TestChooserPaths : public QObject
{
    Q_OBJECT

private slots:
    void masks_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("listed");
        // Masks match regardless of case, so LEAF2.JPG passes *.jpg.
        QTest::newRow("default pattern, any case")
            << "*.jpg;*.bmp" << QStringList{"leaf.jpg", "LEAF2.JPG", "scan.bmp"};
        // Blanks around the masks are ignored, and the result keeps the files' own order, not the
        // order of the masks.
        QTest::newRow("several masks with blanks") << " *.gif ; *.txt " << QStringList{"notes.txt", "a.gif"};
        // *.* also lists README, a name without a dot.
        QTest::newRow("*.* lists every file")
            << "*.*"
            << QStringList{"leaf.jpg", "LEAF2.JPG", "scan.bmp", "photo.jpeg", "notes.txt", "README", "a.gif"};
        QTest::newRow("*.gif typed") << "*.gif" << QStringList{"a.gif"};
        QTest::newRow("question mark") << "leaf?.jpg" << QStringList{"LEAF2.JPG"};
        QTest::newRow("star in the middle") << "l*f*.j*g" << QStringList{"leaf.jpg", "LEAF2.JPG"};
        // An empty pattern matches nothing rather than everything.
        QTest::newRow("empty pattern lists nothing") << "" << QStringList{};
        QTest::newRow("exact name") << "README" << QStringList{"README"};
    }
    void masks()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, listed);
        const QStringList files{"leaf.jpg",  "LEAF2.JPG", "scan.bmp", "photo.jpeg",
                                "notes.txt", "README",    "a.gif"};
        QCOMPARE(PatternFilter(pattern).filter(files), listed);
    }

    void join_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << "/"
                              << "/a.bmp";
        QTest::newRow("folder") << "/pics"
                                << "/pics/a.bmp";
        // A separator already at the end of the directory is not doubled.
        QTest::newRow("folder with separator") << "/pics/"
                                               << "/pics/a.bmp";
        QTest::newRow("drive root") << "C:/"
                                    << "C:/a.bmp";
        QTest::newRow("drive folder") << "C:/pics"
                                      << "C:/pics/a.bmp";
        // Only where the native separator is a backslash does a trailing one count as a separator,
        // and the joined path is then written with /.
        if (QDir::separator() == u'\\') {
            QTest::newRow("drive root, native") << "C:\\"
                                                << "C:/a.bmp";
        } else {
            // Where "/" is the only separator, "pics\" is a folder like any other.
            QTest::newRow("backslash ends a folder name") << "/home/u/pics\\"
                                                          << "/home/u/pics\\/a.bmp";
            QTest::newRow("backslash alone as a name") << "/home/u/\\"
                                                       << "/home/u/\\/a.bmp";
        }
    }
    void join()
    {
        QFETCH(QString, directory);
        QFETCH(QString, path);
        QCOMPARE(ChooserPaths::joinPath(directory, QStringLiteral("a.bmp")), path);
    }

    void rootHolding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("root");
        QTest::newRow("on the root disk") << "/home/u" << 0;
        // Both / and /media/usb hold this path, and the expected index is the deeper root.
        QTest::newRow("on a mounted stick") << "/media/usb/pics" << 1;
        QTest::newRow("the stick itself") << "/media/usb" << 1;
        // A root holds a path only up to a separator: /media/usb2 shares the letters of /media/usb
        // but lies on / (index 0).
        QTest::newRow("a name that only starts alike") << "/media/usb2" << 0;
        QTest::newRow("drive letter") << "C:/pics" << 2;
        // -1 means that no root holds the path.
        QTest::newRow("no drive holds it") << "D:/x" << -1;
    }
    void rootHolding()
    {
        QFETCH(QString, path);
        QFETCH(int, root);
        QCOMPARE(ChooserPaths::rootHolding({"/", "/media/usb", "C:/"}, path), root);
    }

    void ancestors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("root") << "/" << QStringList{"/"};
        QTest::newRow("nested") << "/home/u/pics" << QStringList{"/", "/home", "/home/u", "/home/u/pics"};
        // A drive root keeps its slash, C:/, as the first link of the chain.
        QTest::newRow("drive") << "C:/x" << QStringList{"C:/", "C:/x"};
    }
    void ancestors()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, chain);
        QCOMPARE(ChooserPaths::ancestors(path), chain);
    }

    void mountedDrives()
    {
        using ChooserPaths::Volume;
        // The expected drives leave out /boot/efi and /media, with / first and the rest in path
        // order.
        const QList<Volume> volumes{{"/", "root"},      {"/run/media/u/STICK", "STICK"}, {"/boot/efi", ""},
                                    {"/media/usb", ""}, {"/mnt/data", "データ"},         {"/media", ""}};
        const QList<ChooserFileSystem::Drive> drives = ChooserPaths::mountedDrives(volumes);
        const QStringList roots{"/", "/media/usb", "/mnt/data", "/run/media/u/STICK"};
        // Each label is the root followed by the volume's name in brackets, or the root's last
        // folder when the name is empty; / stands alone although its name is root.
        const QStringList labels{"/", "/media/usb [usb]", QStringLiteral("/mnt/data [データ]"),
                                 "/run/media/u/STICK [STICK]"};
        QCOMPARE(drives.size(), roots.size());
        for (int i = 0; i < drives.size(); ++i) {
            QCOMPARE(drives[i].root, roots[i]);
            QCOMPARE(drives[i].label, labels[i]);
        }
    }

    void letterDrives()
    {
        const QList<ChooserFileSystem::Drive> drives =
            ChooserPaths::letterDrives({{"C:/", "Windows"}, {"D:/", ""}, {"E:/", "USB 葉"}});
        QCOMPARE(drives.size(), 3);
        // The letter is lower-cased, the name follows in brackets only when present, and the root
        // keeps its own case.
        QCOMPARE(drives[0].label, QStringLiteral("c: [Windows]"));
        QCOMPARE(drives[1].label, QStringLiteral("d:"));
        QCOMPARE(drives[2].label, QStringLiteral("e: [USB 葉]"));
        QCOMPARE(drives[2].root, QStringLiteral("E:/"));
    }

    // A drive picked in the list opens on the current directory only where
    // that directory lies.
    void directoryOnDrive_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("opens");
        // The current folder's trailing separator is dropped.
        QTest::newRow("the drive holding the current folder") << 1 << "/media/usb/pics/"
                                                              << "/media/usb/pics";
        QTest::newRow("another drive") << 0 << "/media/usb/pics"
                                       << "/";
        QTest::newRow("a drive letter") << 2 << "/home/u"
                                        << "C:/";
        // An empty current folder opens the drive's root.
        QTest::newRow("current folder unknown") << 1 << ""
                                                << "/media/usb";
    }
    void directoryOnDrive()
    {
        QFETCH(int, drive);
        QFETCH(QString, current);
        QFETCH(QString, opens);
        const QList<ChooserFileSystem::Drive> drives{{"/", "/"}, {"/media/usb", "usb"}, {"C:/", "C:"}};
        QCOMPARE(ChooserPaths::directoryOnDrive(drives, drive, current), opens);
    }

    void directoryRows()
    {
        using Row = ChooserPaths::DirectoryRow;
        // Each ancestor row is indented two blanks per level and marked open; the entries listed
        // under the last one sit a level deeper and are not open.
        const QList<Row> rows = ChooserPaths::directoryRows("/home/u", {"pics", "葉 2"});
        // The root is written as the system writes it ("\\" on Windows).
        const QList<Row> expected{{QDir::toNativeSeparators("/"), "/", true},
                                  {"  home", "/home", true},
                                  {"    u", "/home/u", true},
                                  {"      pics", "/home/u/pics", false},
                                  {QStringLiteral("      葉 2"), QStringLiteral("/home/u/葉 2"), false}};
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].text, expected[i].text);
            QCOMPARE(rows[i].path, expected[i].path);
            QCOMPARE(rows[i].open, expected[i].open);
        }
    }

    void sortNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("case does not order") << QStringList{"b.bmp", "C.jpg", "a.jpg", "B2.bmp"}
                                             << QStringList{"a.jpg", "b.bmp", "B2.bmp", "C.jpg"};
        // Names equal but for case fall back to code order, which puts capitals first: L before l,
        // B before b.
        QTest::newRow("equal but for case: code order") << QStringList{"leaf.BMP", "Leaf.bmp", "leaf.bmp"}
                                                        << QStringList{"Leaf.bmp", "leaf.BMP", "leaf.bmp"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void sortNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        // The C locale gives the same collation on every machine.
        ChooserPaths::sortNames(names, QCollator(QLocale::c()));
        QCOMPARE(names, sorted);
    }

    // Names Windows opens as a device, wherever the file was made.
    void windowsDeviceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("device");
        QTest::newRow("CON.bmp") << "CON.bmp" << true;
        QTest::newRow("aux.jpg, any case") << "aux.jpg" << true;
        // Only the part before the first dot counts, so nul.leaf.jpg is a device name.
        QTest::newRow("nul with two dots") << "nul.leaf.jpg" << true;
        QTest::newRow("COM1") << "COM1.jpg" << true;
        QTest::newRow("lpt9") << "lpt9.bmp" << true;
        // Blanks before the dot are ignored.
        QTest::newRow("blank before the dot") << "PRN .jpg" << true;
        QTest::newRow("COM0 is a file") << "COM0.jpg" << false;
        // Only COM1 to COM9 and LPT1 to LPT9 are device names.
        QTest::newRow("COM10 is a file") << "COM10.jpg" << false;
        QTest::newRow("longer name") << "CONSOLE.bmp" << false;
        // A device name after the first dot does not count.
        QTest::newRow("device name later in the name") << "leaf.con.jpg" << false;
    }
    void windowsDeviceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, device);
        QCOMPARE(ChooserPaths::isWindowsDeviceName(name), device);
    }
};

QTEST_GUILESS_MAIN(TestChooserPaths)
#include "tst_chooserpaths.moc"
