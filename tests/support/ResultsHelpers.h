#pragma once

#include "support/MainWindowHarness.h"
#include "ui/results/Form3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Steps the tests of the results window share: a calculation that appends a
// known record, and a script run while the window is shown.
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

// Acts in the results window while it is shown from "いいえ".
inline void inResultsWindow(MainWindowHarness &h, const std::function<void(Form3 *)> &script)
{
    h.env.modalScript = [&](QWidget *window) { script(qobject_cast<Form3 *>(window)); };
    QTest::mouseClick(h.form.Command4, Qt::LeftButton);
    h.env.modalScript = nullptr;
}

// The same, with the results window made the active window first so that
// its shortcuts reach it.
inline void inActiveResultsWindow(MainWindowHarness &h, const std::function<void(Form3 *)> &script)
{
    inResultsWindow(h, [&](Form3 *results) {
        results->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(results));
        script(results);
    });
}

} // namespace ResultsHelpers
