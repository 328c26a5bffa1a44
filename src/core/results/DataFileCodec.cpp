#include "core/results/DataFileCodec.h"

#include "core/FilePieces.h"
#include "core/results/CodePage932.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace mirubena::DataFileCodec {

namespace {

// Encodes one line; characters without a CP932 code become "?".
QByteArray encodeLine(const QString &line, bool *replaced)
{
    if (std::optional<QByteArray> bytes = CodePage932::encode(line))
        return *bytes;

    *replaced = true;
    QByteArray bytes;
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length =
            line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate() ? 2 : 1;
        const std::optional<QByteArray> code = CodePage932::encode(QStringView(line).mid(i, length));
        bytes += code ? *code : QByteArray("?");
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
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length = isLeadByte(uchar(line[i])) && i + 1 < line.size() ? 2 : 1;
        const std::optional<QString> decoded = CodePage932::decode(line.sliced(i, length));
        text += decoded ? *decoded : QString(QChar::ReplacementCharacter);
        i += length;
    }
    return text;
}

QString decodeLine(QByteArrayView line, int *unreadable)
{
    if (std::optional<QString> text = CodePage932::decode(line))
        return std::move(*text);
    ++*unreadable;
    return decodeCarefully(line);
}

// CP932 as a table made once from the system's own codec: each single byte
// and each lead and trail pair decoded on its own and kept where the codec
// gave exactly one character. A line made only of such codes is then decoded
// by lookups, with the codec's own result; any other line goes to the codec.
class Cp932Table
{
public:
    static const Cp932Table &instance()
    {
        static const Cp932Table table;
        return table;
    }

    // The line's text, or nothing when a byte or pair has no code here.
    // Decoded into a buffer first, so the row gets exactly its own size.
    std::optional<QString> decode(QByteArrayView line, std::vector<char16_t> &buffer) const
    {
        const auto *bytes = reinterpret_cast<const uchar *>(line.data());
        const qsizetype size = line.size();
        if (qsizetype(buffer.size()) < size)
            buffer.resize(size_t(size));
        char16_t *const start = buffer.data();
        char16_t *out = start;
        for (qsizetype i = 0; i < size; ++out) {
            char16_t c = m_single[bytes[i]];
            if (c == Lead) {
                if (i + 1 == size)
                    return std::nullopt; // a lead byte cut off by the line's end
                c = m_pair[(bytes[i] << 8) | bytes[i + 1]];
                i += 2;
            } else {
                ++i;
            }
            if (c == None)
                return std::nullopt;
            *out = c;
        }
        return QString(reinterpret_cast<const QChar *>(start), out - start);
    }

private:
    // Marks in the tables; the codec gives neither for a byte or pair it
    // decodes (they are non-characters).
    static constexpr char16_t None = 0xFFFF;
    static constexpr char16_t Lead = 0xFFFE;

    Cp932Table()
        : m_pair(1 << 16, None)
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            m_single[b] = isLeadByte(uchar(b)) ? Lead : decodeOne(QByteArrayView(&byte, 1));
        }
        for (int lead = 0; lead < 256; ++lead) {
            if (!isLeadByte(uchar(lead)))
                continue;
            for (int trail = 0; trail < 256; ++trail) {
                const char pair[2] = {char(lead), char(trail)};
                m_pair[(lead << 8) | trail] = decodeOne(QByteArrayView(pair, 2));
            }
        }
    }

    // The one character the codec makes of these bytes, or None.
    static char16_t decodeOne(QByteArrayView bytes)
    {
        const std::optional<QString> text = CodePage932::decode(bytes);
        if (!text || text->size() != 1)
            return None;
        const char16_t c = text->at(0).unicode();
        return c == None || c == Lead || QChar::isSurrogate(c) ? None : c;
    }

    char16_t m_single[256];
    std::vector<char16_t> m_pair; // indexed by lead * 256 + trail
};

// Calls take(line) for every line of bytes: CR, LF or CR LF ends a line, and
// a last line without an end still counts.
template <typename Take> void forEachLine(QByteArrayView bytes, Take take)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    // memchr is the fastest search there is; each kind of end is searched for
    // again only once it has been passed, so lines ended by CR alone cost no
    // more than lines ended by LF.
    const auto find = [&](char end, qsizetype from) {
        const void *at = std::memchr(data + from, end, size_t(size - from));
        return at ? static_cast<const char *>(at) - data : size;
    };
    qsizetype nextCr = find('\r', 0);
    qsizetype nextLf = find('\n', 0);
    qsizetype start = 0;
    while (start < size) {
        if (nextCr < start)
            nextCr = find('\r', start);
        if (nextLf < start)
            nextLf = find('\n', start);
        const qsizetype end = std::min(nextCr, nextLf);
        take(bytes.sliced(start, end - start));
        start = end + (end == nextCr && end + 1 == nextLf ? 2 : 1);
    }
}

} // namespace

bool codecAvailable()
{
    return CodePage932::available();
}

std::optional<Encoded> encodeLines(const QStringList &lines)
{
    if (!codecAvailable())
        return std::nullopt;
    Encoded result;
    // One pass over the whole list; rows are looked at one by one only when
    // something in it has no code.
    if (std::optional<QByteArray> bytes = CodePage932::encode(
            lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) {
        result.bytes = std::move(*bytes);
        return result;
    }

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

// Each line is decoded by the table straight into its own row; a line the
// table cannot decode goes to the codec, and takes the careful way only if
// it really holds invalid bytes.
void LineDecoder::decodeWholeLines(QByteArrayView bytes)
{
    const Cp932Table &table = Cp932Table::instance();
    std::vector<char16_t> buffer;
    forEachLine(bytes, [this, &table, &buffer](QByteArrayView line) {
        if (std::optional<QString> text = table.decode(line, buffer))
            m_lines.append(std::move(*text));
        else
            m_lines.append(decodeLine(line, &m_unreadable));
    });
}

QStringList decodeLines(QByteArrayView bytes)
{
    LineDecoder decoder;
    for (qsizetype at = 0; at < bytes.size(); at += FilePieceBytes)
        decoder.feed(bytes.sliced(at, std::min(qsizetype(FilePieceBytes), bytes.size() - at)));
    return decoder.finish();
}

} // namespace mirubena::DataFileCodec
