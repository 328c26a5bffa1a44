/*
 * Stores measurement rows in the order they were added and lays them out as pages of positioned
 * texts and ruled lines, each page with its own header row and box. store only appends, and
 * layoutTableSheet reads the rows without changing them.
 */
#include "core/results/TableSheet.h"

#include <algorithm>
#include <cmath>

namespace mirubena {

void TableSheet::store(const QString &file, const QString &area, const QString &points)
{
    rows.append({file, area, points});
}

QList<SheetPage> layoutTableSheet(const TableSheet &sheet, double w, double h, double oneTwip,
                                  double pageHeight)
{
    static const struct
    {
        int column;
        const char16_t *text;
    } headers[] = {{2, u"画"}, {5, u"像"}, {8, u"名"}, {13, u"面"}, {17, u"積"}, {23, u"備"}, {26, u"考"}};

    // Two rows of height h are held back: the blank row above the headers and the header row
    // itself. With pageHeight 100 and h 10 this gives 10 − 2 = 8 rows per page, and never fewer
    // than one.
    const int perPage = std::max(1, int(std::floor(pageHeight / h)) - 2);
    const double right = SheetWidth * w;
    const int total = int(sheet.rows.size());
    QList<SheetPage> pages;
    int first = 0;
    // A do-while loop, so an empty sheet still yields one page: rows is 0, bottom is 2h, and the
    // box holds only the headers.
    do {
        const int rows = std::min(perPage, total - first);
        const double bottom = (rows + 2) * h;
        SheetPage page;
        for (const auto &header : headers)
            page.texts.append({QPointF(header.column * w, h), QString::fromUtf16(header.text)});
        for (int k = 0; k < rows; ++k) {
            const double y = (k + 2) * h;
            const SheetRow &row = sheet.rows[first + k];
            // Each text starts one character width to the right of its rule (the box edge, 11w,
            // 20w).
            page.texts.append({QPointF(w, y), row.file});
            page.texts.append({QPointF(12 * w, y), row.area});
            page.texts.append({QPointF(21 * w, y), row.points});
        }
        page.box = QRectF(QPointF(oneTwip, h), QPointF(right, bottom));
        page.lines.append({QLineF(oneTwip, 2 * h, right, 2 * h), SheetPage::BoxPen});
        page.lines.append({QLineF(11 * w, h, 11 * w, bottom), SheetPage::BoxPen});
        page.lines.append({QLineF(20 * w, h, 20 * w, bottom), SheetPage::BoxPen});
        // Thin rules run only between rows, from y = 3h to (rows + 1)h; the box's bottom edge
        // closes the last row.
        for (int i = 3; i <= rows + 1; ++i)
            page.lines.append({QLineF(oneTwip, i * h, right, i * h), SheetPage::RowPen});
        pages.append(page);
        first += rows;
    } while (first < total);
    return pages;
}

} // namespace mirubena
