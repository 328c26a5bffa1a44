/*
 * Tests the picture chooser that the main window's load button opens, driving it only as a user
 * would: clicks, double-clicks, Enter keys and typing in the pattern box. Each test builds a main
 * window under a scripted environment whose file system starts in a temporary picture folder and
 * reports one subfolder as unreadable. A modal script then acts on the chooser while it is shown,
 * and the test checks what the main window holds once the modal call returns. The folder mixes
 * decodable pictures, files that only carry a picture extension and subfolders.
 */
#include "support/MainWindowHarness.h"
#include "support/TestPictures.h"

#include "ui/chooser/Form2.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/MousePointer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace mirubena;

namespace {

// A picture folder: pictures that load, files that only pretend to, and subfolders.
struct PictureFolder
{
    // Removed with everything in it when the PictureFolder goes, so each fixture leaves nothing
    // behind.
    QTemporaryDir root;
    QString pics;

    // Seven files in all. The default pattern *.jpg;*.bmp shows five of them, the upper-case
    // LEAF.JPG included, while *.* shows all seven, a.gif and notes.txt too.
    PictureFolder()
    {
        // mkpath also creates pics itself, so both subfolders share one parent.
        QDir(root.path()).mkpath(QStringLiteral("pics/autumn"));
        QDir(root.path()).mkpath(QStringLiteral("pics/locked"));
        pics = root.filePath(QStringLiteral("pics"));
        QImage red(30, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        // A 30 x 20 red bitmap, one of the two files that decode as pictures.
        red.save(file(QStringLiteral("scan.bmp")), "BMP");
        QImage green(64, 48, QImage::Format_RGB32);
        green.fill(Qt::green);
        green.save(file(QStringLiteral("LEAF.JPG")), "JPEG");
        // Only a GIF signature with nothing after it, listed just under *.gif or *.*.
        write(QStringLiteral("a.gif"), "GIF89a");
        write(QStringLiteral("notes.txt"), "text");
        write(QStringLiteral("empty.jpg"), QByteArray());
        write(QStringLiteral("letter.bmp"), "Dear teacher, this is not a picture.");
        // Refused with a different message from the empty and letter files, because its header
        // claims a size the loader will not allocate.
        write(QStringLiteral("huge.bmp"), TestPictures::hugeBmpHeader());
    }

    QString file(const QString &name) const { return pics + u'/' + name; }

    // If the file cannot be opened, nothing is written and no error is raised.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

// Rows in display order, so comparisons also check the chooser's sort, which puts LEAF.JPG between
// huge.bmp and letter.bmp.
QStringList itemsOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Clicks the row that ends with text, as a user picks it before pressing a key.
void select(QListWidget *list, const QString &text)
{
    // Matching on the end lets a bare name find a row whose text may begin with more than the
    // name.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchEndsWith);
    // On failure this returns from the helper only, and the failure is still recorded for the
    // running test.
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // Scrolled first so the row's visual rect lies inside the viewport and the click lands on that
    // row.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void doubleClick(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchEndsWith);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->scrollToItem(found.first());
    const QPoint centre = list->visualItemRect(found.first()).center();
    // A single click first, so the row is already current when the double-click arrives, as with a
    // user's first click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

// One picture folder serves every test function, so a test that adds or deletes files either
// removes them again or builds a folder of its own.
class TestChooserWindow : public QObject
{
    Q_OBJECT

    PictureFolder m_folder;

    // Opens the chooser from the load button and runs the script on it.
    void openChooser(MainWindowHarness &h, const std::function<void(Form2 *)> &script)
    {
        h.env.files.current = m_folder.pics;
        h.env.files.driveList = {{QDir::rootPath(), QStringLiteral("/")}};
        // Reported unreadable through the scripted file system, since real permissions cannot stop
        // a root test run from reading it.
        h.env.files.unreadable = {QDir::cleanPath(m_folder.file(QStringLiteral("locked")))};
        // The script is captured by reference; this holds because the click below runs the whole
        // modal call before openChooser returns.
        h.env.modalScript = [&](QWidget *window) { script(qobject_cast<Form2 *>(window)); };
        // The click returns only after runModal has shown the chooser, run the script and hidden
        // the chooser if it was left open.
        QTest::mouseClick(h.form.Command7, Qt::LeftButton);
    }

private slots:
    void opensOnTheCurrentDirectory()
    {
        MainWindowHarness h;
        const QString cwd = QDir::currentPath();
        openChooser(h, [&](Form2 *chooser) {
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(), QStringLiteral("画像指定"));
            QCOMPARE(chooser->size(), QSize(536, 311));
            QCOMPARE(chooser->Drive1->geometry(), QRect(16, 24, 241, 24));
            QCOMPARE(chooser->File1->geometry(), QRect(272, 24, 241, 246));
            QCOMPARE(chooser->directoryPath(), m_folder.pics);
            // Only the five files matching the default pattern, in the chooser's case-insensitive
            // order.
            QCOMPARE(itemsOf(chooser->File1),
                     (QStringList{"empty.jpg", "huge.bmp", "LEAF.JPG", "letter.bmp", "scan.bmp"}));
            // The edit text shows the default pattern, while the only entry in the drop-down list
            // is *.*.
            QCOMPARE(chooser->Combo1->currentText(), QStringLiteral("*.jpg;*.bmp"));
            QCOMPARE(chooser->Combo1->count(), 1);
            QCOMPARE(chooser->Combo1->itemText(0), QStringLiteral("*.*"));
            // The unreadable folder is still listed: its name comes from listing the parent, which
            // is readable.
            QVERIFY(itemsOf(chooser->Dir1).last().endsWith(QStringLiteral("locked")));
            QCOMPARE(chooser->focusWidget(), chooser->Drive1);
            QCOMPARE(chooser->Drive1->nextInFocusChain(), chooser->Dir1);
        });
        // Exactly one modal window was shown, and objectName identifies it as the chooser.
        QCOMPARE(h.env.modalWindows, QStringList{QStringLiteral("Form2")});
        // Browsing in the chooser leaves the process's working directory where it was.
        QCOMPARE(QDir::currentPath(), cwd);
    }

    void typingAPatternFiltersAtOnce()
    {
        MainWindowHarness h;
        openChooser(h, [&](Form2 *chooser) {
            chooser->Combo1->lineEdit()->clear();
            // Each keystroke refilters, so after "*.gif" only the one GIF-named file remains.
            QTest::keyClicks(chooser->Combo1->lineEdit(), QStringLiteral("*.gif"));
            QCOMPARE(itemsOf(chooser->File1), QStringList{"a.gif"});
            // Picking from the list changes the field but waits for the next directory change.
            chooser->Combo1->setCurrentIndex(0);
            QCOMPARE(itemsOf(chooser->File1), QStringList{"a.gif"});
            // Entering autumn is the directory change that applies the pattern picked from the
            // list.
            doubleClick(chooser->Dir1, QStringLiteral("autumn"));
            QCOMPARE(chooser->directoryPath(), m_folder.file(QStringLiteral("autumn")));
            QCOMPARE(chooser->filePattern(), QStringLiteral("*.*"));
            doubleClick(chooser->Dir1, QStringLiteral("pics"));
            // Back in pics under *.*, all seven files show rather than five.
            QCOMPARE(chooser->File1->count(), 7);
        });
    }

    // The Enter key of the main keyboard and of the number pad both do in a
    // list what a double-click does: open the folder, load the picture.
    void enterInTheListsActsAsADoubleClick_data()
    {
        QTest::addColumn<int>("key");
        // Return and the number pad's Enter are separate key codes, so each gets its own row.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("number pad Enter") << int(Qt::Key_Enter);
    }
    void enterInTheListsActsAsADoubleClick()
    {
        QFETCH(int, key);
        MainWindowHarness h;
        bool closed = false;
        openChooser(h, [&](Form2 *chooser) {
            select(chooser->Dir1, QStringLiteral("autumn"));
            QCOMPARE(chooser->directoryPath(), m_folder.pics); // a click alone opens nothing
            // The key goes to the directory list itself, where the row picked by select is
            // current.
            QTest::keyClick(chooser->Dir1, Qt::Key(key));
            QCOMPARE(chooser->directoryPath(), m_folder.file(QStringLiteral("autumn")));
            select(chooser->Dir1, QStringLiteral("pics"));
            QTest::keyClick(chooser->Dir1, Qt::Key(key));
            QCOMPARE(chooser->directoryPath(), m_folder.pics);
            select(chooser->File1, QStringLiteral("scan.bmp"));
            QVERIFY(chooser->isVisible());
            // Enter on a file row loads that picture and closes the chooser.
            QTest::keyClick(chooser->File1, Qt::Key(key));
            // Read inside the script because runModal hides any window left open once the script
            // returns, so a check made later could not tell.
            closed = !chooser->isVisible();
        });
        QVERIFY(closed);
        // The main window keeps the bare file name, not the folder path.
        QCOMPARE(h.form.Text6->text(), QStringLiteral("scan.bmp"));
    }

    void doubleClickLoadsThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("colour");
        // Expected colours of the two decodable pictures, one per format.
        QTest::newRow("BMP") << "scan.bmp" << qRgb(255, 0, 0);
        QTest::newRow("JPEG") << "LEAF.JPG" << qRgb(0, 255, 0);
    }
    void doubleClickLoadsThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QRgb, colour);
        MainWindowHarness h;
        // Shown first so that the test can see the load hide it.
        h.form.Image8->show();
        bool closed = false;
        openChooser(h, [&](Form2 *chooser) {
            doubleClick(chooser->File1, name);
            closed = !chooser->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(h.form.Text6->text(), name);
        const QImage &shown = h.form.Image1->picture();
        QCOMPARE(shown.size(), h.form.Image1->surfaceRect().size()); // stretched over the whole view
        const QRgb corner = shown.pixel(shown.width() - 1, shown.height() - 1);
        // The bottom-right corner is compared with a tolerance of 8 per channel, which lets the
        // lossy JPEG pass as well as the exact bitmap.
        QVERIFY(qAbs(qRed(corner) - qRed(colour)) < 8 && qAbs(qGreen(corner) - qGreen(colour)) < 8);
        QVERIFY(h.form.Image8->isHidden());
        QVERIFY(h.env.messages.isEmpty());
    }

    void undecodableFilesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("zero bytes") << "empty.jpg"
                                    << "画像ではありません" << false;
        QTest::newRow("text") << "letter.bmp"
                              << "画像ではありません" << false;
        QTest::newRow("huge header") << "huge.bmp"
                                     << "大きすぎます" << false;
        // An existing file removed after the chooser listed it, so its row is still there to
        // double-click.
        QTest::newRow("deleted after it was listed") << "scan.bmp"
                                                     << "見つかりません" << true;
    }
    void undecodableFilesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, deleteFirst);
        PictureFolder folder; // its own, so a deletion touches no other test
        MainWindowHarness h;
        h.form.Text6->setText(QStringLiteral("before.jpg"));
        h.env.files.current = folder.pics;
        h.env.files.driveList = {{QDir::rootPath(), QStringLiteral("/")}};
        h.env.modalScript = [&](QWidget *window) {
            auto *chooser = qobject_cast<Form2 *>(window);
            // Removed inside the script, after the listing was read, so the row exists while the
            // file does not.
            if (deleteFirst)
                QVERIFY(QFile::remove(folder.file(name)));
            doubleClick(chooser->File1, name);
            // A refused file leaves the chooser open for another choice.
            QVERIFY(chooser->isVisible());
            QCOMPARE(mousePointer(), MousePointer::Arrow); // the hourglass is gone again
        };
        QTest::mouseClick(h.form.Command7, Qt::LeftButton);
        // One message per refusal, starting with the file name in brackets and holding the reason
        // for that row.
        QCOMPARE(h.env.messages.size(), 1);
        QVERIFY2(h.env.messages.first().startsWith(QStringLiteral("「%1」").arg(name)),
                 qPrintable(h.env.messages.first()));
        QVERIFY2(h.env.messages.first().contains(reason), qPrintable(h.env.messages.first()));
        // The earlier name stays and no picture is set, so a refused file changes nothing in the
        // main window.
        QCOMPARE(h.form.Text6->text(), QStringLiteral("before.jpg"));
        QVERIFY(h.form.Image1->picture().isNull());
    }

    // Typing in the pattern box reads the folder again: a picture copied in
    // while the chooser is open shows on retyping.
    void typingAPatternReadsTheFolderAgain()
    {
        MainWindowHarness h;
        const QString added = m_folder.file(QStringLiteral("added.jpg"));
        // Removes added.jpg however the test ends, since the shared folder is also read by the
        // other tests.
        const auto removeAdded = qScopeGuard([&] { QFile::remove(added); });
        openChooser(h, [&](Form2 *chooser) {
            QVERIFY(!itemsOf(chooser->File1).contains(QStringLiteral("added.jpg")));
            m_folder.write(QStringLiteral("added.jpg"), "copied in");
            // Backspace then "p" restores the original pattern, and each keystroke reads the
            // folder again, so the file added meanwhile shows up: six rows now.
            QTest::keyClick(chooser->Combo1->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(chooser->Combo1->lineEdit(), QStringLiteral("p"));
            QCOMPARE(chooser->Combo1->currentText(), QStringLiteral("*.jpg;*.bmp"));
            QCOMPARE(itemsOf(chooser->File1), (QStringList{"added.jpg", "empty.jpg", "huge.bmp", "LEAF.JPG",
                                                           "letter.bmp", "scan.bmp"}));
            // A folder that went away meanwhile is reported, and the lists stay.
            h.env.files.unreadable.insert(m_folder.pics);
            // The semicolon makes the pattern differ and triggers one more read, which now fails
            // on the folder marked unreadable.
            QTest::keyClick(chooser->Combo1->lineEdit(), Qt::Key_Semicolon);
            // The failed read keeps the six rows already shown.
            QCOMPARE(chooser->File1->count(), 6);
            QCOMPARE(chooser->directoryPath(), m_folder.pics);
        });
        // The failed read is the only one that gave a message.
        QCOMPARE(h.env.messages.size(), 1);
    }

    // The pattern box is a plain edit field: nothing completes what is typed.
    void patternBoxDoesNotComplete()
    {
        MainWindowHarness h;
        openChooser(h, [&](Form2 *chooser) {
            chooser->Combo1->lineEdit()->clear();
            QTest::keyClicks(chooser->Combo1->lineEdit(), QStringLiteral("*"));
            // The text stays a bare "*" with nothing selected after it, so no completion was
            // offered.
            QCOMPARE(chooser->Combo1->currentText(), QStringLiteral("*"));
            QVERIFY(!chooser->Combo1->lineEdit()->hasSelectedText());
            // A bare "*" matches all seven files.
            QCOMPARE(chooser->File1->count(), 7);
        });
    }

    // Only a change of drive moves the lists: the drive already shown keeps
    // the directory the user went to.
    void pickingTheShownDriveChangesNothing()
    {
        MainWindowHarness h;
        openChooser(h, [&](Form2 *chooser) {
            doubleClick(chooser->Dir1, QStringLiteral("autumn"));
            QCOMPARE(chooser->directoryPath(), m_folder.file(QStringLiteral("autumn")));
            // setCurrentIndex does not emit activated, so the signal is sent by hand to stand for
            // the user's pick.
            chooser->Drive1->setCurrentIndex(0);
            emit chooser->Drive1->activated(0);
            // Re-picking the drive already shown leaves the directory at autumn.
            QCOMPARE(chooser->directoryPath(), m_folder.file(QStringLiteral("autumn")));
        });
        QVERIFY(h.env.messages.isEmpty());
    }

    // Frame1 is flat #80FF80 on screen, between and below the lists.
    void frameShowsItsColourExactly()
    {
        MainWindowHarness h;
        openChooser(h, [&](Form2 *chooser) {
            // Grabbed from the widget itself, so the pixels are what Frame1 draws.
            const QImage frame = chooser->Frame1->grab().toImage();
            // Frame1 pixels: lists from x 16 to 257 and 272 to 513; the pattern box ends at y 275.
            for (const QPoint p : {QPoint(264, 100), QPoint(264, 280), QPoint(100, 285), QPoint(520, 100)})
                QCOMPARE(QColor(frame.pixel(p)), QColor(0x80FF80));
        });
    }

    void unreadableDirectoryLeavesTheLists()
    {
        MainWindowHarness h;
        openChooser(h, [&](Form2 *chooser) {
            const QStringList dirs = itemsOf(chooser->Dir1);
            // The unreadable folder is refused on opening: the directory, both lists and the five
            // files stay as they were.
            doubleClick(chooser->Dir1, QStringLiteral("locked"));
            QCOMPARE(chooser->directoryPath(), m_folder.pics);
            QCOMPARE(itemsOf(chooser->Dir1), dirs);
            QCOMPARE(chooser->File1->count(), 5);
        });
        QCOMPARE(h.env.messages.size(), 1);
        // The single message names the folder that could not be read.
        QVERIFY(h.env.messages.first().contains(QStringLiteral("locked")));
    }

    void unreadableDriveLeavesTheLists()
    {
        MainWindowHarness h;
        const QString locked = QDir::cleanPath(m_folder.file(QStringLiteral("locked")));
        // A second drive whose root is the unreadable folder.
        h.env.files.driveList = {{QDir::rootPath(), QStringLiteral("/")},
                                 {locked, QStringLiteral("locked [no medium]")}};
        h.env.modalScript = [&](QWidget *window) {
            auto *chooser = qobject_cast<Form2 *>(window);
            chooser->Drive1->setCurrentIndex(1);
            emit chooser->Drive1->activated(1);
            // After the failed read the drive box returns to the first drive.
            QCOMPARE(chooser->Drive1->currentIndex(), 0);
            QCOMPARE(chooser->directoryPath(), m_folder.pics);
            QCOMPARE(chooser->File1->count(), 5);
        };
        // Set after the script; the order does not matter because nothing runs until the click.
        h.env.files.current = m_folder.pics;
        h.env.files.unreadable = {locked};
        QTest::mouseClick(h.form.Command7, Qt::LeftButton);
        QCOMPARE(h.env.messages.size(), 1);
    }

    // A folder named "pics\\" is a folder like any other here: its picture
    // loads, not the one of the same name in "pics" beside it.
    void backslashFolderNameIsKept()
    {
        // Where the backslash is the separator, no folder can carry one in its name.
        if (QDir::separator() == u'\\')
            QSKIP("a backslash separates folders here");
        PictureFolder folder;
        // A sibling of pics whose name ends in a backslash, holding a blue scan.bmp.
        const QString odd = folder.root.filePath(QStringLiteral("pics\\"));
        QVERIFY(QDir().mkpath(odd));
        QImage blue(16, 16, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(odd + QStringLiteral("/scan.bmp"), "BMP"));
        MainWindowHarness h;
        h.env.files.current = odd;
        h.env.files.driveList = {{QDir::rootPath(), QStringLiteral("/")}};
        h.env.modalScript = [&](QWidget *window) {
            doubleClick(qobject_cast<Form2 *>(window)->File1, "scan.bmp");
        };
        QTest::mouseClick(h.form.Command7, Qt::LeftButton);
        QVERIFY(h.env.messages.isEmpty());
        // Blue shows the backslash was kept in the path; had it been dropped, the red scan.bmp in
        // pics would have loaded.
        QCOMPARE(h.form.Image1->picture().pixel(5, 5), qRgb(0, 0, 255)); // not the red one of "pics"
    }

#ifdef Q_OS_UNIX
    // Names in CP932 bytes on a UTF-8 system: Qt cannot list or open them,
    // so the chooser says how many files it cannot show: over the chooser,
    // not before it; once for the folder in a run, however often the chooser
    // opens there; in lines that end between phrases.
    void unspellableNamesAreCounted()
    {
        PictureFolder folder;
        // Created with POSIX open on raw byte names, since a QString path cannot spell them.
        for (const QByteArray &name : {QByteArray("\x97\x74.jpg"), QByteArray("\x8e\xca\x90\x5e.bmp")}) {
            QFile file;
            // AutoCloseHandle closes the descriptor when the QFile ends with each turn of the
            // loop.
            QVERIFY(file.open(::open(QFile::encodeName(folder.pics + u'/').append(name).constData(),
                                     O_CREAT | O_WRONLY, 0644),
                              QIODevice::WriteOnly, QFile::AutoCloseHandle));
        }
        // Removed by raw byte name as well, and also when a check fails.
        const auto cleanUp = qScopeGuard([&] {
            for (const QByteArray &name : {QByteArray("\x97\x74.jpg"), QByteArray("\x8e\xca\x90\x5e.bmp")})
                ::unlink(
                    QFile::encodeName(folder.pics + u'/').append(name).constData()); // Qt cannot see them
        });
        MainWindowHarness h;
        h.env.files.current = folder.pics;
        h.env.files.driveList = {{QDir::rootPath(), QStringLiteral("/")}};
        QStringList toldBeforeShown;
        h.env.modalScript = [&](QWidget *window) {
            // Messages recorded as the script starts, right after the window is shown, so any
            // message given earlier than that would appear here.
            toldBeforeShown.append(h.env.messages);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // A short wait after exposure lets a message that comes once the chooser is shown
            // arrive during the modal call.
            QTest::qWait(50);
            // The five names that can be spelled still list normally.
            QCOMPARE(qobject_cast<Form2 *>(window)->File1->count(), 5); // the listed ones stay
        };
        QTest::mouseClick(h.form.Command7, Qt::LeftButton);
        QCOMPARE(toldBeforeShown, QStringList());
        // Exactly one message, split at its line breaks and checked line by line, giving the count
        // of 2.
        QCOMPARE(h.env.messages.size(), 1);
        QCOMPARE(h.env.messages.first().split(u'\n'),
                 (QStringList{QStringLiteral("「%1」には、").arg(folder.pics),
                              QStringLiteral("名前を表示できないファイルが 2 個あります"),
                              QStringLiteral("（別のコンピューターで付けられた名前です）。"),
                              QStringLiteral("名前を付け直すと選べるようになります")}));

        QTest::mouseClick(h.form.Command7, Qt::LeftButton); // the same folder again
        QTest::mouseClick(h.form.Command2, Qt::LeftButton); // and through はい
        // Still one message after two more openings on the same folder, one of them by the other
        // button.
        QCOMPARE(h.env.messages.size(), 1);
    }
#endif

    void closingWithoutAChoiceChangesNothing()
    {
        MainWindowHarness h;
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // An earlier picture and name are in place, so the test can check that they remain.
        h.form.setPicture(picture, QStringLiteral("old.bmp"));
        h.form.Text2->setText(QStringLiteral("12"));
        h.form.Image8->show();
        // Closed with no file chosen.
        openChooser(h, [](Form2 *chooser) { chooser->close(); });
        QCOMPARE(h.form.Text6->text(), QStringLiteral("old.bmp"));
        QCOMPARE(h.form.Image1->picture().pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(h.form.Text2->text(), QStringLiteral("12")); // load keeps the counts
        // Image8 ends hidden even with nothing loaded, so hiding it is not tied to a successful
        // load.
        QVERIFY(h.form.Image8->isHidden());
        // findChild searches the whole tree, so no chooser is left anywhere under the main window.
        QVERIFY(!h.form.findChild<Form2 *>()); // nothing of it survives
    }
};

// Runs every private slot, with an application object, which the widgets need.
QTEST_MAIN(TestChooserWindow)
#include "tst_chooserwindow.moc"
