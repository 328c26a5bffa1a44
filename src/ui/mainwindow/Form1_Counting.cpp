// Point counting: the normal and turbo commands.
#include "core/measurement/FieldText.h"
#include "core/measurement/Measurement.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ProgressStrip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mirubena {

namespace {

// Swallows the mouse and key input of the given buttons while it lives.
class PressSwallower : public QObject
{
public:
    explicit PressSwallower(std::initializer_list<QWidget *> buttons)
        : m_buttons(buttons)
    {
        for (QWidget *button : m_buttons)
            button->installEventFilter(this);
    }
    ~PressSwallower() override
    {
        for (QWidget *button : m_buttons)
            button->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }

private:
    std::vector<QWidget *> m_buttons;
};

} // namespace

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
    dropCountPressesHeldBack();
}

// A pupil who sees the strip climb may press 処理開始 or ターボ again and
// again; each press held back would run the whole count once more, and every
// other click would wait behind them. The climb that played is their answer:
// they are dropped here, while the other input held back is handled in the
// order it came.
void Form1::dropCountPressesHeldBack()
{
    const PressSwallower swallower{Command1, Command6};
    QCoreApplication::processEvents();
}

} // namespace mirubena
