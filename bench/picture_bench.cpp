// Loading a 4000 x 3000 JPEG into the load view: the program's path beside
// the floor, Qt's reader decoding straight to the view's size. Each also
// reports the memory its decoding added at its peak (PeakKiB), measured in a
// forked child so the two cannot see each other's allocations.
#include "core/chooser/PictureLoading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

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

QImage floorDecode()
{
    QImageReader reader(photoPath());
    reader.setScaledSize(ViewSize);
    return reader.read();
}

QImage programDecode()
{
    return stretchToView(loadPicture(photoPath(), ViewSize).image, ViewSize);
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

// What one decode adds to the process's peak resident memory, in a child.
double peakAddedKiB(const std::function<QImage()> &decode)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long before = highWaterKiB();
        const QImage image = decode();
        long added = highWaterKiB() - before;
        [[maybe_unused]] const auto written = write(pipeEnds[1], &added, sizeof added);
        _exit(image.isNull() ? 1 : 0);
    }
    long added = -1;
    [[maybe_unused]] const auto got = read(pipeEnds[0], &added, sizeof added);
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return double(added);
}

void run(benchmark::State &state, const std::function<QImage()> &decode)
{
    photoPath();
    for (auto _ : state) {
        QImage image = decode();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["PeakKiB"] = peakAddedKiB(decode);
}

void BM_PictureScaledDecodeFloor(benchmark::State &state)
{
    run(state, floorDecode);
}
BENCHMARK(BM_PictureScaledDecodeFloor)->Unit(benchmark::kMillisecond);

void BM_PictureLoadIntoView(benchmark::State &state)
{
    run(state, programDecode);
}
BENCHMARK(BM_PictureLoadIntoView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // image format plugins are found through it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
