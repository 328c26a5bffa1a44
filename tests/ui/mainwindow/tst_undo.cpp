// Undo and redo on the real window, the hint after a leaking fill, the
// result box's explanation, the small-reference hint and the sample grid.
#include "support/BalloonPlacement.h"
#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"

#include "core/measurement/SampleGrid.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using BalloonPlacement::coveredBy;
using BalloonPlacement::inWindow;

namespace {

const QString LeakHint =
    QStringLiteral("ぬりつぶしが画面のはしまで広がりました。\n線にすき間がないか見て、Ctrl+Z でもどせます");
const QString SmallReferenceHint =
    QStringLiteral("基準の図形が小さいので、\n結果はあまり正確ではありません。\n"
                   "基準の図形を大きくすると、\nもっと正確になります。");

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

// The first line of a balloon's text too long for it, which it would break
// in the middle of a word; "" when every line fits whole.
QString lineBrokenBy(const Balloon *balloon)
{
    for (const QString &line : balloon->text().split(u'\n'))
        if (balloon->fontMetrics().horizontalAdvance(line) > balloon->contentsRect().width())
            return line;
    return QString();
}

// The gap in pixels between two rectangles that do not overlap.
int gapBetween(QRect a, QRect b)
{
    return std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1, b.top() - a.bottom() - 1,
                     a.top() - b.bottom() - 1});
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
        const mirubena::RasterCanvas &canvas = h.form.Picture1->canvas();
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(50, 50), Qt::ShiftModifier);
        QCOMPARE(canvas.point(30, 30), mirubena::Packed::Red);

        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas.point(30, 30), mirubena::Packed::White);
        QCOMPARE(canvas.point(50, 50), mirubena::Packed::White); // the fill's dot went with it
        QCOMPARE(canvas.point(20, 50), mirubena::Packed::Black);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(20, 50)), qRgb(0, 0, 0) & RGB_MASK);
        key(h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas.point(20, 50), mirubena::Packed::White);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(20, 50)), qRgb(255, 255, 255) & RGB_MASK);
        key(h.form, Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
        QCOMPARE(canvas.point(20, 50), mirubena::Packed::White);

        key(h.form, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(canvas.point(20, 50), mirubena::Packed::Black);
        QCOMPARE(canvas.point(30, 30), mirubena::Packed::White);
        key(h.form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(canvas.point(30, 30), mirubena::Packed::Red);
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
        QCOMPARE(h.form.Picture1->canvas().point(30, 30), mirubena::Packed::White);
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
        QCOMPARE(h.form.Picture1->canvas().point(20, 50), mirubena::Packed::White);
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
        QCOMPARE(h.form.Picture1->canvas().point(30, 30), mirubena::Packed::White);
        QCOMPARE(h.form.Picture1->canvas().point(20, 50), mirubena::Packed::Black);
        QCOMPARE(h.form.Text4->text(), QStringLiteral("841"));
    }

    void leakingFillShowsAHint_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QString>("hint");
        const QSize whole(mirubena::Twips::toPixels(15240), mirubena::Twips::toPixels(10920));
        QTest::newRow("outside the outline: reaches the edge") << whole << QPoint(300, 300) << LeakHint;
        QTest::newRow("near the canvas's right edge") << whole << QPoint(450, 200) << LeakHint;
        QTest::newRow("at the size the window opens, by its edge")
            << QSize(mirubena::Twips::toPixels(8115), mirubena::Twips::toPixels(7770)) << QPoint(5, 390) << LeakHint;
        QTest::newRow("inside the outline") << whole << QPoint(50, 50) << QString();
    }
    // The balloon outlasts the click's release and the pointer leaving, fits
    // the window, wrapped, and goes at the next click on the canvas or after
    // its time.
    void leakingFillShowsAHint()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, click);
        QFETCH(QString, hint);
        ActiveWindow h;
        h.form.resize(window);
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, click, Qt::ShiftModifier); // press and release
        QCOMPARE(h.form.lastHint(), hint);
        Balloon *balloon = h.form.hintBalloon();
        if (hint.isEmpty()) {
            QVERIFY(!balloon->isVisible());
            return;
        }
        QCOMPARE(h.form.Picture1->canvas().point(0, 0), mirubena::Packed::Red); // never blocked
        QTest::mouseMove(h.form.Command7);
        QTest::qWait(1000);
        QVERIFY(balloon->isVisible());
        QCOMPARE(balloon->text(), hint);
        QCOMPARE(coveredBy(h.form, balloon), QString());
        QVERIFY(balloon->height() > 2 * balloon->fontMetrics().height()); // wrapped, not one long line
        // Beside the click, not over it.
        const QRect clicked(h.form.Picture1->mapTo(&h.form, surfacePoint(click.x(), click.y())), QSize(1, 1));
        QVERIFY(!balloon->geometry().intersects(clicked));
        QVERIFY2(gapBetween(balloon->geometry(), clicked) < 40,
                 qPrintable(QString::number(gapBetween(balloon->geometry(), clicked))));

        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(200, 390));
        QVERIFY(!balloon->isVisible());
        mark(h.form, click - QPoint(0, 3), Qt::ShiftModifier); // beside the black dot the first left
        QVERIFY(balloon->isVisible());
        if (window.width() < mirubena::Twips::toPixels(15240)) // once is enough to see it go by itself
            QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), Balloon::Lifetime + 2000);
    }

    void keyOnTheCanvasPutsTheHintAway()
    {
        ActiveWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(300, 300), Qt::ControlModifier);
        QVERIFY(h.form.hintBalloon()->isVisible());
        QCOMPARE(QApplication::focusWidget(), h.form.Picture1);
        QTest::keyClick(h.form.Picture1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!h.form.hintBalloon()->isVisible());
        QCOMPARE(h.form.Picture1->canvas().point(300, 300), mirubena::Packed::White);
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
    // 14 x 14 red and 29 x 29 green samples. With each outline shared half to
    // each side (its corners go outside, the dots back to their square) the
    // red square has 29 * 29 + 4 * 29 / 2 = 899 pixels and the green one
    // 59 * 59 + 4 * 59 / 2 = 3599.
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
        // 3599 / 899 * 10 = 40.03; 42.908 is 7.18 % above it.
        const QString explanation =
            QStringLiteral("線のまん中をふちにした面積: 40.03 cm²\n点の数から求めた面積: 42.9 cm²\n"
                           "ちがい: 7.2 %\nこのちがいは、黒い線の上の点を数えないことと、\n"
                           "点をとびとびに数えることから出ます。");
        QCOMPARE(h.form.Text3->toolTip(), explanation);
        // Shown in a balloon inside the window, over none of the panel's
        // instructions and buttons (いいえ and はい included).
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), h.form.Text3->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(h.form.Text3, &hover);
        Balloon *balloon = h.form.resultBalloon();
        QVERIFY(balloon->isVisible());
        QCOMPARE(balloon->text(), explanation);
        QCOMPARE(coveredBy(h.form, balloon), QString());
        QTest::mouseClick(h.form.Command1, Qt::LeftButton); // a new count empties the result and its tip
        QCOMPARE(h.form.Text3->toolTip(), QString());
        QVERIFY(!balloon->isVisible());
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
        // Near the count it is about, over no instruction (③ and its notes
        // least of all) and no control of the steps that follow.
        Balloon *balloon = h.form.hintBalloon();
        QVERIFY(balloon->isVisible());
        QCOMPARE(coveredBy(h.form, balloon), QString());
        QVERIFY(gapBetween(balloon->geometry(), inWindow(h.form.Text4)) < 100);
        QCOMPARE(lineBrokenBy(balloon), QString());
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QVERIFY(h.form.Text3->toolTip().endsWith(u'\n' + SmallReferenceHint));
        // The explanation, where the hint comes last, breaks no line either.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), h.form.Text3->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(h.form.Text3, &hover);
        QVERIFY(h.form.resultBalloon()->isVisible());
        QCOMPARE(lineBrokenBy(h.form.resultBalloon()), QString());
        QTest::mouseClick(h.form.Command3, Qt::LeftButton); // やり直し: the hint goes with the measurement
        QVERIFY(!balloon->isVisible());
    }

    // An undo or redo that changes the colours after a count leaves the old
    // counts, which the calculation still takes: a balloon beside 処理開始
    // says so. One that changes no counted colour says nothing.
    void undoAfterACountSaysTheCountsAreOld_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("told");
        QTest::newRow("undo of the marking") << QStringList{"undo"} << true;
        QTest::newRow("undo, then redo of the marking") << QStringList{"undo", "redo"} << true;
        QTest::newRow("undo of a stroke away from the marking") << QStringList{"undo-stroke"} << false;
    }
    void undoAfterACountSaysTheCountsAreOld()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, told);
        ActiveWindow h;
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
            QStringLiteral("数えたあとで色が変わりました。\n「処理開始」を押すと、今の色で数え直します");
        QCOMPARE(h.form.lastHint(), told ? hint : QString());
        Balloon *balloon = h.form.hintBalloon();
        QCOMPARE(balloon->isVisible(), told);
        if (told) {
            QCOMPARE(coveredBy(h.form, balloon), QString());
            // The panel round 処理開始 is full of instructions: the nearest
            // free place is just above it, beside the plant column.
            QVERIFY(gapBetween(balloon->geometry(), inWindow(h.form.Command1)) < 150);
        }
        QTest::mouseClick(h.form.Command8, Qt::LeftButton); // still calculates from the counts shown
        QVERIFY(!h.form.Text3->text().isEmpty());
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
