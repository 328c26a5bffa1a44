// How far to trust a result: the result box's explanation led by the area
// with the outlines shared half to each side, the hints about a result far
// from it, a wider line, a small reference and colours changed since the
// count, the sample grid of the last count over the canvas, and the balloons
// that show these hints without stopping anyone.
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/Measurement.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PointCount.h"
#include "core/measurement/ResultQuality.h"
#include "core/measurement/SampleGrid.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/UpDownControl.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mirubena {

namespace {

// A widget's rectangle in its window's coordinates.
QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

void Form1::buildBalloons()
{
    m_hintBalloon = new Balloon(this, QStringLiteral("HintBalloon"));
    m_hintBalloon->setKeptClear([this] { return keptClear(); });
    m_hintBalloon->dismissOn(Picture1);
    m_resultBalloon = new Balloon(this, QStringLiteral("ResultBalloon"));
    m_resultBalloon->setKeptClear([this] { return keptClear(); });
    // Text3 keeps its tooltip text, but the balloon shows it: a tooltip would
    // run past the window's edge and over the buttons of step ⑥.
    Text3->installEventFilter(this);
}

// What a balloon must never cover: the instructions of the panel with its
// buttons and fields, the row of the file name and the trace width, and the
// titles of the two views.
QList<QRect> Form1::keptClear() const
{
    QList<QRect> rects;
    for (const QWidget *w : Frame4->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            rects.append(inWindow(w));
    for (const QWidget *w : std::initializer_list<const QWidget *>{Label3, Label37, Text6, Label36, Text1,
                                                                   UpDown1, Label14, Label20})
        rects.append(inWindow(w));
    return rects;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text3) {
        if (event->type() == QEvent::ToolTip) {
            showResultExplanation();
            return true;
        }
        if (event->type() == QEvent::Leave)
            m_resultBalloon->hide();
    }
    return QWidget::eventFilter(watched, event);
}

// The explanation takes the place of a hint beside the result (the
// difference it points to is in the explanation), so the two never overlap.
void Form1::showResultExplanation()
{
    if (Text3->toolTip().isEmpty())
        return;
    m_hintBalloon->hide();
    m_resultBalloon->showBeside(Text3->toolTip(), inWindow(Frame3), 10000);
}

void Form1::countFinished(const CountMode &mode, const PointCounts &counts)
{
    // The result box was emptied by the count; its explanation goes with it.
    Text3->setToolTip(QString());
    m_resultBalloon->hide();
    Picture1->setSampleGrid(sampleGridLayer(m_measurement->lastCount()->canvas, mode));
    if (referenceTooSmall(double(counts.red)))
        showHint(inWindow(Text4), smallReferenceHint());
}

// After an undo or redo the counts shown may be of colours no longer on the
// canvas. The calculation still takes them, as after any drawing, so the
// pupil is told where to get new ones.
void Form1::tellIfCountsAreOld(QRect restored)
{
    if (restored.isEmpty() || !m_measurement->countIsOld())
        return;
    showHint(inWindow(Command1),
             QStringLiteral("数えたあとで色が変わりました。\n「処理開始」を押すと、今の色で数え直します"));
}

// The tooltip leads with the corrected area; a grid result far from it earns
// a balloon, once per calculation.
void Form1::explainResult(const CalculatedArea &area, const CorrectedAreas &corrected)
{
    Text3->setToolTip(resultQualityTip(area.text, area.specimenPoints, area.referencePoints,
                                       area.referenceValue, corrected, m_env.locale()));
    if (const auto hint = differenceHint(area.specimenPoints, area.referencePoints, area.referenceValue,
                                         corrected, m_env.locale()))
        showHint(inWindow(Frame3), *hint);
}

// The grid loses more of a thicker line: told when the pen first grows past
// one pixel, and again only after it has come back to one.
void Form1::tellAboutWideLine(int widthBefore, int widthAfter)
{
    if (widthBefore <= 1 && widthAfter > 1)
        showHint(inWindow(Text1).united(inWindow(UpDown1)), wideLineHint());
}

void Form1::toggleSampleGrid()
{
    Picture1->setSampleGridShown(!Picture1->sampleGridShown());
}

// about is the rectangle, in the window's coordinates, the hint is about.
void Form1::showHint(QRect about, const QString &text)
{
    m_lastHint = text;
    m_hintBalloon->showBeside(text, about);
}

} // namespace mirubena
