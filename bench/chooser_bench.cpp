// The picture chooser's listing of a big folder against Qt's plain listing
// and the system's own directory reading.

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

namespace {

constexpr int FileCount = 20000;

// A folder of FileCount files of four kinds and a few subfolders, made once.
QString bigFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const char16_t *kinds[] = {u"DSC_%1.JPG", u"leaf%1.jpg", u"葉っぱ%1.bmp", u"memo%1.txt"};
        for (int i = 0; i < FileCount; ++i) {
            QFile file(dir.filePath(QString::fromUtf16(kinds[i % 4]).arg(i, 5, 10, QChar(u'0'))));
            file.open(QIODevice::WriteOnly);
        }
        for (int i = 0; i < 20; ++i)
            QDir(dir.path()).mkdir(QStringLiteral("フォルダー%1").arg(i));
        return true;
    }();
    Q_UNUSED(made);
    return dir.path();
}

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

void BM_ChooserListOnly20k(benchmark::State &state)
{
    const QString folder = bigFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalFileSystem().list(folder));
}
BENCHMARK(BM_ChooserListOnly20k)->Unit(benchmark::kMillisecond);

void BM_ChooserFilterOnly20k(benchmark::State &state)
{
    const QStringList files = LocalFileSystem().list(bigFolder())->files;
    const PatternFilter filter(QStringLiteral("*.jpg;*.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.filter(files));
}
BENCHMARK(BM_ChooserFilterOnly20k)->Unit(benchmark::kMillisecond);

void BM_QDirUnsorted20k(benchmark::State &state)
{
    const QDir dir(bigFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted));
}
BENCHMARK(BM_QDirUnsorted20k)->Unit(benchmark::kMillisecond);

void BM_Readdir20k(benchmark::State &state)
{
    const QByteArray folder = QFile::encodeName(bigFolder());
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR *dir = opendir(folder.constData());
        while (const dirent *entry = readdir(dir))
            names.emplace_back(entry->d_name);
        closedir(dir);
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_Readdir20k)->Unit(benchmark::kMillisecond);

const floors::FloorOf chooserList("BM_ChooserList20k", "BM_QDirUnsorted20k");
const floors::FloorOf chooserReaddir("BM_ChooserList20k", "BM_Readdir20k");
const floors::FloorOf qdirReaddir("BM_QDirUnsorted20k", "BM_Readdir20k");

} // namespace
