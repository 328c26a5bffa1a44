// Opening the real picture chooser on a folder of 20,000 files against
// opening it on an empty folder: listing, filtering, filling the lists and
// laying the window out until it is shown.

#include "BigFolder.h"
#include "ui/chooser/Form2.h"
#include "ui/system/DesktopEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace mirubena;

namespace {

QString emptyFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The chooser starts on the process's current directory, as it does for a pupil.
void openChooser(benchmark::State &state, const QString &folder)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    DesktopEnvironment environment;
    for (auto _ : state) {
        Form2 chooser(environment, [](const QImage &, const QString &) {});
        chooser.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(chooser.File1->count());
    }
    QDir::setCurrent(before);
}

void BM_ChooserOpen20k(benchmark::State &state)
{
    openChooser(state, BigFolder::path());
}
BENCHMARK(BM_ChooserOpen20k)->Unit(benchmark::kMillisecond);

void BM_ChooserOpenEmpty(benchmark::State &state)
{
    openChooser(state, emptyFolder());
}
BENCHMARK(BM_ChooserOpenEmpty)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
