#include "core/measurement/MeasurementRecord.h"

namespace mirubena {

namespace {

// A record is one line of the data file: a line break or other control
// character in a field or a picture's name would split it or hide in it.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

} // namespace

QString measurementRecord(const QString &mark, const QString &fileName, const QString &areaText,
                          const QString &specimenCount, const QString &clockText)
{
    return oneLine(mark + fileName + u' ' + areaText + QStringLiteral("ｃｍ2 ") +
                   QStringLiteral("（ 点の数･･") + specimenCount + QStringLiteral("個 ）  ") + clockText);
}

} // namespace mirubena
