#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ProgressStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace mirubena;

namespace {

// A red square and a green square, outlined in black, traced and marked on
// the canvas view as a pupil does.
void markTwoSquares(Form1 &form)
{
    auto square = [&](QRect r, Qt::KeyboardModifier colour) {
        traceSquare(form.Picture1, r);
        mark(form, r.center() + QPoint(1, 1), colour); // its dot off every grid
    };
    square(QRect(QPoint(10, 10), QPoint(110, 110)), Qt::ShiftModifier);
    square(QRect(QPoint(200, 100), QPoint(400, 350)), Qt::ControlModifier);
}

bool stripIsClear(const ProgressStrip *strip)
{
    const QImage &image = strip->surface().image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

class TestCountingWindow : public QObject
{
    Q_OBJECT

private slots:
    // The red square's inside runs from 11 to 109 on both axes, the green
    // one's from 201 to 399 across and 101 to 349 down; the grid samples
    // multiples of 2 (normal) or 4 (turbo) on each axis.
    void countsFillTheFields_data()
    {
        QTest::addColumn<bool>("turbo");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("red");
        QTest::newRow("normal, white canvas") << false << false << QString() << QString();
        QTest::newRow("turbo, white canvas") << true << false << QString() << QString();
        // 202..398 by 2 is 99 columns, 102..348 by 2 is 124 rows; 12..108 by 2 is 49.
        QTest::newRow("normal, marked")
            << false << true << QString::number(99 * 124) << QString::number(49 * 49);
        // 204..396 by 4 is 49 columns, 104..348 by 4 is 62 rows; 12..108 by 4 is 25.
        QTest::newRow("turbo, marked")
            << true << true << QString::number(49 * 62) << QString::number(25 * 25);
    }
    void countsFillTheFields()
    {
        QFETCH(bool, turbo);
        QFETCH(bool, marked);
        QFETCH(QString, green);
        QFETCH(QString, red);
        MainWindowHarness h;
        if (marked)
            markTwoSquares(h.form);
        h.form.Text3->setText(QStringLiteral("5.0"));
        const QImage before = h.form.Picture1->canvas().image();

        QTest::mouseClick(turbo ? h.form.Command6 : h.form.Command1, Qt::LeftButton);

        QCOMPARE(h.form.Text2->text(), green);
        QCOMPARE(h.form.Text4->text(), red);
        QCOMPARE(h.form.Text3->text(), QString());
        QCOMPARE(h.form.Text8->text(), turbo ? QStringLiteral("★") : QStringLiteral("☆"));
        QVERIFY(h.form.Image8->isVisible());
        QVERIFY(stripIsClear(h.form.Picture2));
        QVERIFY(stripIsClear(h.form.Picture3));
        QCOMPARE(mousePointer(), MousePointer::Arrow);
        QCOMPARE(h.form.Picture1->canvas().image(), before); // counting never changes the canvas
    }
};

QTEST_MAIN(TestCountingWindow)
#include "tst_countingwindow.moc"
