#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelio {

/// Writes one ordinary gzip stream, deflating fixed-size blocks on several threads.
///
/// Each block is primed with the 32 KiB before it and ends on a byte boundary
/// (sync flush), so the blocks join into a single deflate stream that any gzip
/// reader accepts. Only a few blocks per thread are held at once. Errors, from
/// the workers or the disk, are thrown as std::runtime_error from write or
/// finish; nothing is reported as written that did not reach the file.
class ParallelGzipWriter
{
public:
    /// Uncompressed bytes per block.
    static constexpr int64_t BLOCK_SIZE = 256 * 1024;

    /// Threads follow OMP_NUM_THREADS (OpenMP's maximum thread count) when numThreads <= 0.
    ParallelGzipWriter(std::FILE* file, int level, int numThreads = 0);
    ~ParallelGzipWriter();

    ParallelGzipWriter(const ParallelGzipWriter&) = delete;
    ParallelGzipWriter& operator=(const ParallelGzipWriter&) = delete;

    void write(const void* data, int64_t count);

    /// Compresses what is left and writes the trailer; the file stays open.
    void finish();

    /// Uncompressed bytes taken so far.
    int64_t bytesIn() const { return m_totalIn; }

private:
    struct Job
    {
        std::vector<unsigned char> input;
        std::vector<unsigned char> dictionary;
        std::vector<unsigned char> output;
        bool last = false;
        bool done = false;
        uint32_t crc = 0;
        std::string error;
    };

    void submit(bool last);
    void compress(Job& job);
    void writeOldest();
    void workerLoop();
    void startWorkers();
    void stopWorkers();
    void writeBytes(const void* data, size_t count);

    std::FILE* m_file;
    int m_level;
    int m_numThreads;
    int64_t m_totalIn = 0;
    uint32_t m_crc = 0;
    bool m_finished = false;
    bool m_failed = false;

    std::vector<unsigned char> m_current;
    std::vector<unsigned char> m_previousTail;

    /// Jobs in stream order; workers take the ones not yet started from m_pending.
    std::deque<std::shared_ptr<Job>> m_inFlight;
    std::deque<std::shared_ptr<Job>> m_pending;
    std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_jobDone;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace pelio
