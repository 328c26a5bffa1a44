/*
 * Each row takes one measurement as far as a result and then presses Command3 or Command2,
 * checking what that press clears and what it keeps. The setup loads a blue 40 × 40 picture named
 * leaf.jpg, puts a dot at canvas (5, 5), fills the fields, presses Command8 and Command1, and
 * fills fields again, so every field that is checked later holds text before the press.
 */
#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"

#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace mirubena;

class TestStartOver : public QObject
{
    Q_OBJECT

private slots:
    // Redo and "yes" clear the measurement, keep the picture, its name and the list.
    void commandsClearTheMeasurement_data()
    {
        // "next" picks the button: false presses Command3, true presses Command2.
        QTest::addColumn<bool>("next");
        QTest::newRow("start over (Command3)") << false;
        QTest::newRow("next specimen (Command2)") << true;
    }
    void commandsClearTheMeasurement()
    {
        QFETCH(bool, next);
        MainWindowHarness h;
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        h.form.setPicture(picture, QStringLiteral("leaf.jpg"));
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(5, 5));
        h.form.Text2->setText(QStringLiteral("5"));
        h.form.Text4->setText(QStringLiteral("5"));
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        h.form.Text2->setText(QStringLiteral("5"));
        h.form.Text3->setText(QStringLiteral("1.0"));
        h.form.Text5->setText(QStringLiteral("4.5"));
        // Image8 must be visible here, or the later isHidden check would prove nothing.
        QVERIFY(h.form.Image8->isVisible());

        QTest::mouseClick(next ? h.form.Command2 : h.form.Command3, Qt::LeftButton);

        // The click's dot at (5, 5) is gone from the canvas.
        QCOMPARE(h.form.Picture1->canvas().point(5, 5), Packed::White);
        for (QLineEdit *field : {h.form.Text2, h.form.Text3, h.form.Text4, h.form.Text8})
            QVERIFY(field->text().isEmpty());
        // Text5 is not emptied like the other fields but set back to "10".
        QCOMPARE(h.form.Text5->text(), QStringLiteral("10"));
        QVERIFY(h.form.Image8->isHidden());
        QCOMPARE(h.form.Text6->text(), QStringLiteral("leaf.jpg"));
        QCOMPARE(h.form.Image1->picture().pixel(3, 3), qRgb(0, 0, 255));
        QCOMPARE(h.form.resultsWindow()->list()->rowCount(), 1);
        // Only Command2 opens a modal window, and that window is Form2.
        QCOMPARE(h.env.modalWindows, next ? QStringList{QStringLiteral("Form2")} : QStringList{});
    }
};

QTEST_MAIN(TestStartOver)
#include "tst_startover.moc"
