#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>

// Pictures for the tests that load them; Qt Core and Gui only, so the tests
// of the rules can use them without any widget.
namespace TestPictures {

// A bitmap header that claims 60000 x 60000 pixels, far past the reader's
// allocation limit, followed by a few bytes of pixels.
inline QByteArray hugeBmpHeader()
{
    QByteArray h(54, '\0');
    h[0] = 'B';
    h[1] = 'M';
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, h.data() + at); };
    put32(2, 54 + 16);
    put32(10, 54);
    put32(14, 40);
    put32(18, 60000);
    put32(22, 60000);
    h[26] = 1;
    h[28] = 24;
    return h + QByteArray(16, '\x7f');
}

// The real-window tests' picture, the load view's size: a reference square
// at 40..139 and a leaf, a rectangle at 220..399 x 100..339, on white.
inline QImage squareAndLeaf()
{
    QImage picture(455, 399, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(40, 40, 100, 100), QColor(200, 60, 60));
    painter.fillRect(QRect(220, 100, 180, 240), QColor(60, 160, 60));
    painter.end();
    return picture;
}

// The same leaf bitten by insects: a square hole at 280..339 x 180..239 and
// a bite across its right edge at 360..399 x 260..299, both white.
inline QImage squareAndBittenLeaf()
{
    QImage picture = squareAndLeaf();
    QPainter painter(&picture);
    painter.fillRect(QRect(280, 180, 60, 60), Qt::white);
    painter.fillRect(QRect(360, 260, 40, 40), Qt::white);
    painter.end();
    return picture;
}

} // namespace TestPictures
