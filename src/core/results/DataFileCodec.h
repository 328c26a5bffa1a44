#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// The data file's text: Shift_JIS as Windows writes it (code page 932), one
// record a line, each line ended by CR LF.
namespace DataFileCodec {

struct Encoded
{
    QByteArray bytes;
    QList<int> replacedRows; // rows (0-based) in which "?" stands for characters CP932 has no code for
    bool codecAvailable = true;
};

Encoded encodeLines(const QStringList &lines);

// CR, LF or CR LF ends a line; a last line without an end still counts, an
// empty line gives an empty row. Bytes that are not valid CP932 come back as
// U+FFFD.
QStringList decodeLines(QByteArrayView bytes);

bool codecAvailable();

} // namespace DataFileCodec
