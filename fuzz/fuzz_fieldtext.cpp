// The field-text conversions, the trace-width rule and the area calculation
// on any text a pupil could type.
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/FieldText.h"
#include "core/measurement/TraceWidth.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace mirubena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::Japanese, QLocale::Japan),
                                      QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale &locale : locales) {
        const auto value = FieldText::strict(text, locale);
        if (value && !std::isfinite(*value))
            std::abort();
        // A number a double holds is never called out of its range.
        if (value && FieldText::outOfRange(text, locale))
            std::abort();
        (void)FieldText::to16Bit(text, locale);
        for (const auto &step : {traceWidthUp(text, locale), traceWidthDown(text, locale)}) {
            if (step && (step->width < 1 || FieldText::to16Bit(step->text, locale) != step->width))
                std::abort();
        }
        const QStringList fields = text.split(u'|');
        const auto area = calculateArea(fields.value(0), fields.value(1), fields.value(2), locale);
        // An area has its text; a refusal has its words.
        if (area ? area->text.isEmpty() : area.message().isEmpty())
            std::abort();
    }
    const double leading = FieldText::leadingValue(text);
    (void)FieldText::decimalText(leading, QLocale::c());
    return 0;
}
