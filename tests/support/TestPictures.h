#pragma once

#include <QByteArray>
#include <QtEndian>

// Picture files made byte by byte for the tests that load pictures; Qt Core
// only, so the tests of the rules can use them without any widget.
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

} // namespace TestPictures
