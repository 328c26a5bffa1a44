/*
 * Tests the main window Form1 as drawn. Data functions supply one row per control, which the test
 * then finds by object name. The rows check where each control sits in twips divided by 15, that
 * maximising moves controls and restoring puts them back, captions, the closed outline, colours
 * read from grabbed images, the starting state, the clock, the pointer and closing. Each test
 * builds its own MainWindowHarness, or a ScriptedEnvironment with a Form1, so no window state
 * carries from one test to the next.
 */
#include "support/MainWindowHarness.h"

#include "ui/results/Form3.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/UpDownControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace mirubena;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Every control at its place in twips (relative to its container) ÷ 15.
    void geometry_data()
    {
        // The object name that findChild searches for, which also becomes the row's name so a
        // failure shows which control it was.
        QTest::addColumn<QString>("name");
        // Left, top, width and height in twips, relative to the control's container, kept unscaled
        // so the tests can divide by 15 themselves.
        QTest::addColumn<QRect>("twips");
        // A plain table of ints, so each row reads as a name followed by four twips values.
        const struct
        {
            const char *name;
            int x, y, w, h;
        } rows[] = {
            {"Frame1", 240, 0, 14775, 855},       {"Label38", 120, 120, 2895, 255},
            {"Label39", 840, 480, 1935, 375},     {"Label1", 3120, 120, 10215, 495},
            {"Label12", 12960, 480, 1695, 375},   {"Label14", 240, 960, 1935, 375},
            {"Image1", 240, 1320, 6855, 6015},    {"Label20", 8160, 960, 1935, 375},
            {"Picture1", 8160, 1320, 6855, 6015}, {"Text7", 12360, 960, 2655, 360},
            {"Picture3", 7200, 1920, 135, 5415},  {"Picture2", 7920, 1920, 135, 5415},
            {"Image8", 7320, 1320, 615, 495},     {"Image7", 7320, 1800, 615, 495},
            {"Image6", 7320, 2280, 615, 855},     {"Image5", 7320, 3120, 615, 975},
            {"Image4", 7320, 4080, 615, 975},     {"Image3", 7320, 5040, 615, 975},
            {"Image2", 7320, 6000, 615, 1335},    {"Image9", 7080, 7320, 1095, 375},
            {"Label3", 240, 7320, 1455, 375},     {"Label37", 1680, 7440, 1335, 255},
            {"Text6", 3000, 7440, 1575, 240},     {"Label36", 4560, 7440, 1575, 255},
            {"Text1", 6120, 7320, 735, 315},      {"UpDown1", 6840, 7320, 240, 375},
            {"Frame4", 240, 7680, 14775, 3015},   {"Command7", 5640, 360, 1575, 375},
            {"Command3", 3960, 2280, 1575, 375},  {"Command1", 5640, 2280, 1575, 375},
            {"Command6", 6480, 2640, 735, 255},   {"Command5", 12960, 240, 1695, 375},
            {"Command8", 12960, 1200, 1695, 375}, {"Command2", 11160, 2520, 1695, 375},
            {"Command4", 12960, 2520, 1695, 375}, {"Text8", 8280, 1200, 375, 345},
            {"Text2", 8640, 1200, 1095, 375},     {"Text4", 10200, 1200, 975, 375},
            {"Text5", 11640, 1200, 735, 375},     {"Frame3", 12960, 1680, 1695, 735},
            {"Text3", 120, 240, 855, 375},        {"Label7", 960, 360, 495, 255},
            {"Label31", 1440, 360, 135, 255},     {"Label18", 240, 360, 255, 255},
            {"Label19", 600, 360, 3015, 255},     {"Label6", 240, 840, 255, 255},
            {"Label4", 600, 840, 6615, 735},      {"Label33", 1320, 1560, 255, 255},
            {"Label32", 1680, 1560, 4575, 255},   {"Label9", 240, 1800, 255, 255},
            {"Label22", 600, 1800, 6615, 735},    {"Label34", 600, 2520, 2535, 135},
            {"Label5", 1320, 2760, 255, 255},     {"Label2", 1680, 2760, 4815, 255},
            {"Label40", 7200, 2400, 255, 255},    {"Label35", 7200, 2640, 255, 255},
            {"Label10", 7680, 240, 255, 255},     {"Label21", 8040, 240, 5175, 255},
            {"Label29", 8760, 480, 255, 255},     {"Label8", 9120, 480, 3615, 255},
            {"Label16", 7680, 720, 255, 255},     {"Label11", 8040, 720, 4935, 255},
            {"Label26", 8760, 960, 855, 255},     {"Label27", 10320, 960, 975, 375},
            {"Label28", 11760, 960, 735, 255},    {"Label13", 9840, 1320, 255, 255},
            {"Label24", 11280, 1320, 255, 255},   {"Label25", 12600, 1320, 255, 255},
            {"Label15", 11160, 2040, 1215, 255},  {"Label23", 12600, 2040, 255, 255},
            {"Label30", 7680, 2400, 255, 255},    {"Label17", 8040, 2400, 2655, 255},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QRect(row.x, row.y, row.w, row.h);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        MainWindowHarness h;
        // findChild searches recursively, so controls inside frames are found too; their geometry
        // is then relative to that frame.
        auto *widget = h.form.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // Each value is truncated separately. For example, Command6 at 6480, 2640, 735 x 255 twips
        // becomes (432, 176) with size 49 x 17. The width is not taken from the truncated right
        // edge.
        QCOMPARE(widget->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    }

    // Maximised, the layout is fitted to the screen; back in the normal state
    // every control is where it was drawn again.
    void geometryAfterMaximisingAndRestoring_data() { geometry_data(); }
    void geometryAfterMaximisingAndRestoring()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        MainWindowHarness h;
        auto *widget = h.form.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        const QRect drawn(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        // Kept so the next check can tell when the maximised state has actually changed the
        // window's size.
        const QSize normalSize = h.form.size();
        h.form.setWindowState(Qt::WindowMaximized);
        // Window state changes arrive asynchronously, so the check polls rather than reading the
        // size at once.
        QTRY_VERIFY(h.form.size() != normalSize);
        // Every row requires the fitted layout to move or resize that control, not merely the
        // window.
        QVERIFY(widget->geometry() != drawn);
        h.form.setWindowState(Qt::WindowNoState);
        // Polls again, because the restored layout is applied after the state change is delivered.
        QTRY_COMPARE(widget->geometry(), drawn);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1"
                                << "葉の周囲をなぞって ソパリを求めよう！！";
        // The leading ASCII space and ideographic space are part of the caption and are compared
        // exactly.
        QTest::newRow("Label20") << "Label20"
                                 << " 解析画面　B";
        QTest::newRow("Command7") << "Command7"
                                  << "読み込み";
        QTest::newRow("Command6") << "Command6"
                                  << "ターボ";
        QTest::newRow("Command8") << "Command8"
                                  << "計算を実施";
        QTest::newRow("Label4")
            << "Label4"
            << "基準図形をなぞって下さい。（マウスの右ボタンでドラッグすると直線が引けます。）次に右画面の基準図形をShiftキーを押しながら左クリックして赤色にします。";
        QTest::newRow("Label8") << "Label8"
                                << "10ｃｍ2で良い場合はそのままで次へ！";
        QTest::newRow("Label11") << "Label11"
                                 << "基準図形と比較して､葉の面積を求めます。";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        MainWindowHarness h;
        QWidget *widget = h.form.findChild<QWidget *>(name);
        QVERIFY(widget);
        // Labels are compared by their text; the other rows in the data are all push buttons.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), caption);
    }

    // Eight lines make one closed rectangle round the layout, from (120, 0) to (15120, 10800) twips.
    void outlineIsClosed()
    {
        MainWindowHarness h;
        QRegion outline;
        for (const char *name :
             {"Line1", "Line2", "Line3", "Line4", "Line12", "Line13", "Line15", "Line16"}) {
            auto *line = h.form.findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(line, name);
            // Adding rectangles to a QRegion merges them, so the lines overlapping at the corners
            // count only once.
            outline += line->geometry();
        }
        // Divided by 15, (120, 0) and (15120, 10800) twips become (8, 0) and (1008, 720), both
        // corners inclusive.
        const QRect box(QPoint(8, 0), QPoint(1008, 720));
        // Taking away the box shrunk by one pixel on each side leaves a one-pixel ring. Equality
        // fails on any gap in the ring, and on any line pixel outside it.
        QCOMPARE(outline, QRegion(box) - QRegion(box.adjusted(1, 1, -1, -1)));
    }

    // The outline is drawn beneath the banner: its top row stays the banner's
    // green, while the line shows where no control covers it.
    void outlineLiesBeneathTheControls()
    {
        MainWindowHarness h;
        const QImage window = h.form.grab().toImage();
        // Frame1 runs from 240 / 15 = 16 to (240 + 14775) / 15 = 1001, exclusive, so these three
        // pixels are all covered by it.
        for (int x : {16, 500, 1000}) // Frame1 spans pixels 16 to 1000 of row 0
            QCOMPARE(QColor(window.pixel(x, 0)), QColor(0x00FF00));
        // Column 12 lies left of the banner's first pixel, on the outline's top row, so the line
        // shows there.
        QCOMPARE(QColor(window.pixel(12, 0)), QColor(Qt::black)); // beside the banner
        // Row 300 on the outline's left and right columns, 8 and 1008.
        QCOMPARE(QColor(window.pixel(8, 300)), QColor(Qt::black));
        QCOMPARE(QColor(window.pixel(1008, 300)), QColor(Qt::black));
    }

    // Text3 and UpDown1 have no colours of their own: they look like the same
    // controls standing alone, not in the colours of what holds them.
    void uncolouredControlsLookPlain()
    {
        MainWindowHarness h;
        const QImage result = h.form.Text3->grab().toImage();
        QCOMPARE(QColor(result.pixel(result.rect().center())), QColor(Qt::white));
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x)
                QVERIFY2(QColor(result.pixel(x, y)) != QColor(0x00FF00), "Text3 shows Frame3's green");

        // Each arrow button is matched pixel for pixel against a standalone QToolButton with the
        // same arrow and size. Both images are converted to RGB32 so that differing image formats
        // cannot fail the comparison.
        for (QToolButton *button : {h.form.UpDown1->upButton(), h.form.UpDown1->downButton()}) {
            QToolButton plain;
            plain.setArrowType(button->arrowType());
            plain.resize(button->size());
            QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }

    // Frame3: flat green inside an etched border whose top line runs through
    // the caption "結果"; Text3 lies below that line.
    void resultFrameHasItsCaptionInTheBorder()
    {
        MainWindowHarness h;
        const QImage frame = h.form.Frame3->grab().toImage();
        const QColor green(0x00FF00);
        // A column just inside the right border, clear of the caption on the left.
        const int right = frame.width() - 6;
        int line = 0;
        // Walks down from the top until the first pixel that is not green: the row of the top
        // border line.
        while (line < frame.height() && QColor(frame.pixel(right, line)) == green)
            ++line;
        QVERIFY2(line > 2 && line < frame.height() / 3,
                 "the top border line lies within the caption's height");
        // Pure green has a value of 255, so a value under 200 means a dark line rather than a
        // lighter or darker green.
        QVERIFY(QColor(frame.pixel(right, line)).value() < 200); // a dark line, not a shade of green
        QVERIFY(QColor(frame.pixel(0, frame.height() / 2)).value() < 200);
        QVERIFY(QColor(frame.pixel(right, frame.height() - 2)).value() < 200);
        // A pixel inside the border near the bottom right corner, which must be flat green.
        QCOMPARE(QColor(frame.pixel(frame.width() - 8, frame.height() - 8)), green);

        // The caption's ink above and below the line, in the frame's first
        // quarter, and the line broken there.
        auto inkIn = [&](int fromRow, int toRow) {
            for (int y = fromRow; y < toRow; ++y)
                for (int x = 4; x < frame.width() / 4; ++x)
                    if (QColor(frame.pixel(x, y)).value() < 100)
                        return true;
            return false;
        };
        QVERIFY(inkIn(0, line));
        // Text3's y is in Frame3's coordinates because Text3 is its child. Finding ink between two
        // pixels below the line and Text3 shows the caption straddles the line.
        QVERIFY(inkIn(line + 2, h.form.Text3->y()));
        QVERIFY(h.form.Text3->y() > line);
    }

    void startsAsSpecified()
    {
        ScriptedEnvironment env;
        Form1 form(env);
        QCOMPARE(form.windowTitle(), QStringLiteral("ミルベナ"));
        // 8115 x 7770 twips divided by 15 gives 541 x 518.
        QCOMPARE(form.size(), QSize(541, 518));
        QCOMPARE(form.pos(), QPoint(16, 35));
        QCOMPARE(form.Text1->text(), QStringLiteral("1"));
        QCOMPARE(form.Text5->text(), QStringLiteral("10"));
        for (QLineEdit *field : {form.Text2, form.Text3, form.Text4, form.Text6, form.Text7, form.Text8})
            QVERIFY(field->text().isEmpty());
        QVERIFY(form.Image8->isHidden());
        // Two pixels smaller each way than Picture1's 6855 / 15 = 457 by 6015 / 15 = 401.
        QCOMPARE(form.Picture1->canvas().size(), QSize(455, 399));
        QCOMPARE(form.Picture1->canvas().point(0, 0), Packed::White);
        QCOMPARE(form.Picture1->canvas().point(454, 398), Packed::White);
        // The timer is already running at start, and it is what fills the clock field each second.
        QCOMPARE(form.Timer1->interval(), 1000);
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.font().family(), QStringLiteral("ＭＳ ゴシック"));
        QVERIFY(form.font().bold());
    }

    void fontsResolveToJapaneseFonts()
    {
        MainWindowHarness h;
        // QFontInfo reports the family actually matched on this system, not the family that was
        // requested.
        const QFontInfo info(h.form.Label1->font());
        QVERIFY2(info.family().contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
                     info.family().contains(QStringLiteral("CJK")),
                 qPrintable(info.family()));
    }

    void loadViewAndCanvasHaveTheSameSurface()
    {
        MainWindowHarness h;
        QCOMPARE(h.form.Image1->surfaceRect(), h.form.Picture1->surfaceRect());
    }

    void clockShowsTheTimeAfterTheFirstTick_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("00:05") << QTime(0, 5) << "10月22日 午前 12:05";
        QTest::newRow("13:07") << QTime(13, 7) << "10月22日 午後 1:07";
    }
    void clockShowsTheTimeAfterTheFirstTick()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        ScriptedEnvironment env;
        // The locale and clock are set before the window is built, so the window uses them from
        // the start.
        env.localeInUse = QLocale(QLocale::Japanese, QLocale::Japan);
        env.clock = QDateTime(QDate(2026, 10, 22), time);
        Form1 form(env);
        // The field stays empty until the first tick; 00:05 is then shown on the 12-hour clock as
        // 午前 12:05.
        QVERIFY(form.Text7->text().isEmpty());
        // Allows three times the 1000 ms tick interval for the first tick to land.
        QTRY_COMPARE_WITH_TIMEOUT(form.Text7->text(), text, 3000);
    }

    void pointerNeverStacks()
    {
        MainWindowHarness h;
        const QPoint p(100, 100);
        QTest::mousePress(h.form.Image1, Qt::LeftButton, {}, p);
        QTest::mousePress(h.form.Image1, Qt::RightButton, {}, p);
        // While the right button is held, the crosshair shows even though the left button is down
        // as well.
        QCOMPARE(mousePointer(), MousePointer::Crosshair);
        QTest::mouseRelease(h.form.Image1, Qt::RightButton, {}, p);
        QCOMPARE(mousePointer(), MousePointer::Arrow);
        // No application override cursor is left behind, so setting the pointer never pushes onto
        // Qt's cursor stack.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void closingEndsTheProgramAlsoWithAHiddenResultsWindow()
    {
        MainWindowHarness h;
        h.form.Text2->setText(QStringLiteral("5"));
        h.form.Text4->setText(QStringLiteral("5"));
        // With both fields set to 5, calculating creates the results window but leaves it hidden.
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QVERIFY(h.form.resultsWindow());
        QVERIFY(!h.form.resultsWindow()->isVisible());
        // Queued before closing, as the answer to the one question about the unsaved record.
        h.env.answers.enqueue(Environment::Answer::No); // the unsaved record is let go
        h.form.close();
        QCOMPARE(h.env.questions.size(), 1);
        // Closing must quit exactly once, even though a hidden top-level results window still
        // exists.
        QCOMPARE(h.env.quitCalls, 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
