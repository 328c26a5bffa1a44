/*
 * Draws the two printouts, asking the caller's newPage for each further page. The list is drawn
 * one row per line. The table sheet is drawn as layoutTableSheet arranged it, page by page: texts,
 * then the outer box, then the rules. printoutJob wraps either one in a PrintJob that reads the
 * rows or the sheet by reference only when it runs, so paper and PDF draw the same content.
 */
#include "core/results/Printouts.h"

#include "core/results/TableSheet.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace mirubena {

namespace {

// Text is placed by its top edge, as the printer's current point is.
void drawTextAt(QPainter &painter, QPointF topLeft, const QString &text)
{
    // drawText places text by its baseline, so the font's ascent is added; a row placed at y = 0
    // then has its top at the page's top edge.
    painter.drawText(topLeft + QPointF(0, QFontMetricsF(painter.font(), painter.device()).ascent()), text);
}

} // namespace

bool drawResultsList(QPainter &painter, const QStringList &rows, const NewPage &newPage)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // lineSpacing includes the font's leading, so consecutive rows do not touch.
    const double lineHeight = metrics.lineSpacing();
    const double pageHeight = painter.device()->height();
    painter.setPen(Qt::black);
    double y = 0;
    for (const QString &row : rows) {
        // The y > 0 test keeps at least one row on every page, so a row taller than the page
        // cannot ask for new pages forever. Example with a 1000-dot page and a 60-dot line: rows
        // fit at y = 0 to 900, and the 17th row, at 960, would end at 1020, so it moves to a new
        // page.
        if (y > 0 && y + lineHeight > pageHeight) {
            if (!newPage())
                return false;
            y = 0;
        }
        drawTextAt(painter, QPointF(0, y), row);
        y += lineHeight;
    }
    return true;
}

bool drawTableSheet(QPainter &painter, const TableSheet &sheet, const NewPage &newPage)
{
    QPaintDevice *device = painter.device();
    const QFontMetricsF metrics(painter.font(), device);
    // Cells are sized from one full-width character's advance and the font height; one twip is
    // 1/1440 inch in device dots, so at 300 dpi it is about 0.208 dots.
    const double w = metrics.horizontalAdvance(QStringLiteral("あ"));
    const double h = metrics.height();
    const double oneTwip = device->logicalDpiX() / 1440.0;

    const QList<SheetPage> pages = layoutTableSheet(sheet, w, h, oneTwip, device->height());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // A new page is started before every page but the first; the first failure ends the
        // printout with false.
        if (i > 0 && !newPage())
            return false;
        const SheetPage &page = pages[i];
        // The pen is set again on each page because the previous page's last rule left its own
        // width set.
        painter.setPen(Qt::black);
        for (const SheetText &text : page.texts)
            drawTextAt(painter, text.topLeft, text.text);
        // With no brush the box is only outlined, so it does not cover the texts drawn before it.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, SheetPage::BoxPen));
        painter.drawRect(page.box);
        for (const SheetLine &line : page.lines) {
            painter.setPen(QPen(Qt::black, line.penWidth));
            painter.drawLine(line.line);
        }
    }
    return true;
}

QString printoutTitle(Printout printout)
{
    return printout == Printout::List ? QStringLiteral("測定結果") : QStringLiteral("測定結果の表");
}

// Both lambdas capture by reference, which is why rows and sheet must outlive the job; any value
// other than List gives the table.
PrintJob printoutJob(Printout printout, const QStringList &rows, const TableSheet &sheet)
{
    if (printout == Printout::List)
        return [&rows](QPainter &painter, const NewPage &newPage) {
            return drawResultsList(painter, rows, newPage);
        };
    return [&sheet](QPainter &painter, const NewPage &newPage) {
        return drawTableSheet(painter, sheet, newPage);
    };
}

} // namespace mirubena
