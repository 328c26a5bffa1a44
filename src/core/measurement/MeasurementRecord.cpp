#include "core/measurement/MeasurementRecord.h"

namespace mirubena {

QString measurementRecord(const QString &mark, const QString &fileName, const QString &areaText,
                          const QString &specimenCount, const QString &clockText)
{
    return mark + fileName + u' ' + areaText + QStringLiteral("ｃｍ2 ") + QStringLiteral("（ 点の数･･") +
           specimenCount + QStringLiteral("個 ）  ") + clockText;
}

} // namespace mirubena
