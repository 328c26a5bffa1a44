#include "core/results/CodePage932.h"

#include <windows.h>

#include <climits>

// Through the system's own tables: the Qt here is built without ICU, so it
// knows no code page by name.
namespace mirubena::CodePage932 {

namespace {
constexpr UINT Page = 932;
}

bool available()
{
    static const bool valid = IsValidCodePage(Page) != 0;
    return valid;
}

std::optional<QByteArray> encode(QStringView text)
{
    if (text.isEmpty())
        return available() ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    if (text.size() > INT_MAX / 2)
        return std::nullopt;
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    // No best fit: a character without its own code must fail, not turn
    // into a look-alike; the default character shows when one had no code.
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(Page, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    const int written =
        WideCharToMultiByte(Page, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, nullptr, &usedDefault);
    if (written != size || usedDefault)
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return available() ? std::optional<QString>(QString()) : std::nullopt;
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int length = int(bytes.size());
    // Invalid bytes fail the call instead of becoming the default character.
    const int size = MultiByteToWideChar(Page, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    QString text(size, Qt::Uninitialized);
    const int written = MultiByteToWideChar(Page, MB_ERR_INVALID_CHARS, bytes.data(), length,
                                            reinterpret_cast<wchar_t *>(text.data()), size);
    if (written != size)
        return std::nullopt;
    return text;
}

} // namespace mirubena::CodePage932
