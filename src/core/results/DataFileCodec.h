#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <optional>

// The data file's text: Shift_JIS as Windows writes it (code page 932), one
// record a line, each line ended by CR LF.
namespace mirubena::DataFileCodec {

struct Encoded
{
    QByteArray bytes;
    QList<int> replacedRows; // rows (0-based) in which "?" stands for characters CP932 has no code for
};

// Nothing when the system cannot convert the code page.
std::optional<Encoded> encodeLines(const QStringList &lines);

// Turns the file's bytes into rows, fed in pieces split anywhere, so that the
// raw bytes, their decoded text and the rows need not all be held at once.
// CR, LF or CR LF ends a line; a last line without an end still counts, an
// empty line gives an empty row. Bytes that are not valid CP932 come back as
// U+FFFD, and the line is counted as unreadable.
class LineDecoder
{
public:
    void feed(QByteArrayView bytes);
    // Ends the input and hands over the rows.
    QStringList finish();
    int unreadableLines() const { return m_unreadable; }

private:
    void decodeWholeLines(QByteArrayView bytes);

    QByteArray m_partial;   // a line whose end has not come yet
    bool m_afterCr = false; // an LF right after it ends nothing
    QStringList m_lines;
    int m_unreadable = 0;
};

QStringList decodeLines(QByteArrayView bytes);

bool codecAvailable();

} // namespace mirubena::DataFileCodec
