/*
 * Converts between field texts and numbers. strict parses a whole text in the locale after
 * compatibility folding, and outOfRange and to16Bit build on it. leadingValue reads leniently with
 * the period as decimal point and never fails, and decimalText and countText write numbers back.
 */
#include "core/measurement/FieldText.h"

#include <QRegularExpression>

#include <cmath>

namespace mirubena::FieldText {

namespace {

// Pupils type with the Japanese input method on: compatibility folding
// turns full-width digits, sign, period and blanks into their ASCII forms.
QString folded(const QString &text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.replace(QChar(0x2212), u'-'); // the minus sign the input method offers
    // Trimming after folding also removes full-width blanks, which NFKC has already turned into
    // ordinary spaces.
    return folded.trimmed();
}

} // namespace

std::optional<double> strict(const QString &text, const QLocale &locale)
{
    const QString trimmed = folded(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<OutOfRange> outOfRange(const QString &text, const QLocale &locale)
{
    // A text strict accepts holds a finite double, so it is never out of range.
    if (strict(text, locale))
        return std::nullopt;
    // The mantissa alone is a number the locale reads; the exponent's sign
    // tells which way the whole passed a double's range.
    static const QRegularExpression exponent(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+)[eE]([+-]?)[0-9]+")));
    const QRegularExpressionMatch match = exponent.match(folded(text));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double mantissa = locale.toDouble(match.captured(1), &ok);
    // A zero mantissa, as in 0e400, never lies beyond range whatever its exponent.
    if (!ok || !std::isfinite(mantissa) || mantissa == 0.0)
        return std::nullopt;
    // For -2.5e-400, the exponent's '-' gives tooSmall and the mantissa -2.5 gives negative.
    return OutOfRange{match.captured(2) == u"-", mantissa < 0.0};
}

std::optional<std::int16_t> to16Bit(const QString &text, const QLocale &locale)
{
    const std::optional<double> value = strict(text, locale);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // default rounding mode: halves to even
    // The test is on the rounded value: 32767.4 passes, while 32767.5 rounds to 32768 and fails.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return std::int16_t(rounded);
}

double leadingValue(const QString &text)
{
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    QByteArray number;
    int i = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    auto takeDigits = [&] {
        int taken = 0;
        // Blanks are skipped before and after every digit, so "1 2 3" gathers 123.
        for (skipBlanks(); i < n && text[i] >= u'0' && text[i] <= u'9'; skipBlanks()) {
            number += char(text[i].unicode());
            ++i;
            ++taken;
        }
        return taken;
    };

    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number += char(text[i].unicode());
        ++i;
    }
    int digits = takeDigits();
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        digits += takeDigits();
    }
    // A lone sign or period, as in "-." or "abc", holds no digit and gives 0.
    if (digits == 0)
        return 0.0;

    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        const int mark = i;
        const qsizetype keep = number.size();
        ++i;
        skipBlanks();
        number += 'e';
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            number += char(text[i].unicode());
            ++i;
        }
        // An exponent without digits, as in "3e+", is rolled back to before its marker, so it
        // gives 3.
        if (takeDigits() == 0) {
            number.truncate(keep);
            i = mark;
        }
    }
    bool ok = false;
    // The C locale reads the gathered ASCII text whatever the user's locale; a text it refuses
    // gives 0.
    const double value = QLocale::c().toDouble(QString::fromLatin1(number), &ok);
    return ok ? value : 0.0;
}

QString decimalText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

QString countText(long long count)
{
    return count == 0 ? QString() : QString::number(count);
}

} // namespace mirubena::FieldText
