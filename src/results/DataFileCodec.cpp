#include "DataFileCodec.h"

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

template <typename Text> qsizetype lineEnd(const Text &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n')
            return i;
    }
    return text.size();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = lineEnd(text, start);
        lines.append(text.sliced(start, end - start));
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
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
    if (!decoder.hasError())
        return splitLines(text);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(decodeLine(bytes.sliced(start, i - start)));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(decodeLine(bytes.sliced(start)));
    return lines;
}

} // namespace DataFileCodec
