// The reference value entry and the area calculation with its record; the
// corrected area of the canvas and an eaten leaf's eaten parts go beside the
// record in the run's records.
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/EatenShare.h"
#include "core/measurement/Measurement.h"
#include "core/measurement/MeasurementRecord.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/ResultQuality.h"
#include "core/results/RunRecords.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/Environment.h"

#include <QLineEdit>

#include <optional>
#include <utility>

namespace mirubena {

void Form1::enterReferenceValue()
{
    const QString text =
        m_env.inputText(this, QStringLiteral("基準図形の面積を入力して下さい"), QStringLiteral("基準値"));
    if (text.isEmpty())
        m_env.showMessage(this, QStringLiteral("基準図形の面積が入力されてません"));
    Text5->setText(text);
}

// A refused calculation leaves no result behind: an old one beside the
// message would be copied down as if it were this one.
void Form1::calculate()
{
    // Counts of colours no longer on the canvas would give a result for a
    // marking nobody sees.
    if (m_measurement->countIsOld()) {
        emptyResult();
        refuseOldCount();
        return;
    }
    const auto result = calculateArea(Text2->text(), Text4->text(), Text5->text(), m_env.locale());
    if (!result) {
        emptyResult();
        m_env.showMessage(this, result.message());
        return;
    }
    const CalculatedArea &area = result.value();
    Text3->setText(area.text);
    // The count is not old, so the canvas holds the colours it counted.
    const CorrectedAreas corrected = correctedPixelAreas(std::as_const(*m_measurement).canvas().image());
    explainResult(area, corrected);
    // The record line stays as it is; the eaten parts go beside it, like the
    // corrected area, into the copy and the CSV.
    m_records.addRecord(
        MeasurementFields{Text8->text(), Text6->text(), Text3->text(), Text2->text(), Text7->text()},
        listedCorrectedArea(area, corrected), eatenColumns(corrected, area.referenceValue, m_env.locale()));
    // The results window asks about unsaved records before the program ends.
    ensureResultsWindow();
}

// The corrected area as the run's records keep it beside the record; ""
// when the canvas lacks red or green.
QString Form1::listedCorrectedArea(const CalculatedArea &area, const CorrectedAreas &corrected) const
{
    const auto correctedArea = correctedSpecimenArea(corrected, area.referenceValue);
    return correctedArea ? correctedAreaText(*correctedArea, m_env.locale()) : QString();
}

// The results window shows the run's records; the first calculation creates
// it hidden. Its close box discards the list it showed.
Form3 *Form1::ensureResultsWindow()
{
    if (!m_results) {
        m_results = new Form3(
            m_env, m_records,
            [this] {
                return SheetRow{Text6->text(), Text3->text(), Text2->text()};
            },
            this);
        connect(m_results, &Form3::discarded, this, [this, closing = m_results.data()] {
            m_records.discardList(closing);
            m_results = nullptr;
        });
    }
    return m_results;
}

} // namespace mirubena
