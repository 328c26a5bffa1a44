// Loading a 4000 x 3000 JPEG into the load view: the program's path beside
// the floor, Qt's reader decoding straight to the view's size. Each also
// reports the memory its decoding added at its peak (PeakKiB, Linux only:
// read from /proc), measured in a child process of its own.
#include "core/chooser/PictureLoading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

#include <cstdio>

using namespace mirubena;

namespace {

const QSize ViewSize(455, 399);

// A photo-like picture: gradients and shapes, so the encoder has real work.
const QString &photoPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("photo.jpg"));
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor(30, 120, 40));
        gradient.setColorAt(1, QColor(200, 220, 90));
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 200; ++i)
            painter.fillRect((i * 397) % 3800, (i * 211) % 2800, 150, 120,
                             QColor::fromHsv(i * 7 % 360, 180, 200));
        painter.end();
        image.save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

QString g_photo; // given on the command line to a child measuring its peak

QImage floorDecode()
{
    QImageReader reader(g_photo.isEmpty() ? photoPath() : g_photo);
    reader.setScaledSize(ViewSize);
    return reader.read();
}

QImage programDecode()
{
    const Outcome<QImage> loaded = loadPicture(g_photo.isEmpty() ? photoPath() : g_photo, ViewSize);
    return loaded ? stretchToView(loaded.value(), ViewSize) : QImage();
}

long highWaterKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// What one decode adds to a fresh process's peak resident memory: this
// program run again for that decode alone, so the two cannot see each
// other's allocations and no thread is forked mid-flight.
double peakAddedKiB(const char *which)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak-of"), QString::fromLatin1(which), photoPath()});
    child.waitForFinished(60000);
    bool ok = false;
    const double added = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok && child.exitCode() == 0 ? added : -1.0;
}

void run(benchmark::State &state, const std::function<QImage()> &decode, const char *which)
{
    photoPath();
    for (auto _ : state) {
        QImage image = decode();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["PeakKiB"] = peakAddedKiB(which);
}

void BM_PictureScaledDecodeFloor(benchmark::State &state)
{
    run(state, floorDecode, "floor");
}
BENCHMARK(BM_PictureScaledDecodeFloor)->Unit(benchmark::kMillisecond);

void BM_PictureLoadIntoView(benchmark::State &state)
{
    run(state, programDecode, "program");
}
BENCHMARK(BM_PictureLoadIntoView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // image format plugins are found through it
    if (argc == 4 && qstrcmp(argv[1], "--peak-of") == 0) {
        g_photo = QString::fromLocal8Bit(argv[3]);
        const bool floor = qstrcmp(argv[2], "floor") == 0;
        const long before = highWaterKiB();
        const QImage image = floor ? floorDecode() : programDecode();
        std::printf("%ld\n", highWaterKiB() - before);
        return image.isNull() ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
