/*
 * Drives the main window through a harness to check three things: the reference-area prompt behind
 * Command5, the calculation behind Command8, and the record lines each accepted calculation adds
 * to the results window. The calculation uses the counts in Text2 and Text4 and the value in
 * Text5. The harness environment holds queued answers for prompts and collects every prompt and
 * message shown, so each test reads back what the window asked and told. Each test builds its own
 * harness, so nothing carries over between rows or tests.
 */
#include "support/MainWindowHarness.h"

#include "core/results/ResultsList.h"
#include "ui/results/Form3.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace mirubena;

class TestCalculationWindow : public QObject
{
    Q_OBJECT

private slots:
    void referenceValueEntry_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("entered") << "4.5" << QStringList{};
        // An empty answer is a cancelled prompt: one message is shown and Text5 ends up empty.
        QTest::newRow("cancelled") << "" << QStringList{"基準図形の面積が入力されてません"};
    }
    void referenceValueEntry()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        MainWindowHarness h;
        // The answer is queued before the click, because the prompt takes it while the click is
        // being handled.
        h.env.inputs.enqueue(answer);
        QTest::mouseClick(h.form.Command5, Qt::LeftButton);
        QCOMPARE(h.env.inputPrompts, QStringList{QStringLiteral("基準図形の面積を入力して下さい|基準値")});
        QCOMPARE(h.env.messages, messages);
        QCOMPARE(h.form.Text5->text(), answer);
    }

    void calculation_data()
    {
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("message");
        // The area is the specimen count over the reference count times the value: 2456 / 1995 *
        // 10 = 12.31, shown to one decimal as 12.3.
        QTest::newRow("12.3") << "2456"
                              << "1995"
                              << "10"
                              << "12.3"
                              << "";
        // 100 / 300 * 4.5 = 1.5.
        QTest::newRow("1.5") << "100"
                             << "300"
                             << "4.5"
                             << "1.5"
                             << "";
        // This row and those after it are refusals. Each expects exactly one message, an empty
        // Text3 and no record.
        QTest::newRow("no counts") << ""
                                   << ""
                                   << "10"
                                   << ""
                                   << "葉の指定がされていないか、未処理です";
        QTest::newRow("no reference count") << "7"
                                            << ""
                                            << "10"
                                            << ""
                                            << "基準図形の指定がされていないか、未処理です";
        QTest::newRow("value emptied")
            << "7"
            << "7"
            << ""
            << ""
            << "基準値が数字ではありません。基準値入力で基準図形の面積を入力して下さい";
        QTest::newRow("typed text") << "seven"
                                    << "7"
                                    << "10"
                                    << ""
                                    << "葉の部分の点の数が数字ではありません。処理開始で数え直して下さい";
        QTest::newRow("zero reference")
            << "7"
            << "0"
            << "10"
            << ""
            << "基準部分の点の数が０です。基準図形を赤色にしてから数え直して下さい";
    }
    // A refused calculation empties the result box, so no earlier result
    // stands beside the message to be copied down.
    void calculation()
    {
        QFETCH(QString, specimen);
        QFETCH(QString, reference);
        QFETCH(QString, value);
        QFETCH(QString, area);
        QFETCH(QString, message);
        MainWindowHarness h;
        h.form.Text2->setText(specimen);
        h.form.Text4->setText(reference);
        h.form.Text5->setText(value);
        // Text3 starts as "old", so an empty result after a refusal proves the box was cleared
        // rather than left as it was.
        h.form.Text3->setText(QStringLiteral("old"));
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QCOMPARE(h.form.Text3->text(), area);
        QCOMPARE(h.env.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // The results window may not exist while nothing has been recorded, so a missing window
        // counts as zero rows.
        const int rows = h.form.resultsWindow() ? h.form.resultsWindow()->list()->rowCount() : 0;
        QCOMPARE(rows, message.isEmpty() ? 1 : 0);
    }

    // Two clicks on unchanged counts must add two identical lines.
    void recordLineAndTwoCalculations()
    {
        MainWindowHarness h;
        h.form.Text8->setText(QStringLiteral("☆"));
        h.form.Text6->setText(QStringLiteral("sample01.jpg"));
        h.form.Text2->setText(QStringLiteral("2456"));
        h.form.Text4->setText(QStringLiteral("1995"));
        // Timer1 is stopped first, so the time typed into Text7 stays and can be spelled out in
        // the expected line.
        h.form.Timer1->stop();
        h.form.Text7->setText(QStringLiteral("10月22日 午後 3:05"));
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        Form3 *results = h.form.resultsWindow();
        QVERIFY(results);
        QVERIFY(!results->isVisible()); // created hidden
        const QString line =
            QStringLiteral("☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05");
        QCOMPARE(results->list()->rows(), (QStringList{line, line}));
    }
};

QTEST_MAIN(TestCalculationWindow)
#include "tst_calculationwindow.moc"
