// The G key on the main window: the sample grid of the last count laid over
// the canvas view, and a "g" typed into a field that stays text.
#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "ui/widgets/LoadView.h"

#include <QLineEdit>
#include <QPushButton>

class TestSampleGridKey : public QObject
{
    Q_OBJECT

private slots:
    // G shows the grid of the last count over the view and hides it again;
    // the canvas, and so the next count, stays as it was.
    void keyGShowsTheSampleGrid()
    {
        ActiveMainWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(51, 51), Qt::ControlModifier);
        QTest::mouseClick(h.form.Command6, Qt::LeftButton);
        const QImage canvasBefore = h.form.Picture1->canvas().image().copy();

        key(h.form, Qt::Key_G);
        // (24, 24) is a turbo sample on green, (23, 24) lies between samples,
        // (200, 200) a sample on white. The marks are dark green and grey: a
        // mark in the canvas's own green would vanish on the region it marks.
        QCOMPARE(shownAt(h.form.Picture1, QPoint(24, 24)), qRgb(0, 110, 0) & RGB_MASK);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(23, 24)), qRgb(0, 255, 0) & RGB_MASK);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(200, 200)), qRgb(150, 150, 150) & RGB_MASK);
        QCOMPARE(h.form.Picture1->canvas().image(), canvasBefore);

        // Drawing after the count: the grid still shows what the count read.
        mark(h.form, QPoint(41, 41), Qt::ShiftModifier);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(24, 24)), qRgb(0, 110, 0) & RGB_MASK);

        key(h.form, Qt::Key_G);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(24, 24)), qRgb(255, 0, 0) & RGB_MASK);
        QCOMPARE(shownAt(h.form.Picture1, QPoint(200, 200)), qRgb(255, 255, 255) & RGB_MASK);
    }

    // A "g" typed into a text field is text, not the grid key.
    void gTypedIntoAFieldIsText()
    {
        ActiveMainWindow h;
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QTest::mouseClick(h.form.Text5, Qt::LeftButton);
        QTest::keyClick(h.form.Text5, Qt::Key_End);
        QTest::keyClick(h.form.Text5, Qt::Key_G);
        QCOMPARE(h.form.Text5->text(), QStringLiteral("10g"));
        QVERIFY(!h.form.Picture1->sampleGridShown());
    }
};

QTEST_MAIN(TestSampleGridKey)
#include "tst_samplegridkey.moc"
