#pragma once

#include "support/MainWindowHarness.h"
#include "support/MouseInput.h"
#include "ui/results/Form3.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Steps the tests of the results window share: a calculation that appends a
// known record, one made from squares traced on the canvas, and a script run
// while the window is shown.
namespace ResultsHelpers {

// Fields of one finished count, then a calculation that appends its record:
// ☆<file> 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05
inline void calculate(MainWindowHarness &h, const QString &file)
{
    h.form.Timer1->stop();
    h.form.Text7->setText(QStringLiteral("10月22日 午後 3:05"));
    h.form.Text8->setText(QStringLiteral("☆"));
    h.form.Text6->setText(file);
    h.form.Text2->setText(QStringLiteral("2456"));
    h.form.Text4->setText(QStringLiteral("1995"));
    QTest::mouseClick(h.form.Command8, Qt::LeftButton);
}

// A real measurement on the canvas, then its calculation: a red square traced
// from (10, 10) to (40, 40) and a green one from (100, 100) to (160, 160),
// marked on odd pixels, counted on the normal grid (196 and 841 points). Its
// record is ☆<file> 42.9ｃｍ2 （ 点の数･･841個 ）  10月22日 午後 3:05. With
// each outline shared half to each side the squares have 29 * 29 + 58 = 899
// and 59 * 59 + 118 = 3599 pixels: 40.03 cm².
inline void measureTracedSquares(MainWindowHarness &h, const QString &file)
{
    h.form.Timer1->stop();
    h.form.Text7->setText(QStringLiteral("10月22日 午後 3:05"));
    h.form.Text6->setText(file);
    traceSquare(h.form.Image1, QRect(QPoint(10, 10), QPoint(40, 40)));
    QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::ShiftModifier, surfacePoint(25, 25));
    traceSquare(h.form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
    QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::ControlModifier, surfacePoint(131, 131));
    QTest::mouseClick(h.form.Command1, Qt::LeftButton);
    QTest::mouseClick(h.form.Command8, Qt::LeftButton);
}

// Acts in the results window while it is shown from "いいえ".
inline void inResultsWindow(MainWindowHarness &h, const std::function<void(mirubena::Form3 *)> &script)
{
    h.env.modalScript = [&](QWidget *window) { script(qobject_cast<mirubena::Form3 *>(window)); };
    QTest::mouseClick(h.form.Command4, Qt::LeftButton);
    h.env.modalScript = nullptr;
}

// The same, with the results window made the active window first so that
// its shortcuts reach it.
inline void inActiveResultsWindow(MainWindowHarness &h, const std::function<void(mirubena::Form3 *)> &script)
{
    inResultsWindow(h, [&](mirubena::Form3 *results) {
        results->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(results));
        script(results);
    });
}

} // namespace ResultsHelpers
