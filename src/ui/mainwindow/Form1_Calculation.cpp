// The reference value entry and the area calculation with its record; the
// corrected area of the canvas goes beside the record in the results list.
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/MeasurementRecord.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/ResultQuality.h"
#include "core/results/ResultsList.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"

#include <QLineEdit>

#include <optional>

namespace mirubena {

void Form1::enterReferenceValue()
{
    const QString text =
        m_env.inputText(this, QStringLiteral("基準図形の面積を入力して下さい"), QStringLiteral("基準値"));
    if (text.isEmpty())
        m_env.showMessage(this, QStringLiteral("基準図形の面積が入力されてません"));
    Text5->setText(text);
}

void Form1::calculate()
{
    const auto result = calculateArea(Text2->text(), Text4->text(), Text5->text(), m_env.locale());
    if (!result) {
        m_env.showMessage(this, result.message());
        return;
    }
    const CalculatedArea &area = result.value();
    Text3->setText(area.text);
    // The canvas as it stands now, which may differ from what was counted: it
    // is what the pupil sees beside the result.
    const CorrectedAreas corrected = correctedPixelAreas(Picture1->canvas().image());
    explainResult(area, corrected);
    const QString record =
        measurementRecord(Text8->text(), Text6->text(), Text3->text(), Text2->text(), Text7->text());
    ensureResultsWindow()->list()->append(record, listedCorrectedArea(area, corrected));
}

// The corrected area as the results list keeps it beside the record; "" when
// the canvas lacks red or green.
QString Form1::listedCorrectedArea(const CalculatedArea &area, const CorrectedAreas &corrected) const
{
    const auto correctedArea = correctedSpecimenArea(corrected, area.referenceValue);
    return correctedArea ? correctedAreaText(*correctedArea, m_env.locale()) : QString();
}

// The results window owns the list; the first calculation creates it hidden.
Form3 *Form1::ensureResultsWindow()
{
    if (!m_results) {
        m_results = new Form3(
            m_env, m_tableSheet,
            [this] {
                return SheetRow{Text6->text(), Text3->text(), Text2->text()};
            },
            this);
        connect(m_results, &Form3::discarded, this, [this] { m_results = nullptr; });
    }
    return m_results;
}

} // namespace mirubena
