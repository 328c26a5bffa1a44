#include "core/results/DataFileCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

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

QString decodeLine(QByteArrayView line)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    QString text = decoder(line);
    return decoder.hasError() ? decodeCarefully(line) : text;
}

// Calls take(line) for every line of the text or bytes: CR, LF or CR LF ends
// a line, and a last line without an end still counts.
template <typename Text, typename Take> void forEachLine(const Text &text, Take take)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        take(text.sliced(start, end - start));
        start = end + (end + 1 < size && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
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
// so the bytes can be split into lines before decoding.
QStringList decodeLines(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    QStringList lines;
    if (!decoder.hasError())
        forEachLine(text, [&lines](QString line) { lines.append(std::move(line)); });
    else
        forEachLine(bytes, [&lines](QByteArrayView line) { lines.append(decodeLine(line)); });
    return lines;
}

} // namespace DataFileCodec
