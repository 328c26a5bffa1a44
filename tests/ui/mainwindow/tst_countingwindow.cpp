#include "support/MainWindowHarness.h"

#include "core/measurement/PointCount.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ProgressStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace mirubena;

namespace {

// A red square and a green square, outlined in black, drawn straight onto the canvas.
void markTwoSquares(RasterCanvas &canvas)
{
    auto square = [&](QRect r, PackedColor colour) {
        canvas.setPoint(r.topLeft());
        canvas.lineTo(r.topRight());
        canvas.lineTo(r.bottomRight());
        canvas.lineTo(r.bottomLeft());
        canvas.lineTo(r.topLeft());
        canvas.floodFill(r.center(), colour);
    };
    square(QRect(QPoint(10, 10), QPoint(110, 110)), Packed::Red);
    square(QRect(QPoint(200, 100), QPoint(400, 350)), Packed::Green);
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
    void countsFillTheFields_data()
    {
        QTest::addColumn<bool>("turbo");
        QTest::addColumn<bool>("marked");
        QTest::newRow("normal, white canvas") << false << false;
        QTest::newRow("turbo, white canvas") << true << false;
        QTest::newRow("normal, marked") << false << true;
        QTest::newRow("turbo, marked") << true << true;
    }
    void countsFillTheFields()
    {
        QFETCH(bool, turbo);
        QFETCH(bool, marked);
        MainWindowHarness h;
        if (marked)
            markTwoSquares(h.form.Picture1->canvas());
        h.form.Text3->setText(QStringLiteral("5.0"));
        const CountMode &mode = turbo ? CountMode::Turbo : CountMode::Normal;
        const PointCounts expected = countPoints(h.form.Picture1->canvas().image(), mode);
        const QImage before = h.form.Picture1->canvas().image();

        QTest::mouseClick(turbo ? h.form.Command6 : h.form.Command1, Qt::LeftButton);

        QCOMPARE(h.form.Text2->text(), marked ? QString::number(expected.green) : QString());
        QCOMPARE(h.form.Text4->text(), marked ? QString::number(expected.red) : QString());
        QCOMPARE(h.form.Text3->text(), QString());
        QCOMPARE(h.form.Text8->text(), turbo ? QStringLiteral("★") : QStringLiteral("☆"));
        QVERIFY(h.form.Image8->isVisible());
        QVERIFY(stripIsClear(h.form.Picture2));
        QVERIFY(stripIsClear(h.form.Picture3));
        QCOMPARE(mousePointer(), MousePointer::Arrow);
        QCOMPARE(h.form.Picture1->canvas().image(), before); // counting never changes the canvas
        if (marked) {
            // The red square's inside runs from 11 to 109 on both axes.
            QCOMPARE(expected.red, turbo ? 25 * 25 : 49 * 49);
            QVERIFY(expected.green > 0);
        }
    }
};

QTEST_MAIN(TestCountingWindow)
#include "tst_countingwindow.moc"
