// Thousands of random clicks, strokes, keys (undo, redo and the grid among
// them) and dialog answers on the real
// windows. Whatever happens, the program must not crash, the results list
// must only grow (but when its window is closed by the close box), and the
// canvas must hold nothing but white, black, red and green.
#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"

#include "core/results/ResultsList.h"
#include "ui/chooser/Form2.h"
#include "ui/results/Form3.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/UpDownControl.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolButton>

using namespace mirubena;

namespace {

// Test environment that answers every text prompt with a random pick, so `random` must point at
// the run's generator before any window asks for input.
class MonkeyEnvironment : public ScriptedEnvironment
{
public:
    QRandomGenerator *random = nullptr;

    // Calls the base first so the harness still records the prompt, then discards its answer.
    QString inputText(QWidget *parent, const QString &prompt, const QString &title) override
    {
        ScriptedEnvironment::inputText(parent, prompt, title);
        // The answers mix a plain number, a decimal, empty text, letters, a negative, a huge
        // value, zero, a full-width digit and a padded number.
        static const QStringList answers{"10", "4.5", "", "abc", "-3", "1e308", "0", "２", " 7 "};
        return answers[random->bounded(int(answers.size()))];
    }
};

// Builds 0 to 5 characters from the alphabet below, so empty strings are typed too.
QString randomText(QRandomGenerator &random)
{
    // Digits, signs, separators, exponent letters, a space, letters and non-ASCII characters, so
    // fields receive both parsable and unparsable text.
    static const QString alphabet = QStringLiteral("0123456789.-+,eE abc葉☆★");
    QString text;
    const int length = random.bounded(6);
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

Qt::MouseButton randomButton(QRandomGenerator &random)
{
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // bounded(3) yields 0, 1 or 2, one index for each button.
    return buttons[random.bounded(3)];
}

Qt::KeyboardModifiers randomModifiers(QRandomGenerator &random)
{
    // For example, 5 << 25 gives Shift together with Alt, and 0 gives no modifier.
    return Qt::KeyboardModifiers(int(random.bounded(8)) << 25); // Shift, Ctrl, Alt in any mix
}

QPoint randomPoint(QRandomGenerator &random, const QWidget *w)
{
    // bounded(low, high) excludes high, so for a widget 100 wide x runs from -20 to 119, reaching
    // up to 20 pixels past every edge.
    return QPoint(random.bounded(-20, w->width() + 20), random.bounded(-20, w->height() + 20));
}

// Walks every pixel of the canvas and stops at the first one outside the allowed set.
bool onlyMeasurementColours(const RasterCanvas &canvas)
{
    const QImage &image = canvas.image();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const PackedColor p = Packed::fromRgb(line[x]);
            if (p != Packed::Black && p != Packed::White && p != Packed::Red && p != Packed::Green &&
                p != (Packed::Red | Packed::Green)) // the eaten parts' yellow
                return false;
        }
    }
    return true;
}

// True only when every pixel is white; the run uses it to count checks that found the canvas
// changed.
bool blank(const RasterCanvas &canvas)
{
    const QImage &image = canvas.image();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (Packed::fromRgb(line[x]) != Packed::White)
                return false;
    }
    return true;
}

} // namespace

// A single slot drives the whole run, so one seed reproduces one complete sequence of events.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomEvents()
    {
        // Without the variable the seed is fixed, so a plain run repeats exactly.
        const quint32 seed = qEnvironmentVariableIsSet("MIRUBENA_MONKEY_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("MIRUBENA_MONKEY_SEED"))
                                 : 20261213u;
        // The default is 10000 events; runs below 1000 skip the final checks that something
        // happened.
        const int events = qEnvironmentVariableIsSet("MIRUBENA_MONKEY_EVENTS")
                               ? qEnvironmentVariableIntValue("MIRUBENA_MONKEY_EVENTS")
                               : 10000;
        qInfo("monkey seed %u, %d events (MIRUBENA_MONKEY_SEED repeats a run)", seed, events);
        QRandomGenerator random(seed);

        // The chooser starts in a folder of its own, which also holds the data file.
        QTemporaryDir folder;
        const QDir here(folder.path());
        // The folder holds a loadable bitmap, a file named as a JPEG that is not one, and a
        // subfolder, giving the chooser something to load, something to refuse and somewhere to
        // enter.
        QImage picture(50, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(here.filePath(QStringLiteral("leaf.bmp"))));
        QFile broken(here.filePath(QStringLiteral("broken.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(here.mkdir(QStringLiteral("sub")));

        MonkeyEnvironment env;
        // The chooser lists this folder, and the data file is saved here, which is why it can be
        // deleted at the reset below.
        env.files.current = folder.path();
        env.dataFolder = folder.path();
        // Must be set before the form is built, since the form may prompt for input.
        env.random = &random;
        // Printed documents pile up in the recording printer; they are cleared at every canvas
        // check.
        env.recordingPrinter.pageSize = QSize(300, 400);
        Form1 form(env);
        // A fixed size keeps the layout the same, so a given seed lands on the same widgets.
        form.resize(1020, 730);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow(); // the window's own keys (undo, redo, grid) need it active
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Row count last seen in the current results window; reset to 0 whenever that window
        // closes or a different one appears.
        int knownRows = 0;
        int mostRows = 0;
        int canvasChecksMarked = 0; // checks that found ink or a marking on the canvas
        // A QPointer becomes null when the window it watches is destroyed, so a stale window is
        // never compared.
        QPointer<Form3> knownWindow;
        // Runs for each window shown modally and answers it with random actions.
        env.modalScript = [&](QWidget *window) {
            if (auto *chooser = qobject_cast<Form2 *>(window)) {
                // Makes 0 to 3 attempts; each picks the file list or the folder list.
                for (int i = random.bounded(4); i > 0; --i) {
                    QListWidget *list = random.bounded(2) ? chooser->File1 : chooser->Dir1;
                    // An empty list is skipped rather than clicked.
                    if (list->count() == 0)
                        continue;
                    QListWidgetItem *item = list->item(random.bounded(list->count()));
                    const QPoint centre = list->visualItemRect(item).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                    // A double-click may load a file or enter a folder, and the chooser may close
                    // itself as a result.
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                    if (!chooser->isVisible())
                        return;
                    // One attempt in three retypes the filter between all files and bitmaps only.
                    if (random.bounded(3) == 0) {
                        chooser->Combo1->lineEdit()->clear();
                        QTest::keyClicks(chooser->Combo1->lineEdit(), random.bounded(2) ? "*.*" : "*.bmp");
                    }
                }
                // Closing lets the modal call return to the event loop.
                chooser->close();
            } else if (auto *results = qobject_cast<Form3 *>(window)) {
                QPushButton *buttons[] = {results->Command1, results->Command3, results->Command4,
                                          results->Command5, results->Command6, results->Command2};
                // Stops early if a button hid the window.
                for (int i = random.bounded(4); i > 0 && results->isVisible(); --i) {
                    // Each round has a 1 in 20 chance of using the close box, the one case where
                    // the list may empty.
                    if (random.bounded(20) == 0) {
                        results->close(); // the close box: the list goes with the window
                        knownRows = 0;
                        knownWindow = nullptr;
                        return;
                    }
                    QTest::mouseClick(buttons[random.bounded(6)], Qt::LeftButton);
                    // QVERIFY inside a lambda returns only from the lambda; the failure is caught
                    // after the event by the currentTestFailed check.
                    QVERIFY(results->list()->rowCount() >= knownRows);
                    knownRows = results->list()->rowCount();
                }
            }
        };

        QPushButton *commands[] = {form.Command1, form.Command2, form.Command3, form.Command4,
                                   form.Command5, form.Command6, form.Command7, form.Command8};
        QLineEdit *fields[] = {form.Text1, form.Text2, form.Text3, form.Text4,
                               form.Text5, form.Text6, form.Text7, form.Text8};
        QWidget *surfaces[] = {form.Image1, form.Picture1};

        // The draw from 0 to 99 splits events as 12 button clicks, 16 presses, 27 moves, 13
        // releases, 10 typings, 9 spinner clicks, 3 shortcut keys, 9 quick measurements and 1
        // close of the results window.
        for (int event = 0; event < events; ++event) {
            const int kind = random.bounded(100);
            // Drawn on every event, even when unused, so changing this order changes what a seed
            // replays.
            QWidget *surface = surfaces[random.bounded(2)];
            if (kind < 12) {
                QTest::mouseClick(commands[random.bounded(8)], Qt::LeftButton);
            } else if (kind < 28) {
                // Presses and releases are sent independently, so unmatched presses and releases
                // both occur.
                QTest::mousePress(surface, randomButton(random), randomModifiers(random),
                                  randomPoint(random, surface));
            } else if (kind < 55) {
                // bounded(8) is any mix of the left (1), right (2) and middle (4) buttons,
                // including no button held.
                mouseMoveHolding(surface, randomPoint(random, surface), Qt::MouseButtons(random.bounded(8)),
                                 randomModifiers(random));
            } else if (kind < 68) {
                QTest::mouseRelease(surface, randomButton(random), randomModifiers(random),
                                    randomPoint(random, surface));
            } else if (kind < 78) {
                QLineEdit *field = fields[random.bounded(8)];
                if (random.bounded(2))
                    field->clear();
                for (const QChar c : randomText(random)) // typed as text: QTest's key table is ASCII only
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            } else if (kind < 87) {
                // The up and down buttons are equally likely.
                QTest::mouseClick(random.bounded(2) ? form.UpDown1->upButton() : form.UpDown1->downButton(),
                                  Qt::LeftButton);
            } else if (kind < 90) {
                // Undo, redo and the grid key, wherever the focus is.
                static const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y,
                                                       Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                                                       QKeyCombination(Qt::Key_G)};
                const QKeyCombination k = keys[random.bounded(4)];
                // Sent to the form itself, whichever widget holds the focus.
                QTest::keyClick(&form, k.key(), k.keyboardModifiers());
            } else if (kind < 99) {
                // A measurement in a hurry: mark red and green somewhere, count, calculate.
                QTest::mouseClick(form.Picture1, Qt::LeftButton, Qt::ShiftModifier,
                                  randomPoint(random, form.Picture1));
                // Both points may fall outside the picture, so a marking may be missed.
                QTest::mouseClick(form.Picture1, Qt::LeftButton, Qt::ControlModifier,
                                  randomPoint(random, form.Picture1));
                QTest::mouseClick(random.bounded(2) ? form.Command1 : form.Command6, Qt::LeftButton);
                QTest::mouseClick(form.Command8, Qt::LeftButton);
            } else if (form.resultsWindow()) {
                // Reached only on a draw of 99, and only when a results window exists.
                form.resultsWindow()->close();
                knownRows = 0;
                knownWindow = nullptr;
            }
            // Turns a failure raised inside the modal script into a stop that reports the event
            // and the seed.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("failed at event %1, seed %2").arg(event).arg(seed)));

            Form3 *results = form.resultsWindow();
            // A new window has an empty list to start from, so counting restarts at 0.
            if (results && results != knownWindow) {
                knownWindow = results;
                knownRows = 0;
            }
            if (results) {
                QVERIFY2(results->list()->rowCount() >= knownRows,
                         qPrintable(QStringLiteral("list shrank at event %1, seed %2").arg(event).arg(seed)));
                knownRows = results->list()->rowCount();
                mostRows = std::max(mostRows, knownRows);
            }
            if (knownRows > 2000) {
                // Saving and loading double the list; start afresh to keep the run short.
                results->close();
                // Deleting the saved file keeps a later load from bringing the long list back.
                QFile::remove(here.filePath(QStringLiteral("Zelk.dat")));
                knownRows = 0;
                knownWindow = nullptr;
            }
            // Checks at event 0, every 50th event and the last one.
            if (event % 50 == 0 || event == events - 1) {
                QVERIFY2(
                    onlyMeasurementColours(form.Picture1->canvas()),
                    qPrintable(QStringLiteral("stray colour at event %1, seed %2").arg(event).arg(seed)));
                // The bool adds 1 when the canvas is not all white.
                canvasChecksMarked += !blank(form.Picture1->canvas());
                env.recordingPrinter.documents.clear();
                // Lets pending events run before the next batch.
                QCoreApplication::processEvents();
            }
        }
        qInfo("%lld windows shown modally, %lld messages, %lld inputs, results list of %d rows at most",
              qlonglong(env.modalWindows.size()), qlonglong(env.messages.size()),
              qlonglong(env.inputPrompts.size()), mostRows);
        // A harness that silently sent nothing would pass everything above.
        if (events >= 1000) {
            // mostRows stays 0 unless some results window ever held a row.
            QVERIFY2(mostRows > 0, "no calculation ever appended a row");
            QVERIFY2(canvasChecksMarked > 0, "the canvas never changed");
        }
    }
};

// Creates the application and runs the test slot.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
