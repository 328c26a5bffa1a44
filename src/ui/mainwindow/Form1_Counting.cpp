// Point counting: the normal and turbo commands.
#include "core/measurement/FieldText.h"
#include "core/measurement/Measurement.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ProgressStrip.h"

#include <QLabel>
#include <QLineEdit>

namespace mirubena {

// The count itself is over in a moment; the strip then climbs the stem for a
// pupil to watch, with the hourglass shown and keys and clicks held back, so
// no click can start a second count or change the canvas in between.
void Form1::count(const CountMode &mode, ProgressStrip *strip)
{
    setMousePointer(MousePointer::Hourglass);
    strip->clear();
    Text2->setText(QString());
    Text4->setText(QString());
    Text3->setText(QString());
    Text8->setText(QString());

    const PointCounts counts = m_measurement->count(mode).counts;
    strip->climb(mode, m_env.countClimbDuration(mode.turbo));

    Text2->setText(FieldText::countText(counts.green));
    Text4->setText(FieldText::countText(counts.red));
    setMousePointer(MousePointer::Arrow);
    Image8->show();
    strip->clear();
    Text8->setText(QString::fromUtf16(mode.mark));
    countFinished(mode, counts);
}

} // namespace mirubena
