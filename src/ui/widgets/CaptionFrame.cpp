#include "ui/widgets/CaptionFrame.h"

#include <QPainter>

namespace mirubena {

namespace {
constexpr int CaptionIndent = 6; // pixels from the left edge to the caption
constexpr int CaptionPadding = 1;
} // namespace

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setAutoFillBackground(true);
}

int CaptionFrame::borderTop() const
{
    return fontMetrics().height() / 2;
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());

    // An etched line: a grey line with a white one just inside and below it.
    const int top = borderTop();
    const QRect outline(0, top, width() - 2, height() - top - 2);
    painter.setPen(QColor(0x808080));
    painter.drawRect(outline);
    painter.setPen(Qt::white);
    painter.drawRect(outline.translated(1, 1));

    if (title().isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    QRect caption(CaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * CaptionPadding,
                  metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace mirubena
