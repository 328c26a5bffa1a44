#include "ui/widgets/Balloon.h"

#include "core/text/PhraseLines.h"
#include "ui/widgets/UiStyle.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace mirubena {

namespace {

// Places tried are this many pixels apart: close enough to find gaps between
// a window's controls, few enough to try them all at once.
constexpr int Step = 4;

// The square of the gap between two rectangles, 0 when they touch or overlap.
long long gapSquared(QRect a, QRect b)
{
    const long long dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const long long dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx * dx + dy * dy;
}

} // namespace

Balloon::Balloon(QWidget *window, const QString &objectName)
    : QLabel(window)
{
    setObjectName(objectName);
    setFont(UiStyle::uiFont(UiStyle::Gothic, 11.25, UiStyle::Plain));
    setStyleSheet(QStringLiteral("QLabel#%1 { background: #FFFADC; color: black; border: 2px solid #E08000;"
                                 " border-radius: 8px; padding: 6px 8px; }")
                      .arg(objectName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void Balloon::dismissOn(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool Balloon::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // Ctrl+Z reaches the window's shortcut this way
        hide();
        m_timer.stop();
        break;
    default:
        break;
    }
    return false;
}

// The part of the window a pupil can see: a window larger than its screen
// runs past the screen's edge, and a balloon there would be cut off.
QRect Balloon::visibleArea() const
{
    const QWidget *window = parentWidget();
    QRect area = window->rect();
    if (const QScreen *screen = window->screen(); screen && window->isVisible()) {
        const QRect onScreen(window->mapFromGlobal(screen->availableGeometry().topLeft()),
                             screen->availableGeometry().size());
        if (area.intersects(onScreen))
            area = area.intersected(onScreen);
    }
    return area.adjusted(Margin, Margin, -Margin, -Margin);
}

void Balloon::showBeside(const QString &text, QRect anchor, int lifetime)
{
    // Lines break between phrases only, and the balloon is as wide as its
    // longest line: Qt's own wrapping would cut words in two.
    setWordWrap(false);
    setText(breakBetweenPhrases(text));
    const QRect area = visibleArea();
    QSize size = sizeHint();
    // Only a phrase wider than the whole window is wrapped inside it.
    if (size.width() > area.width()) {
        setWordWrap(true);
        const int width = std::max(area.width(), 1);
        size = QSize(width, heightForWidth(width));
    }
    const QList<QRect> keptClear = m_keptClear ? m_keptClear() : QList<QRect>();
    setGeometry(place(size, area, anchor, keptClear));
    raise();
    show();
    m_timer.start(lifetime);
}

QRect Balloon::place(QSize size, QRect area, QRect anchor, const QList<QRect> &keptClear)
{
    const int lastX = std::max(area.left(), area.right() + 1 - size.width());
    const int lastY = std::max(area.top(), area.bottom() + 1 - size.height());
    QRect best, nearest;
    long long bestGap = std::numeric_limits<long long>::max();
    long long nearestGap = bestGap;
    const auto consider = [&](int x, int y) {
        const QRect r(QPoint(x, y), size);
        const long long gap = gapSquared(r, anchor);
        if (!r.intersects(anchor) && gap < nearestGap) {
            nearest = r;
            nearestGap = gap;
        }
        if (gap >= bestGap || r.intersects(anchor))
            return;
        for (const QRect &clear : keptClear)
            if (r.intersects(clear))
                return;
        best = r;
        bestGap = gap;
    };
    for (int y = area.top();; y = std::min(y + Step, lastY)) {
        for (int x = area.left();; x = std::min(x + Step, lastX)) {
            consider(x, y);
            if (x == lastX)
                break;
        }
        if (y == lastY)
            break;
    }
    if (!best.isNull())
        return best;
    return nearest.isNull() ? QRect(area.topLeft(), size) : nearest;
}

} // namespace mirubena
