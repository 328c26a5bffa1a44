/*
 * Builds the Japanese texts of balloons and questions as whole sentences and leaves the line
 * breaking to the balloon. Fixed hints return constant text. resultExplanation and differenceHint
 * get their figures from correctedSpecimenArea, differencePercent and eatenShare, and drop the
 * comparison whenever those give no value. Decimal numbers pass through plainLocale, so they
 * follow the user's locale without grouping separators. Every mention of the data file takes its
 * name from DataFile::FileName.
 */
#include "core/text/HintTexts.h"

#include "core/measurement/EatenShare.h"
#include "core/measurement/ResultQuality.h"
#include "core/results/DataFile.h"

#include <QStringList>

#include <cmath>

namespace mirubena::HintTexts {

namespace {

// Numbers as the texts write them: the locale's decimal separator, no grouping.
QLocale plainLocale(const QLocale &locale)
{
    QLocale plain = locale;
    // Grouping is dropped, so 1234.5 prints as 1234.5 and never as 1,234.5 in a locale that groups
    // digits.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain;
}

QString percentText(double percent, const QLocale &locale)
{
    // One decimal: 2.36 shows as 2.4, or as 2,4 in a locale with a decimal comma.
    return plainLocale(locale).toString(percent, 'f', 1);
}

// The spread in round words: whole percents, or "less than 1 %".
QString spreadLine(double percent)
{
    // Values from 0.5 up to 0.95 would round to 1 and values below 0.5 to 0, so both get the "less
    // than 1 %" sentence instead. From 0.95 on the value is rounded: 2.6 reads as about 3 %.
    if (percent < 0.95)
        return QStringLiteral("なぞり方で かわるのは 1 % より 小さいです。");
    return QStringLiteral("なぞり方で %1 % ぐらい かわります。").arg(std::lround(percent));
}

// The eaten parts' lines of the explanation: the corrected figures, and the
// grid's beside them where the grid saw any eaten part.
QStringList eatenLines(const ResultFigures &f, const QLocale &locale)
{
    const auto corrected = mirubena::eatenShare(f.corrected, f.referenceValue);
    // Without corrected eaten figures, no eaten lines are added at all, whatever the grid counts
    // give.
    if (!corrected)
        return {};
    const auto grid =
        mirubena::eatenShare(f.specimenPoints, f.eatenPoints, f.referencePoints, f.referenceValue);
    const auto line = [&](const QString &name, const QString &value, const QString &gridValue,
                          const QString &unit) {
        QString text = QStringLiteral("%1: %2%3").arg(name, value, unit);
        // The bracketed grid figure appears only when the grid counts also give a share; otherwise
        // gridValue is the empty string and is not used.
        if (grid)
            text += QStringLiteral("（点の数から: %1%2）").arg(gridValue, unit);
        return text;
    };
    const auto area = [&](double cm2) { return correctedAreaText(cm2, locale); };
    return {line(QStringLiteral("食べられた面積"), area(corrected->eatenArea),
                 grid ? area(grid->eatenArea) : QString(), QStringLiteral("ｃｍ2")),
            line(QStringLiteral("葉全体の面積"), area(corrected->wholeArea),
                 grid ? area(grid->wholeArea) : QString(), QStringLiteral("ｃｍ2")),
            line(QStringLiteral("食べられた割合"), eatenPercentText(corrected->percent, locale),
                 grid ? eatenPercentText(grid->percent, locale) : QString(), QStringLiteral(" %"))};
}

QString dataFileName()
{
    return QString::fromLatin1(DataFile::FileName);
}

} // namespace

QString leak()
{
    return QStringLiteral(
        "ぬりつぶしが画面のはしまで広がりました。線にすき間がないか見て、Ctrl+Z でもどせます。");
}

QString countIsOld()
{
    return QStringLiteral("数えたあとで色が変わりました。「処理開始」を押すと、今の色で数え直します。");
}

QString calculationNeedsNewCount()
{
    return QStringLiteral("数えたあとで色が変わったので、計算しませんでした。"
                          "「処理開始」で数え直してから、「計算を実施」を押します。");
}

QString smallReference()
{
    return QStringLiteral("なぞった基準図形がとても小さいので、結果はあまり正確になりません。"
                          "基準図形を大きくすると、もっと正確になります。");
}

QString resultExplanation(const ResultFigures &f, const QLocale &locale)
{
    QStringList lines;
    if (referenceTooSmall(f.referencePoints))
        lines << QStringLiteral("なぞった基準図形は、%1ｃｍ2 にしてはとても小さいです。"
                                "この結果は正しくないかもしれません。")
                     .arg(plainLocale(locale).toString(f.referenceValue));
    // shownArea is the result box's own text and is inserted unchanged; it is not reformatted
    // here.
    const QString gridLine = QStringLiteral("点の数から求めた面積: %1ｃｍ2").arg(f.shownArea);
    const auto area = correctedSpecimenArea(f.corrected, f.referenceValue);
    const auto percent =
        differencePercent(f.specimenPoints, f.referencePoints, f.referenceValue, f.corrected);
    // Both the corrected area and the difference are needed. If either is missing, the box's area
    // becomes the one to write down.
    if (area && percent) {
        const QString corrected = correctedAreaText(*area, locale);
        // Order: the area to note, the tracing spread, the corrected and grid areas, their
        // difference and its cause, then the eaten lines, which add nothing when that list is
        // empty.
        lines << QStringLiteral("ノートに書く面積は %1ｃｍ2 です。").arg(corrected)
              << spreadLine(f.tracingSpreadPercent)
              << QStringLiteral("%1: %2ｃｍ2").arg(correctedAreaName(), corrected) << gridLine
              << QStringLiteral("ちがい: %1 %").arg(percentText(*percent, locale))
              << QStringLiteral("このちがいは、黒い線の上の点を数えないことと、"
                                "点をとびとびに数えることから出ます。")
              << eatenLines(f, locale);
    } else {
        lines << QStringLiteral("ノートに書く面積は %1ｃｍ2 です。").arg(f.shownArea) << gridLine
              << QStringLiteral("解析画面 B に緑か赤の部分がないので、%1は出せません。")
                     .arg(correctedAreaName());
    }
    // Joined with '\n', which breakBetweenPhrases always keeps as a line break.
    return lines.join(u'\n');
}

std::optional<QString> differenceHint(double specimenPoints, double referencePoints, double referenceValue,
                                      const CorrectedAreas &corrected, const QLocale &locale)
{
    const auto percent = differencePercent(specimenPoints, referencePoints, referenceValue, corrected);
    // Written as a negated comparison, so a NaN percent also gives no hint, and so does a
    // difference exactly equal to NotableDifferencePercent.
    if (!percent || !(*percent > NotableDifferencePercent))
        return std::nullopt;
    return QStringLiteral("点の数から求めた結果は、%1と %2 % ちがいます。"
                          "「結果」の上にマウスを置くと、ノートに書く面積が見られます。")
        .arg(correctedAreaName(), percentText(*percent, locale));
}

QString eatenShare(double percent, const QLocale &locale)
{
    return QStringLiteral("この葉は %1 % 食べられています。").arg(eatenPercentText(percent, locale));
}

QString wideLine()
{
    return QStringLiteral("線を太くすると、黒い線の上の点は数えないので、"
                          "点の数から求めた結果が変わります。"
                          "%1は、線が太くても正しく出ます。"
                          "「結果」の上にマウスを置くと出ます。")
        .arg(correctedAreaName());
}

// QString::number ignores the locale, so 1200 rows print as 1200.
QString saved(int rows)
{
    // Two short lines: the notice fits beside the save button, over none of
    // the list's rows.
    return QStringLiteral("%1 行を %2 に\n書き足しました。").arg(QString::number(rows), dataFileName());
}

QString leaveUnsaved(int records)
{
    return QStringLiteral("保存していない測定結果が %1 件あります。%2 に保存してから終わりますか？")
        .arg(QString::number(records), dataFileName());
}

QString saveAgain(int rows)
{
    return QStringLiteral("この %1 行は %2 にもう入っています。もう一度書き足しますか？")
        .arg(QString::number(rows), dataFileName());
}

QString pdfInstead()
{
    return QStringLiteral("既定のプリンターが見つかりません。代わりに PDF ファイルとして保存しますか？");
}

} // namespace mirubena::HintTexts
