#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace mirubena {

// The clock field's text, "m月d日 AMPM h:nn": month and day without leading
// zeros, the locale's morning or afternoon designator, the hour on the
// 12-hour clock (12 at noon and midnight), the locale's time separator and
// two-digit minutes. 22 October 23:20 in Japan: "10月22日 午後 11:20".
QString clockText(const QDateTime &when, const QLocale &locale);

// The separator between hours and minutes in the locale's short time format.
QString timeSeparator(const QLocale &locale);

} // namespace mirubena
