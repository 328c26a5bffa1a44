// The picture chooser's listing of a big folder against Qt's plain listing
// and the system's own directory reading.

#include "BigFolder.h"
#include "core/chooser/PatternFilter.h"
#include "floors.h"
#include "ui/system/LocalFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dirent.h> // the floor under Qt's listing; this benchmark runs on POSIX only

#include <string>
#include <vector>

using namespace mirubena;

namespace {

QString bigFolder()
{
    return BigFolder::path();
}

// Times the chooser's full path: list the folder, then keep the names matching either pattern. The
// LocalFileSystem is built inside the loop, so its construction counts in every round.
void BM_ChooserList20k(benchmark::State &state)
{
    const QString folder = bigFolder();
    const PatternFilter filter(QStringLiteral("*.jpg;*.bmp"));
    for (auto _ : state) {
        const auto listing = LocalFileSystem().list(folder);
        benchmark::DoNotOptimize(filter.filter(listing->files));
    }
}
BENCHMARK(BM_ChooserList20k)->Unit(benchmark::kMillisecond);

// The listing half of BM_ChooserList20k alone, without the filter.
void BM_ChooserListOnly20k(benchmark::State &state)
{
    const QString folder = bigFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalFileSystem().list(folder));
}
BENCHMARK(BM_ChooserListOnly20k)->Unit(benchmark::kMillisecond);

// The filtering half alone: the list is fetched once before timing, so each round only matches
// patterns.
void BM_ChooserFilterOnly20k(benchmark::State &state)
{
    const QStringList files = LocalFileSystem().list(bigFolder())->files;
    const PatternFilter filter(QStringLiteral("*.jpg;*.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.filter(files));
}
BENCHMARK(BM_ChooserFilterOnly20k)->Unit(benchmark::kMillisecond);

// The Qt floor. Unsorted and NoDotAndDotDot keep Qt from sorting or returning the two dot entries,
// which is closest to what a bare listing does.
void BM_QDirUnsorted20k(benchmark::State &state)
{
    const QDir dir(bigFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted));
}
BENCHMARK(BM_QDirUnsorted20k)->Unit(benchmark::kMillisecond);

void BM_Readdir20k(benchmark::State &state)
{
    // encodeName gives the path as bytes in the local file-name encoding that opendir expects.
    const QByteArray folder = QFile::encodeName(bigFolder());
    for (auto _ : state) {
        // Built anew each round, so the string allocations count like a real listing's.
        std::vector<std::string> names;
        DIR *dir = opendir(folder.constData());
        while (const dirent *entry = readdir(dir))
            names.emplace_back(entry->d_name);
        closedir(dir);
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_Readdir20k)->Unit(benchmark::kMillisecond);

// Three ratios, where the third, Qt over readdir, shows how much of the chooser's gap to the
// system is Qt's own.
const floors::FloorOf chooserList("BM_ChooserList20k", "BM_QDirUnsorted20k");
const floors::FloorOf chooserReaddir("BM_ChooserList20k", "BM_Readdir20k");
const floors::FloorOf qdirReaddir("BM_QDirUnsorted20k", "BM_Readdir20k");

} // namespace
