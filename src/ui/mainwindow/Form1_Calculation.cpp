// The reference value entry and the area calculation with its record.
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/MeasurementRecord.h"
#include "core/results/ResultsList.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/Environment.h"

#include <QLineEdit>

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
    const auto result = mirubena::calculateArea(Text2->text(), Text4->text(), Text5->text(), m_env.locale());
    if (const mirubena::AreaProblem *problem = std::get_if<mirubena::AreaProblem>(&result)) {
        m_env.showMessage(this, mirubena::areaProblemMessage(*problem));
        return;
    }
    Text3->setText(std::get<QString>(result));
    explainResult();
    const QString record = mirubena::measurementRecord(Text8->text(), Text6->text(), Text3->text(),
                                                       Text2->text(), Text7->text());
    ensureResultsWindow()->list()->append(record);
}

// The results window owns the list; the first calculation creates it hidden.
Form3 *Form1::ensureResultsWindow()
{
    if (!m_results) {
        m_results = new Form3(
            m_env, m_tableSheet,
            [this] {
                return mirubena::SheetRow{Text6->text(), Text3->text(), Text2->text()};
            },
            this);
        connect(m_results, &Form3::discarded, this, [this] { m_results = nullptr; });
    }
    return m_results;
}
