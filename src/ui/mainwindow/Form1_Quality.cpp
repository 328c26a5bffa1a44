// How far to trust a result: the result box's tooltip, the hint about a small
// reference, the sample grid of the last count over the canvas, and the
// balloon hints the window gives without stopping anyone.
#include "core/measurement/FieldText.h"
#include "core/measurement/PixelCount.h"
#include "core/measurement/ResultQuality.h"
#include "core/measurement/SampleGrid.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"

#include <QLineEdit>
#include <QToolTip>

namespace {

// Long enough to read two lines, short enough not to be in the way.
constexpr int HintMilliseconds = 8000;

} // namespace

void Form1::countFinished(const mirubena::CountMode &mode, const mirubena::PointCounts &counts)
{
    // The result box was emptied by the count; its explanation goes with it.
    Text3->setToolTip(QString());
    Picture1->setSampleGrid(mirubena::sampleGridLayer(Picture1->canvas().image(), mode));
    if (mirubena::referenceTooSmall(double(counts.red)))
        showHint(Text4, QPoint(Text4->width(), Text4->height() / 2), mirubena::smallReferenceHint());
}

// Called only after a calculation succeeded, so the three fields are numbers.
void Form1::explainResult()
{
    const auto specimen = FieldText::strict(Text2->text(), m_env.locale());
    const auto reference = FieldText::strict(Text4->text(), m_env.locale());
    const auto value = FieldText::strict(Text5->text(), m_env.locale());
    if (!specimen || !reference || !value)
        return;
    Text3->setToolTip(mirubena::resultQualityTip(Text3->text(), *specimen, *reference, *value,
                                                 mirubena::countPixels(Picture1->canvas().image()),
                                                 m_env.locale()));
}

void Form1::toggleSampleGrid()
{
    Picture1->setSampleGridShown(!Picture1->sampleGridShown());
}

// position is in the widget's coordinates.
void Form1::showHint(QWidget *widget, QPoint position, const QString &text)
{
    m_lastHint = text;
    m_lastHintPosition = widget->mapToGlobal(position);
    QToolTip::showText(m_lastHintPosition, text, widget, QRect(), HintMilliseconds);
}
