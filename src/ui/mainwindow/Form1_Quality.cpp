// How far to trust a result: the result box's explanation led by the area
// with the outlines shared half to each side, the hints about a result far
// from it, a wider line, a small reference and colours changed since the
// count, the sample grid of the last count over the canvas, and the balloons
// that show these hints without stopping anyone.
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/EatenShare.h"
#include "core/measurement/LeakEdge.h"
#include "core/measurement/Measurement.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PointCount.h"
#include "core/measurement/ResultQuality.h"
#include "core/measurement/SampleGrid.h"
#include "core/measurement/TracingSpread.h"
#include "core/text/HintTexts.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/UpDownControl.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <cmath>
#include <utility>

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
    m_hintBalloon->setKeptClear([this] { return keptClear(m_hintAboutCanvas); });
    m_hintBalloon->dismissOn(Picture1);
    m_resultBalloon = new Balloon(this, QStringLiteral("ResultBalloon"));
    m_resultBalloon->setKeptClear([this] { return keptClear(false); });
    // Text3 keeps its tooltip text, but the balloon shows it: a tooltip would
    // run past the window's edge and over the buttons of step ⑥.
    Text3->installEventFilter(this);
}

// What a balloon must never cover: the instructions of the panel with its
// buttons and fields, the row of the file name and the trace width, and the
// titles of the two views. A hint about a place on the canvas (a leak) keeps
// off the canvas too, where the pupil looks for the gap, and off the plant
// column, where the strip climbs if 処理開始 follows at once.
QList<QRect> Form1::keptClear(bool aboutCanvas) const
{
    QList<QRect> rects;
    if (aboutCanvas) {
        rects.append(inWindow(Picture1));
        for (const QWidget *w : std::initializer_list<const QWidget *>{
                 Picture3, Picture2, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9})
            if (w->isVisible())
                rects.append(inWindow(w));
    }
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
        showHint(inWindow(Text4), HintTexts::smallReference());
}

// After an undo or redo the counts shown may be of colours no longer on the
// canvas; the calculation refuses them, so the pupil is told where to get
// new ones.
void Form1::tellIfCountsAreOld(QRect restored)
{
    if (restored.isEmpty() || !m_measurement->countIsOld())
        return;
    showHint(inWindow(Command1), HintTexts::countIsOld());
}

// 計算を実施 with an old count: the balloon by 処理開始, the button to press.
void Form1::refuseOldCount()
{
    showHint(inWindow(Command1), HintTexts::calculationNeedsNewCount());
}

// The result box and its explanation emptied, for a calculation refused.
void Form1::emptyResult()
{
    Text3->setText(QString());
    Text3->setToolTip(QString());
    m_resultBalloon->hide();
}

// A fill that reached the canvas's edge: the balloon points at the place
// where the colour reached it, nearest to the click (canvas pixels), and
// lies off the canvas, where the gap may be.
void Form1::tellAboutLeak(QPointF pressed)
{
    const QImage &canvas = std::as_const(*m_measurement).canvas().image();
    const QPoint from(int(std::floor(pressed.x())), int(std::floor(pressed.y())));
    const QPoint edge = markingOnEdgeNearest(canvas, from).value_or(from);
    // At a zoom the edge may lie outside the part shown: point at the view's
    // border nearest to it.
    const QRect surface = Picture1->surfaceRect();
    QPoint onView = Picture1->widgetPosition(QPointF(edge));
    onView.setX(std::clamp(onView.x(), surface.left(), surface.right()));
    onView.setY(std::clamp(onView.y(), surface.top(), surface.bottom()));
    const QPoint at = Picture1->mapTo(this, onView);
    showHint(QRect(at - QPoint(2, 2), QSize(5, 5)), HintTexts::leak());
}

// Screen pixels per canvas pixel the pupil traces at: the spread comes from
// the hand's error in screen pixels, so a fitted window's scale counts too.
double Form1::zoomForTracingSpread() const
{
    return Picture1->mapping().factor();
}

// The explanation says which figure to write down; a grid result far from
// it earns a balloon, once per calculation, and so does an eaten leaf's
// share, in the same balloon.
void Form1::explainResult(const CalculatedArea &area, const CorrectedAreas &corrected)
{
    // The calculation refuses an old count, so the last count is this canvas's.
    const auto &count = m_measurement->lastCount();
    const double eatenPoints = count ? double(count->counts.eaten) : 0.0;
    Text3->setToolTip(HintTexts::resultExplanation(
        HintTexts::ResultFigures{area.text, area.specimenPoints, area.referencePoints, area.referenceValue,
                                 corrected, tracingSpreadPercent(zoomForTracingSpread()), eatenPoints},
        m_env.locale()));
    QStringList hints;
    if (const auto eaten = eatenShare(corrected, area.referenceValue))
        hints << HintTexts::eatenShare(eaten->percent, m_env.locale());
    if (const auto hint = HintTexts::differenceHint(area.specimenPoints, area.referencePoints,
                                                    area.referenceValue, corrected, m_env.locale()))
        hints << *hint;
    if (!hints.isEmpty())
        showHint(inWindow(Frame3), hints.join(QString()));
}

// The grid loses more of a thicker line: told when the pen first grows past
// one pixel, and again only after it has come back to one.
void Form1::tellAboutWideLine(int widthBefore, int widthAfter)
{
    if (widthBefore <= 1 && widthAfter > 1)
        showHint(inWindow(Text1).united(inWindow(UpDown1)), HintTexts::wideLine());
}

void Form1::toggleSampleGrid()
{
    Picture1->setSampleGridShown(!Picture1->sampleGridShown());
}

// about is the rectangle, in the window's coordinates, the hint is about.
void Form1::showHint(QRect about, const QString &text)
{
    m_lastHint = text;
    m_hintAboutCanvas = about.intersects(inWindow(Picture1));
    m_hintBalloon->showBeside(text, about);
}

} // namespace mirubena
