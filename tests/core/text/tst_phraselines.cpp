/*
 * Tests two text helpers for balloons and questions: textColumns, which measures a string in
 * display columns, and breakBetweenPhrases, which turns blanks into line breaks so lines stay
 * within a width. The table-driven slots pair fixed strings with exact expected results.
 * programTexts instead runs every hint text the program builds, with wide figures, and checks
 * rules rather than exact lines. Only blanks and line breaks may differ, each line must fit
 * PhraseLineColumns, and each break must fall at a blank, after a phrase end or before 「. The
 * texts themselves must keep one unit spelling and end their sentences with 。 or ？.
 */
#include "core/measurement/OutlineCorrection.h"
#include "core/text/HintTexts.h"
#include "core/text/PhraseLines.h"

#include <QRegularExpression>
#include <QTest>

using namespace mirubena;

namespace {

// Where a line may end: after these, at a blank of the text, or before an
// opening bracket.
bool endsPhrase(QChar c)
{
    // The set holds only the full-width comma, full stop, question and exclamation marks, so a
    // line ending in ASCII "," or "." needs a blank or 「 after it to pass the check in
    // programTexts.
    return QStringView(u"、。，．？！").contains(c);
}

} // namespace

class TestPhraseLines : public QObject
{
    Q_OBJECT

private slots:
    void columns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        // ASCII takes one column each; kanji, kana and full-width letters take two, half-width
        // kana one. 面積です。 is five characters, so 10, and 30.7ｃｍ2 is 4 + 4 + 1 = 9.
        QTest::newRow("ASCII") << "Ctrl+Z" << 6;
        QTest::newRow("kana and kanji") << "面積です。" << 10;
        QTest::newRow("full-width unit") << "30.7ｃｍ2" << 9;
        QTest::newRow("half-width kana") << "ｱｲ" << 2;
    }
    void columns()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QCOMPARE(textColumns(text), columns);
    }

    void breaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        // Text within the width comes back unchanged, blanks included.
        QTest::newRow("fits on one line") << "線に すき間がないか 見ます。" << PhraseLineColumns
                                          << QStringList{"線に すき間がないか 見ます。"};
        QTest::newRow("after the comma, never inside ちがいます")
            << "点の数から求めた結果は、線のまん中をふちにした面積と 2.1 % ちがいます。" << 48
            << QStringList{"点の数から求めた結果は、", "線のまん中をふちにした面積と 2.1 % ちがいます。"};
        QTest::newRow("at a blank, never inside 終わりますか")
            << "保存していない測定結果が 2 件あります。Zelk.dat に保存してから終わりますか？"
            << PhraseLineColumns
            << QStringList{"保存していない測定結果が 2 件あります。",
                           "Zelk.dat に保存してから終わりますか？"};
        QTest::newRow("before an opening bracket")
            << "今の色で数え直すには「処理開始」を押します。" << 24
            << QStringList{"今の色で数え直すには", "「処理開始」を押します。"};
        QTest::newRow("a closing bracket stays with its phrase")
            << "「結果」の上にマウスを置くと、「処理開始」を押します。" << 30
            << QStringList{"「結果」の上にマウスを置くと、", "「処理開始」を押します。"};
        // ノートに書く面積は 30.7 is 18 + 1 + 4 = 23 columns and would fit in 26, yet the expected break is
        // at the blank before 30.7, so the number stays with ｃｍ2.
        QTest::newRow("a number keeps its unit") << "ノートに書く面積は 30.7 ｃｍ2 です。" << 26
                                                 << QStringList{"ノートに書く面積は", "30.7 ｃｍ2 です。"};
        // くらべられません。 is 18 columns against a width of 8; it is kept unbroken and the break still
        // falls after its 。.
        QTest::newRow("a phrase too long stays whole")
            << "くらべられません。はい。" << 8 << QStringList{"くらべられません。", "はい。"};
        QTest::newRow("a Latin word keeps the kana after it")
            << "代わりに PDF ファイルとして保存します。" << 20
            << QStringList{"代わりに", "PDF ファイルとして保存します。"};
        QTest::newRow("a line break of the text stays")
            << "ちがい: 1.3 %\nこのちがいは、" << PhraseLineColumns
            << QStringList{"ちがい: 1.3 %", "このちがいは、"};
    }
    void breaks()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        // Splitting on newline turns the laid-out text into the lines to compare.
        QCOMPARE(breakBetweenPhrases(text, width).split(u'\n'), lines);
    }

    // Every text the program shows in a balloon or a question, with numbers
    // as wide as they come.
    void programTexts_data()
    {
        QTest::addColumn<QString>("text");
        const QLocale japanese(u"ja_JP"_qs);
        // A seven-digit area gives the explanation and difference texts figures as long as they
        // get, so the widest lines are tried.
        const CorrectedAreas corrected{1234567.0, 100.0};
        QTest::newRow("leak") << HintTexts::leak();
        QTest::newRow("count is old") << HintTexts::countIsOld();
        QTest::newRow("calculation needs a new count") << HintTexts::calculationNeedsNewCount();
        QTest::newRow("small reference") << HintTexts::smallReference();
        QTest::newRow("explanation") << HintTexts::resultExplanation(
            {u"2424.2"_qs, 24000, 990, 10, corrected, 2.6}, japanese);
        QTest::newRow("explanation, small reference")
            << HintTexts::resultExplanation({u"2424.2"_qs, 24000, 99, 10, corrected, 0.4}, japanese);
        QTest::newRow("explanation, nothing to compare")
            << HintTexts::resultExplanation({u"0.0"_qs, 0, 990, 10, CorrectedAreas{0, 100}, 2.6}, japanese);
        QTest::newRow("difference") << *HintTexts::differenceHint(24000, 99, 10, corrected, japanese);
        QTest::newRow("wide line") << HintTexts::wideLine();
        QTest::newRow("saved") << HintTexts::saved(12345);
        QTest::newRow("leave unsaved") << HintTexts::leaveUnsaved(12345);
        QTest::newRow("save again") << HintTexts::saveAgain(12345);
        QTest::newRow("PDF instead") << HintTexts::pdfInstead();
    }
    void programTexts()
    {
        QFETCH(QString, text);
        // Called without a width, so the default must keep each line within PhraseLineColumns,
        // checked below.
        const QString laidOut = breakBetweenPhrases(text);
        // Nothing lost or added but line breaks in place of blanks.
        QString squeezed = text;
        // Removing every blank and newline from both sides ignores which blanks became breaks
        // while catching any other change.
        squeezed.remove(u' ').remove(u'\n');
        QString laidOutSqueezed = laidOut;
        laidOutSqueezed.remove(u' ').remove(u'\n');
        QCOMPARE(laidOutSqueezed, squeezed);
        // Each line fits, and each break lies between phrases of the text.
        const QStringList lines = laidOut.split(u'\n');
        qsizetype at = 0; // where the current line starts in text
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            QVERIFY2(textColumns(line) <= PhraseLineColumns, qPrintable(line));
            // Searching from the end of the previous line finds lines in order, even when the same
            // words appear earlier.
            at = text.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line));
            at += line.size();
            if (i + 1 == lines.size())
                break;
            // at is just past the line in the original text, so a blank or newline there means the
            // break used the text's own gap.
            const QChar after = text.at(at);
            const bool betweenPhrases =
                after == u'\n' || after == u' ' || endsPhrase(line.back()) || lines[i + 1].startsWith(u'「');
            QVERIFY2(betweenPhrases, qPrintable(line + u'|' + lines[i + 1]));
        }
        // One spelling of the unit; every sentence ends with 。 (or a question
        // with ？); lines of the form "name: figure" are no sentences, and a
        // sentence may run on to the next line.
        QVERIFY2(!text.contains(u"cm"), qPrintable(text));
        QVERIFY2(!text.contains(u"ｃｍ²"), qPrintable(text));
        QStringList sentences;
        for (const QString &line : text.split(u'\n'))
            if (!line.contains(u": "))
                sentences.append(line);
        // Joined without separators, so only the ending of the last sentence is checked here.
        const QString prose = sentences.join(QString());
        QVERIFY2(prose.endsWith(u'。') || prose.endsWith(u'？'), qPrintable(prose));
        for (const QString &line : sentences)
            QVERIFY2(!line.endsWith(u'、'),
                     qPrintable(line)); // a line of its own ends its sentence or runs on
    }
};

QTEST_GUILESS_MAIN(TestPhraseLines)
#include "tst_phraselines.moc"
