/*
 * Paints a group box itself: a flat background, an etched two-colour outline whose top row runs
 * through the caption's middle, and the caption on a background-coloured patch that breaks the
 * line. setScale changes the line thickness, caption indent and padding, then repaints. borderTop
 * gives the outline's top row, which paintEvent also uses.
 */
#include "ui/widgets/CaptionFrame.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mirubena {

namespace {
constexpr int CaptionIndent = 6; // pixels from the left edge to the caption
constexpr int CaptionPadding = 1;

int scaled(int pixels, double scale)
{
    // Rounded to nearest and never under 1: scale 0.4 still gives a 1-pixel line, and an indent of
    // 6 at scale 1.5 gives 9.
    return std::max(1, int(std::lround(pixels * scale)));
}

// The outline of outer, thickness pixels wide, inside it.
void frameRect(QPainter &painter, QRect outer, int thickness, const QColor &colour)
{
    painter.fillRect(outer.left(), outer.top(), outer.width(), thickness, colour);
    // Starts thickness-1 rows above the bottom so the band ends on it: thickness 2, bottom 99
    // fills rows 98 and 99.
    painter.fillRect(outer.left(), outer.bottom() - thickness + 1, outer.width(), thickness, colour);
    painter.fillRect(outer.left(), outer.top(), thickness, outer.height(), colour);
    painter.fillRect(outer.right() - thickness + 1, outer.top(), thickness, outer.height(), colour);
}
} // namespace

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setAutoFillBackground(true);
}

int CaptionFrame::borderTop() const
{
    // A 16-pixel-high font puts the line on row 8.
    return fontMetrics().height() / 2;
}

void CaptionFrame::setScale(double scale)
{
    m_scale = scale;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());

    // An etched line: a grey line with a white one just inside and below it.
    const int top = borderTop();
    const int line = scaled(1, m_scale);
    const QRect outline(QPoint(0, top), QPoint(width() - 1 - line, height() - 1 - line));
    frameRect(painter, outline, line, QColor(0x808080));
    frameRect(painter, outline.translated(line, line), line, Qt::white);

    // Without a caption the outline stays unbroken.
    if (title().isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int padding = scaled(CaptionPadding, m_scale);
    // Starts at row 0 and is one font height tall, so its middle is borderTop; its width is the
    // text plus padding on both sides.
    QRect caption(scaled(CaptionIndent, m_scale), 0, metrics.horizontalAdvance(title()) + 2 * padding,
                  metrics.height());
    // Erases the outline under the caption before drawing the text.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace mirubena
