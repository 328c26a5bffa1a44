// Undo and redo on the real window: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, a new
// history when the measurement starts over, and the counts said to be old
// when an undo changes the colours they were counted from.
#include "support/BalloonPlacement.h"
#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "ui/widgets/Balloon.h"
#include "ui/widgets/LoadView.h"

#include <QLineEdit>
#include <QPushButton>

using namespace mirubena;

using namespace BalloonPlacement;

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void ctrlZStepsBackCtrlYAndCtrlShiftZForward()
    {
        ActiveMainWindow h;
        const RasterCanvas &canvas = h.form.Picture1->canvas();
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(50, 50), Qt::ShiftModifier);
        QCOMPARE(canvas.point(30, 30), Packed::Red);

        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas.point(30, 30), Packed::White);
        QCOMPARE(canvas.point(50, 50), Packed::White); // the fill's dot went with it
        QCOMPARE(canvas.point(20, 50), Packed::Black);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(20, 50)), qRgb(0, 0, 0) & RGB_MASK);
        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas.point(20, 50), Packed::White);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(20, 50)), qRgb(255, 255, 255) & RGB_MASK);
        key(h.form, Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
        QCOMPARE(canvas.point(20, 50), Packed::White);

        key(h.form, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(canvas.point(20, 50), Packed::Black);
        QCOMPARE(canvas.point(30, 30), Packed::White);
        key(h.form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(canvas.point(30, 30), Packed::Red);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(30, 30)), qRgb(255, 0, 0) & RGB_MASK);
    }

    // A pupil types a value, then draws: the click on the canvas takes the
    // focus, so Ctrl+Z undoes the drawing and the typed text stays.
    void ctrlZAfterTypingUndoesTheDrawing()
    {
        ActiveMainWindow h;
        QTest::mouseClick(h.form.Text5, Qt::LeftButton);
        QTest::keyClick(h.form.Text5, Qt::Key_End);
        QTest::keyClicks(h.form.Text5, "5");
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(50, 50), Qt::ControlModifier);
        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.form.Picture1->canvas().point(30, 30), Packed::White);
        QCOMPARE(h.form.Text5->text(), QStringLiteral("105"));
    }

    void startingOverStartsANewHistory_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("redo") << "Command3";
        QTest::newRow("next specimen") << "Command2";
    }
    void startingOverStartsANewHistory()
    {
        QFETCH(QString, command);
        ActiveMainWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        QTest::mouseClick(h.form.findChild<QPushButton *>(command), Qt::LeftButton);
        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        key(h.form, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(h.form.Picture1->canvas().point(20, 50), Packed::White);
    }

    // Counting reads the canvas only: an undo after it still finds the fill,
    // and the counts it wrote stay.
    void countingLeavesTheHistory()
    {
        ActiveMainWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(51, 51), Qt::ShiftModifier);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("841")); // 22..78: 29 even columns and rows
        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.form.Picture1->canvas().point(30, 30), Packed::White);
        QCOMPARE(h.form.Picture1->canvas().point(20, 50), Packed::Black);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("841"));
    }

    void viewsTellAboutCtrlZ()
    {
        MainWindowHarness h;
        QCOMPARE(h.form.Picture1->toolTip(), QStringLiteral("Ctrl+Z で一つ前にもどせます"));
        QCOMPARE(h.form.Image1->toolTip(), QStringLiteral("Ctrl+Z で一つ前にもどせます"));
    }

    // An undo or redo that changes the colours after a count leaves the old
    // counts: a balloon beside 処理開始 says so, and the calculation refuses
    // them (no result, no record, the same balloon's advice). One that
    // changes no counted colour says nothing and calculates.
    void undoAfterACountSaysTheCountsAreOld_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("refused"); // by the calculation: the colours differ from the counted ones
        QTest::newRow("undo of the marking") << QStringList{"undo"} << true << true;
        QTest::newRow("undo, then redo of the marking") << QStringList{"undo", "redo"} << true << false;
        QTest::newRow("undo of a stroke away from the marking")
            << QStringList{"undo-stroke"} << false << false;
    }
    void undoAfterACountSaysTheCountsAreOld()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, told);
        QFETCH(bool, refused);
        ActiveMainWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(51, 51), Qt::ShiftModifier);
        traceSquare(h.form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
        mark(h.form, QPoint(131, 131), Qt::ControlModifier);
        if (keys.contains(QStringLiteral("undo-stroke")))
            traceSquare(h.form.Image1, QRect(QPoint(300, 300), QPoint(320, 320)));
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        const QString green = h.form.Text2->text(), red = h.form.Text4->text();
        for (const QString &k : keys) {
            if (k == u"redo")
                key(h.form, Qt::Key_Y, Qt::ControlModifier);
            else
                key(h.form, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(h.form.Text2->text(), green);
        QCOMPARE(h.form.Text4->text(), red);
        const QString hint =
            QStringLiteral("数えたあとで色が変わりました。「処理開始」を押すと、今の色で数え直します。");
        QCOMPARE(h.form.lastHint(), told ? hint : QString());
        Balloon *balloon = h.form.hintBalloon();
        QCOMPARE(balloon->isVisible(), told);
        if (told) {
            QCOMPARE(coveredBy(h.form, balloon), QString());
            // The panel round 処理開始 is full of instructions: the nearest
            // free place is just above it, beside the plant column.
            QVERIFY(gapBetween(balloon->geometry(), inWindow(h.form.Command1)) < 150);
        }
        h.form.Text3->setText(QStringLiteral("31.1"));
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QCOMPARE(h.form.Text3->text().isEmpty(), refused);
        QCOMPARE(h.form.records().list().rowCount(), refused ? 0 : 1);
        QVERIFY(h.env.messages.isEmpty());
        if (refused) {
            QCOMPARE(h.form.lastHint(),
                     QStringLiteral("数えたあとで色が変わったので、計算しませんでした。"
                                    "「処理開始」で数え直してから、「計算を実施」を押します。"));
            QVERIFY(balloon->isVisible());
            QCOMPARE(coveredBy(h.form, balloon), QString());
            QVERIFY(gapBetween(balloon->geometry(), inWindow(h.form.Command1)) < 150);
            // The colours counted back on the canvas: the count is good again.
            key(h.form, Qt::Key_Y, Qt::ControlModifier);
            QTest::mouseClick(h.form.Command8, Qt::LeftButton);
            QVERIFY(!h.form.Text3->text().isEmpty());
            QCOMPARE(h.form.records().list().rowCount(), 1);
        }
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
