// Where a balloon goes and how it fits: beside what it is about, never over
// what it must keep clear, wrapped inside its window.
#include "ui/widgets/Balloon.h"

#include <QFontMetrics>
#include <QScreen>
#include <QTest>

#include <QWidget>
#include <algorithm>

using namespace mirubena;

class TestBalloon : public QObject
{
    Q_OBJECT

private slots:
    // A window of 200 x 100 pixels with the area 4 pixels in from its edges.
    void placement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QList<QRect>>("keptClear");
        QTest::addColumn<QRect>("expected");
        const QRect middle(90, 40, 20, 20);
        QTest::newRow("nothing kept clear: the first place touching the anchor")
            << QSize(40, 20) << middle << QList<QRect>{} << QRect(QPoint(52, 20), QSize(40, 20));
        QTest::newRow("the band above and the left kept clear: below it")
            << QSize(40, 20) << middle << QList<QRect>{QRect(0, 0, 200, 40), QRect(0, 0, 90, 100)}
            << QRect(QPoint(92, 60), QSize(40, 20));
        QTest::newRow("anchor at the right edge: stays inside")
            << QSize(60, 20) << QRect(190, 4, 6, 6) << QList<QRect>{} << QRect(QPoint(128, 4), QSize(60, 20));
        QTest::newRow("no free place: the nearest place inside the window")
            << QSize(40, 20) << middle << QList<QRect>{QRect(0, 0, 200, 100)}
            << QRect(QPoint(52, 20), QSize(40, 20));
    }
    void placement()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, anchor);
        QFETCH(QList<QRect>, keptClear);
        QFETCH(QRect, expected);
        QCOMPARE(Balloon::place(size, QRect(4, 4, 192, 92), anchor, keptClear), expected);
    }

    // Lines break between phrases only, and the balloon is as wide as its
    // longest line.
    void linesBreakBetweenPhrases()
    {
        QWidget window;
        window.resize(800, 600);
        Balloon balloon(&window, QStringLiteral("HintBalloon"));
        balloon.showBeside(
            QStringLiteral("保存していない測定結果が 2 件あります。Zelk.dat に保存してから終わりますか？"),
            QRect(10, 10, 5, 5));
        const QStringList lines{QStringLiteral("保存していない測定結果が 2 件あります。"),
                                QStringLiteral("Zelk.dat に保存してから終わりますか？")};
        QCOMPARE(balloon.text(), lines.join(u'\n'));
        const QFontMetrics metrics = balloon.fontMetrics();
        int longest = 0;
        for (const QString &line : lines)
            longest = std::max(longest, metrics.horizontalAdvance(line));
        QVERIFY(balloon.contentsRect().width() >= longest);
        QVERIFY(balloon.contentsRect().width() < longest + metrics.horizontalAdvance(u'あ'));
    }

    // A window larger than its screen runs past the screen's edge: the
    // balloon stays on the part a pupil can see.
    void staysOnTheScreen()
    {
        QWidget window;
        const QRect screen = window.screen()->availableGeometry();
        window.setGeometry(screen.right() - 300, screen.top() + 50, 800, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Balloon balloon(&window, QStringLiteral("HintBalloon"));
        balloon.showBeside(
            QStringLiteral(
                "ぬりつぶしが画面のはしまで広がりました。線にすき間がないか見て、Ctrl+Z でもどせます。"),
            QRect(600, 10, 5, 5));
        const QRect onScreen(window.mapToGlobal(balloon.geometry().topLeft()), balloon.size());
        QVERIFY2(screen.contains(onScreen), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                           .arg(onScreen.x())
                                                           .arg(onScreen.y())
                                                           .arg(onScreen.width())
                                                           .arg(onScreen.height())));
    }

    // One long line without breaks, in a window narrower than the text.
    void longLineWrapsInsideTheWindow()
    {
        QWidget window;
        window.resize(260, 300);
        Balloon balloon(&window, QStringLiteral("HintBalloon"));
        balloon.showBeside(QString(60, QChar(0x3042)), QRect(10, 10, 5, 5)); // 60 × あ
        QVERIFY(window.rect()
                    .adjusted(Balloon::Margin, Balloon::Margin, -Balloon::Margin, -Balloon::Margin)
                    .contains(balloon.geometry()));
        QVERIFY(balloon.height() > 3 * balloon.fontMetrics().height());
    }
};

QTEST_MAIN(TestBalloon)
#include "tst_balloon.moc"
