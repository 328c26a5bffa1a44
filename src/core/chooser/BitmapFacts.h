#pragma once

#include <QSize>

class QIODevice;

namespace mirubena {

// What a Windows or OS/2 bitmap's own bytes say before it is decoded. Qt's
// reader gives no size for a header past its own limits, only a failure; it
// takes a file cut short without a word, leaving the missing rows black or a
// compressed picture half drawn; and it shows indexed pixels without a
// palette as black.
struct BitmapFacts
{
    QSize size;             // invalid when the bytes are no bitmap or give no size
    bool endsEarly = false; // the pixel data stops before the picture is whole
    bool noPalette = false; // indexed colours, and not one palette entry in the file
    // Compressed runs that end a row early, jump, or end the picture before
    // its last row: Qt leaves those pixels unwritten, whatever memory held.
    bool leavesPixelsOut = false;
};

// Reads the header at the device's position by its kind (the OS/2 core
// header of 12 bytes, or the Windows headers of 40 bytes and more), and for
// a compressed picture walks its runs to their end; the device is left where
// it was. A sequential device is judged by its header alone.
BitmapFacts inspectBitmap(QIODevice &device);

} // namespace mirubena
