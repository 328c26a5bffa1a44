#include "core/results/DataFileCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace DataFileCodec {

namespace {

constexpr const char *CodecName = "windows-31j";

// Encodes one line; characters without a CP932 code become "?".
QByteArray encodeLine(const QString &line, bool *replaced)
{
    QStringEncoder encoder(CodecName);
    QByteArray bytes = encoder(line);
    if (!encoder.hasError())
        return bytes;

    *replaced = true;
    bytes.clear();
    // One encoder while characters have codes; after a failure a new one,
    // as the error state cannot be cleared.
    std::optional<QStringEncoder> single;
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        if (!single)
            single.emplace(CodecName);
        const QByteArray code = (*single)(QStringView(line).mid(i, length));
        if (single->hasError() || code.isEmpty()) {
            bytes += '?';
            single.reset();
        } else {
            bytes += code;
        }
        i += length;
    }
    return bytes;
}

bool isLeadByte(uchar b)
{
    return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}

// The slow path for a line with invalid bytes: one character at a time, so
// that each bad byte or pair becomes U+FFFD instead of the codec's own
// substitute.
QString decodeCarefully(QByteArrayView line)
{
    QString text;
    std::optional<QStringDecoder> single; // renewed after each failure, as above
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length = isLeadByte(uchar(line[i])) && i + 1 < line.size() ? 2 : 1;
        if (!single)
            single.emplace(CodecName, QStringConverter::Flag::Stateless);
        const QString decoded = (*single)(line.sliced(i, length));
        if (single->hasError() || decoded.isEmpty()) {
            text += QChar::ReplacementCharacter;
            single.reset();
        } else {
            text += decoded;
        }
        i += length;
    }
    return text;
}

QString decodeLine(QByteArrayView line, int *unreadable)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    QString text = decoder(line);
    if (!decoder.hasError())
        return text;
    ++*unreadable;
    return decodeCarefully(line);
}

// Calls take(line) for every line of bytes: CR, LF or CR LF ends a line, and
// a last line without an end still counts.
template <typename Take> void forEachLine(QByteArrayView bytes, Take take)
{
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        take(bytes.sliced(start, end - start));
        start = end + (end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
}

// The same for decoded text, searching for the line ends with indexOf: each
// kind of end is searched for again only once it has been passed.
template <typename Take> void forEachLine(const QString &text, Take take)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype nextCr = text.indexOf(u'\r');
    qsizetype nextLf = text.indexOf(u'\n');
    while (start < size) {
        if (nextCr != -1 && nextCr < start)
            nextCr = text.indexOf(u'\r', start);
        if (nextLf != -1 && nextLf < start)
            nextLf = text.indexOf(u'\n', start);
        qsizetype end = size;
        if (nextCr != -1)
            end = nextCr;
        if (nextLf != -1 && nextLf < end)
            end = nextLf;
        take(text.sliced(start, end - start));
        start = end + (end == nextCr && end + 1 == nextLf ? 2 : 1);
    }
}

} // namespace

bool codecAvailable()
{
    return QStringEncoder(CodecName).isValid() &&
           QStringDecoder(CodecName, QStringConverter::Flag::Stateless).isValid();
}

Encoded encodeLines(const QStringList &lines)
{
    Encoded result;
    if (!codecAvailable()) {
        result.codecAvailable = false;
        return result;
    }
    // One pass over the whole list; rows are looked at one by one only when
    // something in it has no code.
    QStringEncoder encoder(CodecName);
    result.bytes =
        encoder(lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (!encoder.hasError())
        return result;

    result.bytes.clear();
    for (int row = 0; row < lines.size(); ++row) {
        bool replaced = false;
        result.bytes += encodeLine(lines[row], &replaced);
        result.bytes += "\r\n";
        if (replaced)
            result.replacedRows.append(row);
    }
    return result;
}

// CR and LF never occur inside a CP932 character (trail bytes start at 0x40),
// so the bytes can be cut at line ends before decoding.
void LineDecoder::feed(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_afterCr && bytes.front() == '\n')
        bytes = bytes.sliced(1);
    m_afterCr = false;
    qsizetype last = bytes.size() - 1;
    while (last >= 0 && bytes[last] != '\n' && bytes[last] != '\r')
        --last;
    if (last < 0) {
        m_partial += bytes;
        return;
    }
    if (m_partial.isEmpty()) {
        decodeWholeLines(bytes.first(last + 1));
    } else {
        m_partial += bytes.first(last + 1);
        decodeWholeLines(m_partial);
        m_partial.clear();
    }
    m_afterCr = bytes[last] == '\r' && last == bytes.size() - 1;
    m_partial = bytes.sliced(last + 1).toByteArray();
}

QStringList LineDecoder::finish()
{
    if (!m_partial.isEmpty())
        decodeWholeLines(m_partial);
    m_partial.clear();
    return std::exchange(m_lines, {});
}

// The fast path decodes the piece at once; a piece with invalid bytes is
// decoded line by line, so only its bad lines take the careful way.
void LineDecoder::decodeWholeLines(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        forEachLine(text, [this](QString line) { m_lines.append(std::move(line)); });
    else
        forEachLine(bytes, [this](QByteArrayView line) { m_lines.append(decodeLine(line, &m_unreadable)); });
}

QStringList decodeLines(QByteArrayView bytes)
{
    LineDecoder decoder;
    constexpr qsizetype Piece = 64 * 1024;
    for (qsizetype at = 0; at < bytes.size(); at += Piece)
        decoder.feed(bytes.sliced(at, std::min(Piece, bytes.size() - at)));
    return decoder.finish();
}

} // namespace DataFileCodec
