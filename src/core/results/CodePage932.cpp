#include "core/results/CodePage932.h"

#include <array>

// The program's own table, made from Windows' conversion: ICU's
// "windows-31j" differs from it (0x80 and the control bytes DEL, SUB and FS),
// and the data file must read and write alike on every system.
namespace mirubena::CodePage932 {

namespace {

struct Run
{
    char16_t from;
    char16_t to;
    int count;
};

constexpr Run ReadRuns[] = {
#define D(from, to, count) {0x##from, 0x##to, count},
#define E(unit, bytes, count)
#include "core/results/CodePage932Table.inc"
#undef D
#undef E
};

constexpr Run WriteRuns[] = {
#define D(from, to, count)
#define E(unit, bytes, count) {0x##unit, 0x##bytes, count},
#include "core/results/CodePage932Table.inc"
#undef D
#undef E
};

constexpr char16_t None = 0xFFFF; // neither a code unit read nor a byte pair written

// Every byte and pair read, every code unit written: the runs laid out.
struct Tables
{
    std::array<char16_t, 0x100> singles;
    std::array<char16_t, 0x10000> pairs;  // lead * 256 + trail
    std::array<char16_t, 0x10000> writes; // a single byte below 0x100, else lead * 256 + trail

    Tables()
    {
        singles.fill(None);
        pairs.fill(None);
        writes.fill(None);
        for (const Run &run : ReadRuns) {
            for (int i = 0; i < run.count; ++i) {
                const int bytes = run.from + i;
                const char16_t unit = char16_t(run.to + i);
                (bytes < 0x100 ? singles[bytes] : pairs[bytes]) = unit;
                // A code unit read from more than one sequence is written
                // as the lowest, unless the exceptions below say otherwise.
                if (writes[unit] == None)
                    writes[unit] = char16_t(bytes);
            }
        }
        for (const Run &run : WriteRuns) {
            for (int i = 0; i < run.count; ++i)
                writes[run.from + i] = char16_t(run.to + i);
        }
    }
};

const Tables &tables()
{
    static const Tables built;
    return built;
}

} // namespace

bool available()
{
    return true;
}

std::optional<QByteArray> encode(QStringView text)
{
    const Tables &t = tables();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        // Surrogates have no code, alone or as a pair: they are not in the table.
        const char16_t code = t.writes[c.unicode()];
        if (code == None)
            return std::nullopt;
        if (code >= 0x100)
            bytes += char(code >> 8);
        bytes += char(code & 0xFF);
    }
    return bytes;
}

std::optional<QString> decode(QByteArrayView bytes)
{
    const Tables &t = tables();
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char16_t unit = t.singles[byte];
        // A byte that does not stand alone leads a pair; cut off at the end
        // it has no text.
        if (unit == None) {
            if (i + 1 == bytes.size())
                return std::nullopt;
            unit = t.pairs[byte << 8 | static_cast<unsigned char>(bytes[++i])];
            if (unit == None)
                return std::nullopt;
        }
        text += QChar(unit);
    }
    return text;
}

} // namespace mirubena::CodePage932
