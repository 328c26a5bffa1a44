#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// The conversions between the main window's field texts and numbers.
namespace mirubena::FieldText {

// The whole text, blanks around it allowed, as a number in the locale (sign,
// decimal separator, digit grouping, exponent). Full-width digits, signs,
// periods and blanks count as their ASCII forms. Empty text, anything else and
// infinities give nothing.
std::optional<double> strict(const QString &text, const QLocale &locale);

// A text strict() refuses only because the number it writes lies beyond a
// double: 1e-400 is too close to zero, 1e400 too far from it. Only numbers
// written with an exponent are recognised; anything else gives nothing.
struct OutOfRange
{
    bool tooSmall = false; // else too large
    bool negative = false;
};
std::optional<OutOfRange> outOfRange(const QString &text, const QLocale &locale);

// strict() rounded to the nearest integer, halves to the even neighbour; gives
// nothing when that lies outside -32768..32767.
std::optional<std::int16_t> to16Bit(const QString &text, const QLocale &locale);

// The number formed by the text's leading characters, blanks ignored anywhere
// and the period as decimal point: "3abc" gives 3, "abc" gives 0. Never fails.
double leadingValue(const QString &text);

// At most 15 significant digits, no trailing zeros, no digit grouping, the
// locale's decimal separator: 2 -> "2", 3.5 -> "3.5".
QString decimalText(double value, const QLocale &locale);

// A point count as its field shows it: zero is the empty text.
QString countText(long long count);

} // namespace mirubena::FieldText
