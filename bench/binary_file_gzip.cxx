// Reading and writing a large gzip file through PelioBinaryFile, next to the
// gzip program on the same data. Size in MiB from PELIO_BENCH_GZIP_MIB
// (default 1024).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "PelioBinaryFile.h"

using namespace pelio;

namespace {

const int64_t BLOCK = 64 * 1024 * 1024;

struct Fixture
{
    QTemporaryDir dir;
    int64_t totalBytes = 0;
    std::vector<char> block;
    QString plainName;
    QString oursName;
    QString theirsName;

    Fixture()
    {
        const char* env = std::getenv("PELIO_BENCH_GZIP_MIB");
        const int64_t mib = (env != nullptr) ? std::atoll(env) : 1024;
        totalBytes = ((mib * 1024 * 1024 + BLOCK - 1) / BLOCK) * BLOCK;

        // 16-bit samples of a smooth signal plus noise, about as compressible as an MR image
        block.resize(BLOCK);
        int16_t* samples = reinterpret_cast<int16_t*>(block.data());
        uint32_t x = 2463534242u;
        for (int64_t i = 0; i < BLOCK / 2; i++) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            samples[i] = static_cast<int16_t>(1000.0 + 300.0 * std::sin(i / 5000.0) + (x & 31));
        }
        plainName = dir.filePath("data.bin");
        oursName = dir.filePath("ours.bin.gz");
        theirsName = dir.filePath("theirs.bin.gz");
        PelioBinaryFile plain(plainName, PelioBinaryFile::WRITE_TRUNCATE);
        for (int64_t done = 0; done < totalBytes; done += BLOCK) {
            plain.write(block.data(), BLOCK);
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void shell(benchmark::State& state, const QString& command)
{
    if (std::system(command.toLocal8Bit().constData()) != 0) {
        state.SkipWithError("command failed");
    }
}

void BM_WriteGzipPelioBinaryFile(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        PelioBinaryFile out(f.oursName, PelioBinaryFile::WRITE_TRUNCATE);
        for (int64_t done = 0; done < f.totalBytes; done += BLOCK) {
            out.write(f.block.data(), BLOCK);
        }
        out.close();
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void BM_WriteGzipCommand(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        shell(state, "gzip -c '" + f.plainName + "' > '" + f.theirsName + "'");
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void BM_ReadGzipPelioBinaryFile(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<char> buffer(BLOCK);
    for (auto _ : state) {
        PelioBinaryFile in(f.theirsName, PelioBinaryFile::READ);
        int64_t total = 0;
        int64_t numRead = 0;
        do {
            in.read(buffer.data(), BLOCK, &numRead);
            total += numRead;
        } while (numRead > 0);
        if (total != f.totalBytes) {
            state.SkipWithError("wrong size read");
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void BM_ReadGzipCommand(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        shell(state, "gzip -dc '" + f.theirsName + "' > /dev/null");
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

} // namespace

// Order matters: the read benchmarks read the file that "gzip -c" wrote.
BENCHMARK(BM_WriteGzipPelioBinaryFile)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_WriteGzipCommand)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ReadGzipPelioBinaryFile)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ReadGzipCommand)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
