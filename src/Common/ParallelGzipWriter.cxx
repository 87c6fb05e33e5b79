#include "ParallelGzipWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <omp.h>
#include <zlib.h>

using namespace pelio;

namespace {

const size_t WINDOW_SIZE = 32768;

/* gzip header as zlib's own gzip writer makes it: no name, no time, Unix. */
const unsigned char GZIP_HEADER[10] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};

/// A raw deflate stream that ends itself.
class Deflater
{
public:
    explicit Deflater(const int level)
    {
        std::memset(&m_strm, 0, sizeof(m_strm));
        m_ok = deflateInit2(&m_strm, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater()
    {
        if (m_ok) {
            deflateEnd(&m_strm);
        }
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    z_stream* get() { return m_ok ? &m_strm : nullptr; }

private:
    z_stream m_strm;
    bool m_ok = false;
};

void appendTail(std::vector<unsigned char>& tail, const std::vector<unsigned char>& data)
{
    if (data.size() >= WINDOW_SIZE) {
        tail.assign(data.end() - WINDOW_SIZE, data.end());
        return;
    }
    tail.insert(tail.end(), data.begin(), data.end());
    if (tail.size() > WINDOW_SIZE) {
        tail.erase(tail.begin(), tail.end() - WINDOW_SIZE);
    }
}

void compressBlock(z_stream* strm, const std::vector<unsigned char>& input,
                   const std::vector<unsigned char>& dictionary, const bool last, std::vector<unsigned char>& output,
                   uint32_t& crc)
{
    if (strm == nullptr) {
        throw std::runtime_error("out of memory for compression");
    }
    if (deflateReset(strm) != Z_OK) {
        throw std::runtime_error("compression stream reset failed");
    }
    if (!dictionary.empty() &&
        deflateSetDictionary(strm, dictionary.data(), static_cast<uInt>(dictionary.size())) != Z_OK) {
        throw std::runtime_error("compression dictionary refused");
    }
    output.resize(deflateBound(strm, static_cast<uLong>(input.size())) + 64);
    strm->next_in = const_cast<Bytef*>(input.data());
    strm->avail_in = static_cast<uInt>(input.size());
    size_t produced = 0;
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    while (true) {
        strm->next_out = output.data() + produced;
        strm->avail_out = static_cast<uInt>(output.size() - produced);
        const int ret = deflate(strm, flush);
        produced = output.size() - strm->avail_out;
        if (ret == Z_STREAM_ERROR) {
            throw std::runtime_error("compression failed");
        }
        const bool complete = last ? (ret == Z_STREAM_END) : (strm->avail_in == 0 && strm->avail_out != 0);
        if (complete) {
            break;
        }
        output.resize(output.size() * 2);
    }
    output.resize(produced);
    crc = static_cast<uint32_t>(crc32(0, input.data(), static_cast<uInt>(input.size())));
}

} // namespace

ParallelGzipWriter::ParallelGzipWriter(std::FILE* file, const int level, const int numThreads)
    : m_file(file), m_level(level), m_numThreads(numThreads > 0 ? numThreads : omp_get_max_threads())
{
    m_current.reserve(BLOCK_SIZE);
    m_crc = static_cast<uint32_t>(crc32(0, nullptr, 0));
    writeBytes(GZIP_HEADER, sizeof(GZIP_HEADER));
}

ParallelGzipWriter::~ParallelGzipWriter()
{
    stopWorkers();
}

void ParallelGzipWriter::writeBytes(const void* data, const size_t count)
{
    if (count == 0) {
        return;
    }
    if (std::fwrite(data, 1, count, m_file) != count) {
        m_failed = true;
        throw std::runtime_error(std::string("write failed: ") + std::strerror(errno));
    }
}

void ParallelGzipWriter::write(const void* data, const int64_t count)
{
    if (m_failed || m_finished) {
        throw std::runtime_error("compressed stream is no longer writable");
    }
    const unsigned char* in = static_cast<const unsigned char*>(data);
    int64_t done = 0;
    while (done < count) {
        const int64_t room = BLOCK_SIZE - static_cast<int64_t>(m_current.size());
        const int64_t take = std::min(room, count - done);
        m_current.insert(m_current.end(), in + done, in + done + take);
        done += take;
        m_totalIn += take;
        if (static_cast<int64_t>(m_current.size()) == BLOCK_SIZE) {
            submit(false);
        }
    }
}

void ParallelGzipWriter::finish()
{
    if (m_finished) {
        return;
    }
    if (m_failed) {
        throw std::runtime_error("compressed stream failed earlier");
    }
    submit(true);
    while (!m_inFlight.empty()) {
        writeOldest();
    }
    stopWorkers();
    unsigned char trailer[8];
    const uint32_t isize = static_cast<uint32_t>(m_totalIn & 0xffffffffu);
    for (int i = 0; i < 4; ++i) {
        trailer[i] = static_cast<unsigned char>(m_crc >> (8 * i));
        trailer[4 + i] = static_cast<unsigned char>(isize >> (8 * i));
    }
    writeBytes(trailer, sizeof(trailer));
    if (std::fflush(m_file) != 0) {
        m_failed = true;
        throw std::runtime_error(std::string("write failed: ") + std::strerror(errno));
    }
    m_finished = true;
}

void ParallelGzipWriter::submit(const bool last)
{
    auto job = std::make_shared<Job>();
    job->input.swap(m_current);
    job->dictionary = m_previousTail;
    job->last = last;
    appendTail(m_previousTail, job->input);
    m_current.clear();
    m_current.reserve(BLOCK_SIZE);

    // Small files and single-thread runs need no workers.
    if (m_numThreads <= 1 || (last && m_workers.empty())) {
        try {
            Deflater deflater(m_level);
            compressBlock(deflater.get(), job->input, job->dictionary, job->last, job->output, job->crc);
        } catch (...) {
            m_failed = true;
            throw;
        }
        job->done = true;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_inFlight.push_back(job);
        lock.unlock();
        writeOldest();
        return;
    }
    startWorkers();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inFlight.push_back(job);
        m_pending.push_back(job);
    }
    m_workAvailable.notify_one();

    // Bounded memory: wait for the oldest block once enough are in flight.
    const size_t maxInFlight = static_cast<size_t>(m_numThreads) * 3;
    while (m_inFlight.size() >= maxInFlight) {
        writeOldest();
    }
    while (!m_inFlight.empty()) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_inFlight.front()->done) {
            break;
        }
        lock.unlock();
        writeOldest();
    }
}

void ParallelGzipWriter::writeOldest()
{
    std::shared_ptr<Job> job;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_jobDone.wait(lock, [this] { return m_inFlight.front()->done; });
        job = m_inFlight.front();
        m_inFlight.pop_front();
    }
    if (!job->error.empty()) {
        m_failed = true;
        throw std::runtime_error(job->error);
    }
    writeBytes(job->output.data(), job->output.size());
    m_crc = static_cast<uint32_t>(crc32_combine(m_crc, job->crc, static_cast<z_off_t>(job->input.size())));
}

void ParallelGzipWriter::startWorkers()
{
    if (!m_workers.empty()) {
        return;
    }
    try {
        for (int i = 0; i < m_numThreads; ++i) {
            m_workers.emplace_back([this] { workerLoop(); });
        }
    } catch (const std::system_error&) {
        if (m_workers.empty()) {
            m_numThreads = 1; // no threads to be had: compress on the caller's thread
        }
    }
}

void ParallelGzipWriter::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_pending.clear();
    }
    m_workAvailable.notify_all();
    for (std::thread& t : m_workers) {
        t.join();
    }
    m_workers.clear();
    m_stopping = false;
}

void ParallelGzipWriter::workerLoop()
{
    Deflater deflater(m_level);
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_workAvailable.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
            if (m_pending.empty()) {
                return;
            }
            job = m_pending.front();
            m_pending.pop_front();
        }
        try {
            compressBlock(deflater.get(), job->input, job->dictionary, job->last, job->output, job->crc);
        } catch (const std::exception& e) {
            job->error = e.what();
        } catch (...) {
            job->error = "unknown error while compressing";
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            job->done = true;
        }
        m_jobDone.notify_all();
    }
}
