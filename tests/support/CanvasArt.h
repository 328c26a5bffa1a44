#pragma once

#include "core/canvas/RasterCanvas.h"

#include <QStringList>

// Canvases as ASCII art, one string per row: '#' black, 'r' red, 'g' green,
// 'y' the eaten parts' yellow, '.' white, '?' any other colour.
namespace CanvasArt {

// Drawn from the last pixel back to the first, so the current point ends at
// (0, 0) as after a clear.
inline mirubena::RasterCanvas fromArt(const QStringList &rows)
{
    mirubena::RasterCanvas canvas(QSize(int(rows.first().size()), int(rows.size())));
    for (int y = int(rows.size()) - 1; y >= 0; --y) {
        for (int x = int(rows[y].size()) - 1; x >= 0; --x) {
            const QChar c = rows[y][x];
            const PackedColor colour = c == u'#'   ? mirubena::Packed::Black
                                       : c == u'r' ? mirubena::Packed::Red
                                       : c == u'g' ? mirubena::Packed::Green
                                       : c == u'y' ? mirubena::Packed::Red | mirubena::Packed::Green
                                                   : mirubena::Packed::White;
            canvas.line(QPoint(x, y), QPoint(x, y), colour);
        }
    }
    return canvas;
}

inline QStringList toArt(const mirubena::RasterCanvas &canvas)
{
    QStringList rows;
    for (int y = 0; y < canvas.size().height(); ++y) {
        QString row;
        for (int x = 0; x < canvas.size().width(); ++x) {
            switch (canvas.point(x, y)) {
            case mirubena::Packed::Black:
                row += u'#';
                break;
            case mirubena::Packed::Red:
                row += u'r';
                break;
            case mirubena::Packed::Green:
                row += u'g';
                break;
            case mirubena::Packed::Red | mirubena::Packed::Green:
                row += u'y';
                break;
            case mirubena::Packed::White:
                row += u'.';
                break;
            default:
                row += u'?';
            }
        }
        rows.append(row);
    }
    return rows;
}

} // namespace CanvasArt
