// A device with a picture picker of its own (a browser's): 読み込み asks the
// environment for a picture instead of opening the program's chooser, and the
// picked file loads, or is refused, as a double-click in the chooser does.
#include "support/MainWindowHarness.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>

using namespace mirubena;

namespace {

// Picks the scripted file at once, as the browser does when the pupil chooses.
class PickingEnvironment : public ScriptedEnvironment
{
public:
    QByteArray content;
    QString fileName;
    int pickerOpenings = 0;

    bool pickPicture(QWidget *, const PictureChosen &chosen) override
    {
        ++pickerOpenings;
        chosen(content, fileName);
        return true;
    }
};

QByteArray bitmapBytes()
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    TestPictures::squareAndLeaf().save(&file, "BMP");
    return file.data();
}

// The file name box under the load view.
QString shownFileName(const QWidget &window)
{
    const auto *name = window.findChild<QLineEdit *>(QStringLiteral("Text6"));
    return name ? name->text() : QStringLiteral("(no Text6)");
}

} // namespace

class TestDevicePicker : public QObject
{
    Q_OBJECT

private slots:
    void picked_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a bitmap") << bitmapBytes() << QStringLiteral("leaf.bmp") << true;
        QTest::newRow("text named as a JPEG")
            << QByteArray("not a picture") << QStringLiteral("note.jpg") << false;
        QTest::newRow("a bitmap cut short") << bitmapBytes().left(200) << QStringLiteral("cut.bmp") << false;
    }

    void picked()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        QFETCH(bool, loads);
        PickingEnvironment env;
        env.content = content;
        env.fileName = fileName;
        Form1 form(env);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QPushButton *load = form.findChild<QPushButton *>(QStringLiteral("Command7"));
        QVERIFY(load);
        QTest::mouseClick(load, Qt::LeftButton);

        QCOMPARE(env.pickerOpenings, 1);
        QVERIFY2(env.modalWindows.isEmpty(), "the program's own chooser opened as well");
        QCOMPARE(shownFileName(form), loads ? fileName : QString());
        if (loads) {
            QVERIFY(env.messages.isEmpty());
        } else {
            QCOMPARE(env.messages.size(), 1);
            QVERIFY2(env.messages.first().contains(fileName), qPrintable(env.messages.first()));
        }
    }
};

QTEST_MAIN(TestDevicePicker)
#include "tst_devicepicker.moc"
