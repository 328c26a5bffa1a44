#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

namespace mirubena {

// The ruled table of measurements printed from the results window. Its rows
// are taken from the main window's fields at each press and kept for the
// whole run, independent of the results list.
struct TableSheet
{
    QStringList SheetFile;   // picture file name of each row
    QStringList SheetArea;   // area text of each row
    QStringList SheetPoints; // specimen point count of each row
    int SheetRows = 0;       // rows stored so far
    int SheetWidth = 0;      // table width in character widths, 30 while printing

    void store(const QString &file, const QString &area, const QString &points);
};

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
