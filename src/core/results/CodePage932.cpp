#include "core/results/CodePage932.h"

#include <QStringDecoder>
#include <QStringEncoder>

// Through ICU, which names the code page "windows-31j".
namespace mirubena::CodePage932 {

namespace {
constexpr const char *CodecName = "windows-31j";
}

bool available()
{
    static const bool valid = QStringEncoder(CodecName, QStringConverter::Flag::Stateless).isValid() &&
                              QStringDecoder(CodecName, QStringConverter::Flag::Stateless).isValid();
    return valid;
}

std::optional<QByteArray> encode(QStringView text)
{
    // Stateless: a surrogate cut off at the end fails instead of waiting
    // for its other half.
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder(text);
    if (encoder.hasError() || (bytes.isEmpty() && !text.isEmpty()))
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder(bytes);
    if (decoder.hasError() || (text.isEmpty() && !bytes.isEmpty()))
        return std::nullopt;
    return text;
}

} // namespace mirubena::CodePage932
