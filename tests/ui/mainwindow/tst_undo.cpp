// Undo and redo on the real window, the hint after a leaking fill, the
// result box's explanation, the small-reference hint and the sample grid.
#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"

#include "core/measurement/SampleGrid.h"
#include "ui/widgets/CanvasView.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString LeakHint =
    QStringLiteral("ぬりつぶしが画面のはしまで広がりました。線にすき間がないか見て、Ctrl+Z でもどせます");
const QString SmallReferenceHint = QStringLiteral("基準の図形が小さいので、結果はあまり正確ではありません。\n"
                                                  "基準の図形を大きくすると、もっと正確になります。");

void mark(Form1 &form, QPoint inside, Qt::KeyboardModifier modifier)
{
    QTest::mouseClick(form.Picture1, Qt::LeftButton, modifier, surfacePoint(inside.x(), inside.y()));
}

void key(Form1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&form, key, modifiers);
}

// What the canvas view shows at a canvas pixel.
QRgb shownAt(CanvasView *view, QPoint p)
{
    return view->grab().toImage().pixel(surfacePoint(p.x(), p.y())) & RGB_MASK;
}

struct ActiveWindow : MainWindowHarness
{
    ActiveWindow()
    {
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void ctrlZStepsBackCtrlYAndCtrlShiftZForward()
    {
        ActiveWindow h;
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
        ActiveWindow h;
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
        ActiveWindow h;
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
        ActiveWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(51, 51), Qt::ShiftModifier);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("841")); // 22..78: 29 even columns and rows
        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.form.Picture1->canvas().point(30, 30), Packed::White);
        QCOMPARE(h.form.Picture1->canvas().point(20, 50), Packed::Black);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("841"));
    }

    void leakingFillShowsAHint_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QString>("hint");
        QTest::newRow("outside the outline: reaches the edge") << QPoint(300, 300) << LeakHint;
        QTest::newRow("inside the outline") << QPoint(50, 50) << QString();
    }
    void leakingFillShowsAHint()
    {
        QFETCH(QPoint, click);
        QFETCH(QString, hint);
        ActiveWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, click, Qt::ShiftModifier);
        QCOMPARE(h.form.lastHint(), hint);
        if (!hint.isEmpty()) {
            QCOMPARE(h.form.lastHintPosition(),
                     h.form.Picture1->mapToGlobal(surfacePoint(click.x(), click.y())));
            QCOMPARE(h.form.Picture1->canvas().point(0, 0), Packed::Red); // never blocked
        }
    }

    void viewsTellAboutCtrlZ()
    {
        MainWindowHarness h;
        QCOMPARE(h.form.Picture1->toolTip(), QStringLiteral("Ctrl+Z で一つ前にもどせます"));
        QCOMPARE(h.form.Image1->toolTip(), QStringLiteral("Ctrl+Z で一つ前にもどせます"));
    }

    // Squares traced by hand: the red one's inside is 29 x 29 pixels, the
    // green one's 59 x 59, each less the one black dot of its marking click.
    // Clicked on odd pixels, the dots fall on no sample of the normal grid:
    // 14 x 14 red and 29 x 29 green samples.
    void resultBoxExplainsTheResult()
    {
        ActiveWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(10, 10), QPoint(40, 40)));
        mark(h.form, QPoint(25, 25), Qt::ShiftModifier);
        traceSquare(h.form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
        mark(h.form, QPoint(131, 131), Qt::ControlModifier);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("196"));
        QCOMPARE(h.form.Text2->text(), QStringLiteral("841"));
        QCOMPARE(h.form.lastHint(), QString());
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QCOMPARE(h.form.Text3->text(), QStringLiteral("42.9"));
        // 3480 / 840 * 10 = 41.43; 42.908 is 3.57 % above it.
        QCOMPARE(h.form.Text3->toolTip(),
                 QStringLiteral("点の数から求めた面積: 42.9 cm²\n画面のすべての点から求めた面積: 41.43 cm²\n"
                                "ちがい: 3.6 %（点をとびとびに数えたために出る差です）"));
        QTest::mouseClick(h.form.Command1, Qt::LeftButton); // a new count empties the result and its tip
        QCOMPARE(h.form.Text3->toolTip(), QString());
    }

    // A red square of 13 x 13 inside pixels (11..23) holds 6 x 6 = 36 samples.
    void smallReferenceIsPointedOut()
    {
        ActiveWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(10, 10), QPoint(24, 24)));
        mark(h.form, QPoint(17, 17), Qt::ShiftModifier);
        traceSquare(h.form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
        mark(h.form, QPoint(131, 131), Qt::ControlModifier);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("36"));
        QCOMPARE(h.form.lastHint(), SmallReferenceHint);
        const QPoint beside = h.form.Text4->mapToGlobal(QPoint(h.form.Text4->width(), 0));
        QVERIFY(h.form.lastHintPosition().x() >= beside.x());
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QVERIFY(h.form.Text3->toolTip().endsWith(u'\n' + SmallReferenceHint));
    }

    // G shows the grid of the last count over the view and hides it again;
    // the canvas, and so the next count, stays as it was.
    void keyGShowsTheSampleGrid()
    {
        ActiveWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(51, 51), Qt::ControlModifier);
        QTest::mouseClick(h.form.Command6, Qt::LeftButton);
        const QImage canvasBefore = h.form.Picture1->canvas().image().copy();

        key(h.form, Qt::Key_G);
        // (24, 24) is a turbo sample on green, (23, 24) lies between samples,
        // (200, 200) a sample on white.
        QCOMPARE(shownAt(h.form.Picture1, QPoint(24, 24)), mirubena::GridMark::Green & RGB_MASK);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(23, 24)), qRgb(0, 255, 0) & RGB_MASK);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(200, 200)), mirubena::GridMark::Neither & RGB_MASK);
        QCOMPARE(h.form.Picture1->canvas().image(), canvasBefore);

        // Drawing after the count: the grid still shows what the count read.
        mark(h.form, QPoint(41, 41), Qt::ShiftModifier);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(24, 24)), mirubena::GridMark::Green & RGB_MASK);

        key(h.form, Qt::Key_G);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(24, 24)), qRgb(255, 0, 0) & RGB_MASK);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(200, 200)), qRgb(255, 255, 255) & RGB_MASK);
    }

    // A "g" typed into a text field is text, not the grid key.
    void gTypedIntoAFieldIsText()
    {
        ActiveWindow h;
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QTest::mouseClick(h.form.Text5, Qt::LeftButton);
        QTest::keyClick(h.form.Text5, Qt::Key_End);
        QTest::keyClick(h.form.Text5, Qt::Key_G);
        QCOMPARE(h.form.Text5->text(), QStringLiteral("10g"));
        QVERIFY(!h.form.Picture1->sampleGridShown());
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
