/*
 * Builds the clock field's text from a date-time and locale, taking the hour-minute separator from
 * the locale's short time format.
 */
#include "core/ClockText.h"

#include <QRegularExpression>

namespace mirubena {

QString timeSeparator(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    qsizetype i = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (i < 0)
        return QStringLiteral(":");
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H'))
        ++i;
    QString separator;
    // Whatever lies between the hour letters and the minutes or a quoted literal is the separator:
    // "HH:mm" gives ":"; nothing there falls back to a colon.
    while (i < format.size() && format[i] != u'm' && format[i] != u'\'')
        separator += format[i++];
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

QString clockText(const QDateTime &when, const QLocale &locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // Hours 0 and 12 both leave no remainder, so midnight and noon show as 12.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
    return QStringLiteral("%1月%2日 %3 %4%5%6")
        .arg(date.month())
        .arg(date.day())
        .arg(designator)
        .arg(hour12)
        .arg(timeSeparator(locale))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace mirubena
