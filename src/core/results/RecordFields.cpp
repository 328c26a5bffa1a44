#include "core/results/RecordFields.h"

#include <QRegularExpression>

namespace mirubena {

QStringList recordColumnHeaders()
{
    return {QStringLiteral("記号"), QStringLiteral("画像ファイル"), QStringLiteral("面積 (cm2)"),
            QStringLiteral("点の数"), QStringLiteral("日時")};
}

QStringList recordColumns(const QString &line)
{
    // The fixed pieces between the fields are unmistakable; the file name may
    // hold blanks, so it runs up to the last blank before the area, and the
    // area itself (a number, or whatever was typed) holds none.
    static const QRegularExpression record(
        QStringLiteral("^([☆★]?)(.*) ([^ ]*)ｃｍ2 （ 点の数･･(.*)個 ）  (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = record.match(line);
    if (!match.hasMatch())
        return {line, QString(), QString(), QString(), QString()};
    return {match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5)};
}

} // namespace mirubena
