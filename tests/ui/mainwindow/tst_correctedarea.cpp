// The area with the outlines shared half to each side, on the real window:
// the balloon when the grid result lies far from it, the balloon when the pen
// grows past one pixel, and the record and the data file, which stay as the
// grid result lays them out.
#include "support/BalloonPlacement.h"
#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"
#include "support/ResultsHelpers.h"

#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/UpDownControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace mirubena;

using namespace BalloonPlacement;

namespace {

// The balloons' texts as they stand, lines broken between phrases.
const QString WideLineHint = QStringLiteral("線を太くすると、\n黒い線の上の点は数えないので、\n"
                                            "点の数から求めた結果が変わります。\n"
                                            "線のまん中をふちにした面積は、\n"
                                            "線が太くても正しく出ます。\n"
                                            "「結果」の上にマウスを置くと出ます。");

QString differenceHint(const QString &percent)
{
    return QStringLiteral("点の数から求めた結果は、\n線のまん中をふちにした面積と\n%1 % ちがいます。\n"
                          "「結果」の上にマウスを置くと、\nノートに書く面積が見られます。")
        .arg(percent);
}

} // namespace

class TestCorrectedArea : public QObject
{
    Q_OBJECT

private slots:
    // Two squares traced on the canvas and counted (see the fixture's sums
    // on each row), then calculated; the canvas may change after the count.
    void resultFarFromTheCorrectedArea_data()
    {
        QTest::addColumn<QRect>("red");
        QTest::addColumn<bool>("undoGreen"); // Ctrl+Z of the green fill after the count
        QTest::addColumn<QString>("result"); // Text3
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("percent"); // of the balloon; "" for none
        QTest::addColumn<QString>("kept");    // the corrected area beside the record; "" for no record

        // 841 / 196 * 10 = 42.908 on the grid; 3599 / 899 * 10 = 40.033 shared.
        QTest::newRow("small red square: 7.2 % apart")
            << QRect(QPoint(10, 10), QPoint(40, 40)) << false << QStringLiteral("42.9")
            << QStringLiteral("ノートに書く面積は 40.0ｃｍ2 です。") << QStringLiteral("7.2")
            << QStringLiteral("40.0");
        // Two squares alike: 841 / 841 and 3599 / 3599.
        QTest::newRow("squares alike: 0.0 % apart")
            << QRect(QPoint(10, 10), QPoint(70, 70)) << false << QStringLiteral("10.0")
            << QStringLiteral("ノートに書く面積は 10.0ｃｍ2 です。") << QString() << QStringLiteral("10.0");
        // The counts stay, but the canvas at the calculation has no green:
        // no result and no record from colours no longer there.
        QTest::newRow("green taken back after the count") << QRect(QPoint(10, 10), QPoint(40, 40)) << true
                                                          << QString() << QString() << QString() << QString();
    }
    void resultFarFromTheCorrectedArea()
    {
        QFETCH(QRect, red);
        QFETCH(bool, undoGreen);
        QFETCH(QString, result);
        QFETCH(QString, firstLine);
        QFETCH(QString, percent);
        QFETCH(QString, kept);
        ActiveMainWindow h;
        traceSquare(h.form.Image1, red);
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::ShiftModifier,
                          surfacePoint(red.center().x() | 1, red.center().y() | 1));
        traceSquare(h.form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::ControlModifier, surfacePoint(131, 131));
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        if (undoGreen)
            QTest::keyClick(&h.form, Qt::Key_Z, Qt::ControlModifier);
        Balloon *hint = h.form.hintBalloon();
        hint->hide(); // whatever the count or the undo said

        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QCOMPARE(h.form.Text3->text(), result);
        QCOMPARE(h.form.Text3->toolTip().section(u'\n', 0, 0), firstLine);
        QCOMPARE(h.form.records().list().rowCount(), kept.isEmpty() ? 0 : 1);
        QCOMPARE(h.form.records().list().correctedArea(0), kept);
        if (percent.isEmpty()) {
            // Only the refusal's balloon, by 処理開始.
            QCOMPARE(hint->isVisible(), result.isEmpty());
            return;
        }
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), differenceHint(percent));
        QCOMPARE(h.form.lastHint(), differenceHint(percent).replace(u"と\n"_qs, u"と "_qs).remove(u'\n'));
        // Beside the result box, over no instruction or button of the panel.
        QCOMPARE(coveredBy(h.form, hint), QString());
        QCOMPARE(lineBrokenBy(hint), QString());
        QVERIFY2(gapBetween(hint->geometry(), inWindow(h.form.Frame3)) < 150,
                 qPrintable(QString::number(gapBetween(hint->geometry(), inWindow(h.form.Frame3)))));

        // Once per calculation: the pointer on the result shows the
        // explanation in its place, and the hint does not come back after it.
        hoverResult(h.form);
        QVERIFY(h.form.resultBalloon()->isVisible());
        QCOMPARE(lineBrokenBy(h.form.resultBalloon()), QString());
        QVERIFY(!hint->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(h.form.Text3, &leave);
        QVERIFY(!h.form.resultBalloon()->isVisible());
        QTest::qWait(50);
        QVERIFY(!hint->isVisible());
        // A new calculation is a new result, told again.
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QVERIFY(hint->isVisible());
        QCOMPARE(h.form.resultsWindow()->list()->correctedArea(1), kept);
    }

    // Clicks on the up-down control from the width typed in Text1; "gone"
    // is the balloon going away by itself. It tells once per raise of the
    // pen from one pixel.
    void widerLineIsExplained_data()
    {
        QTest::addColumn<QString>("typed"); // Text1 before the clicks
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("shown"); // the balloon after the last click

        QTest::newRow("1 up to 2") << "1" << QStringList{"up"} << true;
        QTest::newRow("2 up to 3, once told") << "1" << QStringList{"up", "gone", "up"} << false;
        QTest::newRow("back to 1 and up again") << "1" << QStringList{"up", "gone", "down", "up"} << true;
        QTest::newRow("down at 1") << "1" << QStringList{"down"} << false;
        QTest::newRow("0.4 up to 1.4: the pen stays 1") << "0.4" << QStringList{"up"} << false;
        QTest::newRow("5 typed, up to 6: the pen was 1") << "5" << QStringList{"up"} << true;
    }
    void widerLineIsExplained()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, clicks);
        QFETCH(bool, shown);
        MainWindowHarness h;
        h.form.Text1->setText(typed);
        Balloon *hint = h.form.hintBalloon();
        for (const QString &click : clicks) {
            if (click == u"gone")
                hint->hide();
            else
                QTest::mouseClick(click == u"up" ? h.form.UpDown1->upButton() : h.form.UpDown1->downButton(),
                                  Qt::LeftButton);
        }
        QCOMPARE(hint->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(hint->text(), WideLineHint);
        QCOMPARE(coveredBy(h.form, hint), QString());
        QCOMPARE(lineBrokenBy(hint), QString());
        const QRect widthControls = inWindow(h.form.Text1).united(inWindow(h.form.UpDown1));
        QVERIFY2(gapBetween(hint->geometry(), widthControls) < 60,
                 qPrintable(QString::number(gapBetween(hint->geometry(), widthControls))));
    }

    // The record line is the grid result's, and the data file gets that line
    // alone: the corrected area stays beside it in the list.
    void recordAndDataFileKeepTheGridResult()
    {
        MainWindowHarness h;
        ResultsHelpers::measureTracedSquares(h, QStringLiteral("leaf.jpg"));
        QCOMPARE(h.form.Text3->text(), QStringLiteral("42.9"));
        ResultsList *list = h.form.resultsWindow()->list();
        QCOMPARE(list->rows(),
                 QStringList{QStringLiteral("☆leaf.jpg 42.9ｃｍ2 （ 点の数･･841個 ）  10月22日 午後 3:05")});
        QCOMPARE(list->correctedArea(0), QStringLiteral("40.0"));
        ResultsHelpers::inResultsWindow(
            h, [](Form3 *results) { QTest::mouseClick(results->Command3, Qt::LeftButton); }); // データ保存
        QFile data(QDir(h.env.dataDirectory()).filePath(QStringLiteral("Zelk.dat")));
        QVERIFY(data.open(QIODevice::ReadOnly));
        // ☆leaf.jpg 42.9ｃｍ2 （ 点の数･･841個 ）  10月22日 午後 3:05 in Shift_JIS, CR LF
        QCOMPARE(
            data.readAll(),
            QByteArray::fromHex("81996c6561662e6a70672034322e398283828d3220816920935f82cc9094a5a53834318cc2"
                                "20816a202031308c8e323293fa208cdf8ce320333a30350d0a"));
        QVERIFY(h.env.messages.isEmpty());
    }
};

QTEST_MAIN(TestCorrectedArea)
#include "tst_correctedarea.moc"
