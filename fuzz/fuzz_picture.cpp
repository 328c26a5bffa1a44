// Loading a chosen file into the load view: any bytes either load and
// stretch, or give an error, within the reader's allocation limit.
#include "core/chooser/PictureLoading.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace mirubena;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv); // image format plugins are found through it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Outcome<QImage> loaded = loadPicture(&buffer, QStringLiteral("fuzz.jpg"), QSize(455, 399));
    // A refusal has its words; a picture is whole and the view's size.
    if (!loaded) {
        if (loaded.message().isEmpty())
            std::abort();
        return 0;
    }
    if (loaded->size() != QSize(455, 399) ||
        stretchToView(loaded.value(), QSize(455, 399)).size() != QSize(455, 399))
        std::abort();
    return 0;
}
