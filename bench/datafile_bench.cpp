// Saving and loading the data file: times against decoding the bytes alone,
// and the heap a load needs at its peak against the list it leaves.
#include "core/results/DataFile.h"
#include "core/results/DataFileCodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "floors.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>

using namespace mirubena;

// Every heap block of the process is counted (Qt's strings come from malloc,
// not operator new), so the peak of a load can be read exactly. glibc's own
// entry points do the work. Counting is on only while a peak is measured,
// so the timings pay nothing for it.
extern "C" {
void *__libc_malloc(size_t);
void __libc_free(void *);
void *__libc_realloc(void *, size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_memalign(size_t, size_t);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

bool counts()
{
    return counting.load(std::memory_order_relaxed);
}

void count(long long change)
{
    const long long now = liveBytes += change;
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

void *counted(void *block)
{
    if (block && counts())
        count((long long)malloc_usable_size(block));
    return block;
}

} // namespace

extern "C" {
void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}
void free(void *block)
{
    if (block && counts())
        count(-(long long)malloc_usable_size(block));
    __libc_free(block);
}
void *calloc(size_t n, size_t size)
{
    return counted(__libc_calloc(n, size));
}
void *realloc(void *block, size_t size)
{
    if (!counts())
        return __libc_realloc(block, size);
    const long long before = block ? (long long)malloc_usable_size(block) : 0;
    void *moved = __libc_realloc(block, size);
    if (moved)
        count((long long)malloc_usable_size(moved) - before);
    else if (size == 0)
        count(-before);
    return moved;
}
void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void **block, size_t alignment, size_t size)
{
    *block = counted(__libc_memalign(alignment, size));
    return *block ? 0 : ENOMEM;
}
}

namespace {

QStringList recordLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("☆leaf%1.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(i));
    return lines;
}

void BM_Save100kEncode(benchmark::State &state)
{
    const QStringList lines = recordLines(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(DataFileCodec::encodeLines(lines));
}
BENCHMARK(BM_Save100kEncode)->Unit(benchmark::kMillisecond);

void BM_Load100k(benchmark::State &state)
{
    const QByteArray bytes = DataFileCodec::encodeLines(recordLines(100000))->bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(DataFileCodec::decodeLines(bytes));
}
BENCHMARK(BM_Load100k)->Unit(benchmark::kMillisecond);

// The floor of BM_Load100k: the same bytes decoded at once, not split.
void BM_DecodeOnly100k(benchmark::State &state)
{
    const QByteArray bytes = DataFileCodec::encodeLines(recordLines(100000))->bytes;
    for (auto _ : state) {
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        const QString text = decoder(bytes);
        benchmark::DoNotOptimize(text.constData());
    }
}
BENCHMARK(BM_DecodeOnly100k)->Unit(benchmark::kMillisecond);

const floors::FloorOf load100k("BM_Load100k", "BM_DecodeOnly100k");

// A file that is not Shift_JIS at all: every line takes the careful path.
void BM_LoadNoise1MB(benchmark::State &state)
{
    QByteArray bytes(1 << 20, '\0');
    quint32 x = 12345;
    for (char &b : bytes) {
        x = x * 1103515245u + 12345u;
        b = char(x >> 24);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DataFileCodec::decodeLines(bytes));
}
BENCHMARK(BM_LoadNoise1MB)->Unit(benchmark::kMillisecond);

// Loading 100,000 lines from a real file. Counters: the heap at the load's
// peak and the heap the loaded list keeps (both above what was live before),
// and peak_per_kept, their ratio: the figure to hold near 1.
void BM_Load100kFromFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zelk.dat"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the data file");
            return;
        }
        file.write(DataFileCodec::encodeLines(recordLines(100000))->bytes);
    }
    long long peak = 0, kept = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes = before;
        counting = true;
        Outcome<DataFile::Loaded> outcome = DataFile::load(path);
        counting = false;
        kept = liveBytes.load() - before;
        peak = peakBytes.load() - before;
        benchmark::DoNotOptimize(outcome->lines.size());
    }
    state.counters["peak_MB"] = double(peak) / (1 << 20);
    state.counters["kept_MB"] = double(kept) / (1 << 20);
    state.counters["peak_per_kept"] = kept > 0 ? double(peak) / double(kept) : 0.0;
}
BENCHMARK(BM_Load100kFromFile)->Unit(benchmark::kMillisecond);

} // namespace
