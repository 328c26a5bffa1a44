#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace mirubena {

// One measurement as the table sheet prints it.
struct SheetRow
{
    QString file;   // picture file name
    QString area;   // area text
    QString points; // specimen point count

    friend bool operator==(const SheetRow &, const SheetRow &) = default;
};

// The ruled table of measurements printed from the results window. Its rows
// are taken from the main window's fields at each press and kept for the
// whole run, independent of the results list.
struct TableSheet
{
    QList<SheetRow> rows;

    void store(const QString &file, const QString &area, const QString &points);
};

// The table's width in character widths.
inline constexpr int SheetWidth = 30;

struct SheetText
{
    QPointF topLeft;
    QString text;
};

struct SheetLine
{
    QLineF line;
    int penWidth;
};

// One printed page of the sheet, in device dots from the top-left of the
// printable area.
struct SheetPage
{
    QList<SheetText> texts;
    QRectF box; // outline drawn with BoxPen
    QList<SheetLine> lines;
    static constexpr int BoxPen = 8;
    static constexpr int RowPen = 2;
};

// Lays the sheet out with w and h, the width and height of "あ" in the
// printer's font, and oneTwip, one twip in dots. Headers at y = h, row k at
// y = (k + 2)h. Rows that do not fit under the page height continue on
// further pages, each with the header row and a box of its own.
QList<SheetPage> layoutTableSheet(const TableSheet &sheet, double w, double h, double oneTwip,
                                  double pageHeight);

} // namespace mirubena
