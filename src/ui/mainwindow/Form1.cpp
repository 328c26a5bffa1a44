// Form1, the main window: start-up, the clock, and the wiring of every
// control to its handler. The layout is in Form1_Layout.cpp, the handlers by
// topic in Form1_*.cpp.
#include "ui/mainwindow/Form1.h"

#include "core/ClockText.h"
#include "core/Twips.h"
#include "core/measurement/Measurement.h"
#include "core/measurement/PointCount.h"
#include "ui/results/Form3.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/SurfaceView.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/UpDownControl.h"
#include "ui/widgets/ViewZoom.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace mirubena {

using namespace UiStyle;

Form1::Form1(Environment &environment, QWidget *parent)
    : QWidget(parent)
    , m_env(environment)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ミルベナ"));
    QIcon icon;
    for (int size : {32, 64, 256})
        icon.addPixmap(artwork(QStringLiteral(":/mirubena/icon-%1.png").arg(size)));
    setWindowIcon(icon);
    setFont(uiFont(Gothic, 12, Bold));
    setBackground(this, Qt::white);
    // The canvas is the size of the views' surface, so a point of the picture
    // is the same point of the canvas.
    m_measurement =
        std::make_unique<Measurement>(SurfaceView::surfaceSize(Twips::rect(0, 0, 6855, 6015).size()));
    buildLayout();
    showCanvasThroughZoom();
    connectHandlers();
    connectShortcuts();
    buildBalloons();

    Timer1->start();
    Command7->setFocus(); // step ① is where every measurement starts

    // The stored client area shows the left part of the layout; the user
    // enlarges the window to reach the canvas and the panel.
    resize(Twips::toPixels(8115), Twips::toPixels(7770));
    move(Twips::toPixels(240), Twips::toPixels(525));
}

Form1::~Form1() = default;

Form3 *Form1::resultsWindow() const
{
    return m_results;
}

void Form1::updateClock()
{
    Text7->setText(clockText(m_env.now(), m_env.locale()));
}

void Form1::setPicture(const QImage &picture, const QString &fileName)
{
    Image1->setPicture(picture);
    Text6->setText(fileName);
}

// Closing the main window ends the program, also while a hidden results
// window still exists; records not yet saved are offered a save first.
void Form1::closeEvent(QCloseEvent *event)
{
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    event->accept();
    m_env.quit();
}

void Form1::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &Form1::updateClock);
    // Whatever changes the canvas, the canvas view shows it.
    connect(m_measurement.get(), &Measurement::changed, Picture1, &CanvasView::changed);
    connect(m_measurement.get(), &Measurement::fillReachedEdge, this, &Form1::tellAboutLeak);
    // A new measurement starts on the whole canvas.
    connect(m_measurement.get(), &Measurement::startedOver, m_zoom, &ViewZoom::reset);
    connect(Image1, &SurfaceView::pressed, this,
            [this](QPointF p, Qt::MouseButton button, Qt::KeyboardModifiers) { loadViewPressed(p, button); });
    connect(Image1, &SurfaceView::moved, this, &Form1::loadViewMoved);
    connect(Image1, &SurfaceView::released, this, &Form1::loadViewReleased);
    connect(
        Picture1, &SurfaceView::pressed, this,
        [this](QPointF p, Qt::MouseButton, Qt::KeyboardModifiers modifiers) { canvasPressed(p, modifiers); });
    connect(Picture1, &SurfaceView::moved, this, &Form1::canvasMoved);
    connect(Picture1, &SurfaceView::released, this, [this] { canvasReleased(); });
    connect(UpDown1, &UpDownControl::upClicked, this, &Form1::raiseTraceWidth);
    connect(UpDown1, &UpDownControl::downClicked, this, &Form1::lowerTraceWidth);
    connect(Command1, &QPushButton::clicked, this, [this] { count(CountMode::Normal, Picture3); });
    connect(Command6, &QPushButton::clicked, this, [this] { count(CountMode::Turbo, Picture2); });
    connect(Command5, &QPushButton::clicked, this, &Form1::enterReferenceValue);
    connect(Command8, &QPushButton::clicked, this, &Form1::calculate);
    connect(Command3, &QPushButton::clicked, this, &Form1::startOver);
    connect(Command2, &QPushButton::clicked, this, &Form1::nextSpecimen);
    connect(Command7, &QPushButton::clicked, this, &Form1::loadPicture);
    connect(Command4, &QPushButton::clicked, this, &Form1::showResults);
}

// Keys of the whole window. A text field with focus keeps its own Ctrl+Z and
// the letters typed into it: it takes them before any window shortcut.
void Form1::connectShortcuts()
{
    const auto shortcut = [this](QKeySequence keys, auto handler) {
        auto *s = new QShortcut(keys, this, this, handler, Qt::WindowShortcut);
        s->setAutoRepeat(true);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &Form1::undoCanvas);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &Form1::redoCanvas);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Form1::redoCanvas);
    shortcut(QKeySequence(Qt::Key_G), &Form1::toggleSampleGrid);
    // Zoom keys (the keypad's match them too) and the arrows, which pan.
    shortcut(QKeySequence(Qt::Key_Plus), [this] { zoomViews(1); });
    shortcut(QKeySequence(Qt::Key_Minus), [this] { zoomViews(-1); });
    shortcut(QKeySequence(Qt::Key_0), [this] { m_zoom->reset(); });
    shortcut(QKeySequence(Qt::Key_Left), [this] { panViews(-1, 0); });
    shortcut(QKeySequence(Qt::Key_Right), [this] { panViews(1, 0); });
    shortcut(QKeySequence(Qt::Key_Up), [this] { panViews(0, -1); });
    shortcut(QKeySequence(Qt::Key_Down), [this] { panViews(0, 1); });
}

} // namespace mirubena
