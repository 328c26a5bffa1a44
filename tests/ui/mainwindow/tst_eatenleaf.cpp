// An eaten leaf on the real window: the hole marked with its own gesture,
// taken back and marked again, counted and calculated; the result stays the
// remaining leaf, the balloon tells the eaten share once, and the copy and
// the CSV (read back by Python's csv module) carry the eaten columns.
#include "support/BalloonPlacement.h"
#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"
#include "support/ResultsHelpers.h"

#include "core/canvas/PackedColor.h"
#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace mirubena;

namespace {

constexpr PackedColor Eaten = Packed::Red | Packed::Green;
constexpr auto EatenGesture = Qt::ControlModifier | Qt::ShiftModifier;

// The fixture: a 30-pixel red square (899 pixels with its outline shared,
// 196 grid points), a 60-pixel leaf square with a 20-pixel square hole in
// it. Leaf: 59 x 59 inside plus half its 236 side pixels, 3599 in all; the
// hole's wall of 80 pixels goes half to each side but its four corners, which
// see only green. Hole: 19 x 19 + 38 = 399; green 3599 - 399 = 3200.
// On the grid (every second pixel): 841 leaf points, of them 121 on the hole
// and its wall, 81 inside it; 720 green.
void traceEatenLeaf(ActiveMainWindow &h)
{
    h.form.Timer1->stop();
    h.form.Text7->setText(QStringLiteral("10月22日 午後 3:05"));
    h.form.Text6->setText(QStringLiteral("食べられた葉.jpg"));
    traceSquare(h.form.Image1, QRect(QPoint(10, 10), QPoint(40, 40)));
    QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::ShiftModifier, surfacePoint(25, 25));
    traceSquare(h.form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
    traceSquare(h.form.Image1, QRect(QPoint(120, 120), QPoint(140, 140)));
    QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::ControlModifier, surfacePoint(111, 111));
}

} // namespace

class TestEatenLeaf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void theHoleFillsAndIsTakenBack()
    {
        ActiveMainWindow h;
        traceEatenLeaf(h);
        const RasterCanvas &canvas = h.form.Picture1->canvas();
        QCOMPARE(canvas.point(125, 125), Packed::White);
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, EatenGesture, surfacePoint(131, 131));
        QCOMPARE(canvas.point(125, 125), Eaten);
        QCOMPARE(canvas.point(139, 121), Eaten);
        // Bounded by black like the other markings: the leaf stays green.
        QCOMPARE(canvas.point(111, 150), Packed::Green);
        QCOMPARE(canvas.point(5, 5), Packed::White);
        QTest::keyClick(&h.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas.point(125, 125), Packed::White);
        QCOMPARE(canvas.point(111, 150), Packed::Green);
    }

    // The eaten gesture outside every outline runs to the canvas's edge: the
    // leak's hint, as for the other markings.
    void aLeakingFillIsTold()
    {
        ActiveMainWindow h;
        traceEatenLeaf(h);
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, EatenGesture, surfacePoint(300, 300));
        QCOMPARE(h.form.Picture1->canvas().point(5, 300), Eaten);
        QVERIFY(h.form.hintBalloon()->isVisible());
        QVERIFY(h.form.lastHint().startsWith(u"ぬりつぶしが画面のはしまで広がりました。"));
    }

    void countedCalculatedCopiedAndExported()
    {
        ActiveMainWindow h;
        h.env.dataFolder = m_dir.path();
        traceEatenLeaf(h);
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, EatenGesture, surfacePoint(131, 131));
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QCOMPARE(h.form.Text2->text(), QStringLiteral("720"));
        QCOMPARE(h.form.Text4->text(), QStringLiteral("196"));
        h.form.hintBalloon()->hide();

        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        // 720 / 196 * 10: the remaining leaf, as the record line has it.
        QCOMPARE(h.form.Text3->text(), QStringLiteral("36.7"));
        QCOMPARE(h.form.records().list().rows().first(),
                 QStringLiteral("☆食べられた葉.jpg 36.7ｃｍ2 （ 点の数･･720個 ）  10月22日 午後 3:05"));
        // 399 / 3599 eaten: 11.1 %.
        QVERIFY(h.form.hintBalloon()->isVisible());
        QVERIFY2(h.form.lastHint().startsWith(u"この葉は 11.1 % 食べられています。"),
                 qPrintable(h.form.lastHint()));
        // The explanation: 399 / 899 * 10 and 3599 / 899 * 10 cm²; on the
        // grid 81 / 196 * 10 and 801 / 196 * 10 cm², 81 / 801 eaten.
        const QStringList explanation = h.form.Text3->toolTip().split(u'\n');
        QCOMPARE(explanation.first(), u"ノートに書く面積は 35.6ｃｍ2 です。"_qs);
        QCOMPARE(explanation.mid(explanation.size() - 3),
                 (QStringList{u"食べられた面積: 4.4ｃｍ2（点の数から: 4.1ｃｍ2）"_qs,
                              u"葉全体の面積: 40.0ｃｍ2（点の数から: 40.9ｃｍ2）"_qs,
                              u"食べられた割合: 11.1 %（点の数から: 10.1 %）"_qs}));

        // A second record without eaten parts: its eaten cells stay empty.
        QTest::keyClick(&h.form, Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);

        const QString path = m_dir.filePath(QStringLiteral("測定結果.csv"));
        h.env.savePaths.enqueue(path);
        QString copied;
        ResultsHelpers::inActiveResultsWindow(h, [&](Form3 *results) {
            QTest::keyClick(results->List1, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            for (QAction *action : results->findChildren<QAction *>())
                if (action->text() == QStringLiteral("CSV に書き出す…"))
                    action->trigger();
        });
        const QStringList lines = copied.split(u'\n');
        QCOMPARE(lines.at(0).split(u'\t').mid(3, 4),
                 (QStringList{"線のまん中をふちにした面積 (ｃｍ2)", "食べられた面積 (ｃｍ2)",
                              "葉全体の面積 (ｃｍ2)", "食べられた割合 (%)"}));
        QCOMPARE(lines.at(1).split(u'\t').mid(2, 5), (QStringList{"36.7", "35.6", "4.4", "40.0", "11.1"}));
        QCOMPARE(lines.at(2).split(u'\t').mid(4, 3), (QStringList{"", "", ""}));

        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed: the CSV is not read back");
        QProcess reader;
        reader.start(python,
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f))))\n"),
                      path});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).toArray().at(6).toString(), u"食べられた割合 (%)"_qs);
        QCOMPARE(rows.at(1).toArray().toVariantList().mid(2, 5),
                 (QVariantList{"36.7", "35.6", "4.4", "40.0", "11.1"}));
        QCOMPARE(rows.at(2).toArray().toVariantList().mid(4, 3), (QVariantList{"", "", ""}));
    }
};

QTEST_MAIN(TestEatenLeaf)
#include "tst_eatenleaf.moc"
