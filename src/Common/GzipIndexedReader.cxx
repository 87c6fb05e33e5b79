// fseeko and off_t at 64 bits
#ifndef _FILE_OFFSET_BITS
#define _FILE_OFFSET_BITS 64
#endif

#include "GzipIndexedReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <unistd.h>
#include <zlib.h>

using namespace pelio;

namespace {

const size_t WINDOW_SIZE = 32768;
const size_t INPUT_SIZE = 262144;
const size_t OUTPUT_SIZE = 262144;
const int64_t FIRST_SPACING = 1048576;
const int64_t MAX_SPACING = 67108864;
/* Spacing doubles after every this many points: huge files keep a bounded index. */
const size_t POINTS_PER_SPACING = 1024;

std::atomic<int64_t> g_cacheUsed{0};

int64_t computeCacheBudget()
{
    const char* setting = std::getenv("PELIO_GZIP_CACHE_MB");
    if (setting != nullptr && *setting != '\0') {
        char* end = nullptr;
        const long long mb = std::strtoll(setting, &end, 10);
        if (end != setting && *end == '\0' && mb >= 0) {
            return static_cast<int64_t>(mb) * 1048576;
        }
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 1073741824;
    }
    return static_cast<int64_t>(pages) * pageSize / 4;
}

std::atomic<int64_t>& budgetSetting()
{
    static std::atomic<int64_t> budget{computeCacheBudget()};
    return budget;
}

bool reserveCache(const int64_t bytes)
{
    const int64_t budget = GzipIndexedReader::cacheBudget();
    int64_t used = g_cacheUsed.load();
    while (true) {
        if (used + bytes > budget) {
            return false;
        }
        if (g_cacheUsed.compare_exchange_weak(used, used + bytes)) {
            return true;
        }
    }
}

class DataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace

int64_t GzipIndexedReader::cacheBudget()
{
    return budgetSetting().load();
}

void GzipIndexedReader::setCacheBudget(const int64_t bytes)
{
    budgetSetting() = std::max<int64_t>(0, bytes);
}

GzipIndexedReader::GzipIndexedReader(std::FILE* file) : m_file(file)
{
    unsigned char magic[2] = {0, 0};
    const size_t got = std::fread(magic, 1, 2, m_file);
    m_plain = !(got == 2 && magic[0] == 0x1f && magic[1] == 0x8b);
    if (m_plain) {
        return;
    }
    m_strm = new z_stream;
    std::memset(m_strm, 0, sizeof(z_stream));
    if (inflateInit2(m_strm, -15) != Z_OK) {
        delete m_strm;
        m_strm = nullptr;
        throw std::runtime_error("out of memory for decompression");
    }
    m_in.resize(INPUT_SIZE);
    m_history.resize(WINDOW_SIZE + OUTPUT_SIZE);
    AccessPoint start;
    m_points.push_back(start);
    restart(0);
}

GzipIndexedReader::~GzipIndexedReader()
{
    releaseCache();
    if (m_strm != nullptr) {
        inflateEnd(m_strm);
        delete m_strm;
    }
}

void GzipIndexedReader::releaseCache()
{
    g_cacheUsed -= m_cachedBytes;
    m_cachedBytes = 0;
}

int64_t GzipIndexedReader::spacing() const
{
    const size_t doublings = std::min<size_t>(m_points.size() / POINTS_PER_SPACING, 6);
    return std::min(FIRST_SPACING << doublings, MAX_SPACING);
}

int64_t GzipIndexedReader::readPlain(const int64_t position, unsigned char* out, const int64_t count, bool* failedOut)
{
    if (fseeko(m_file, static_cast<off_t>(position), SEEK_SET) != 0) {
        m_error = std::strerror(errno);
        *failedOut = true;
        return 0;
    }
    int64_t total = 0;
    while (total < count) {
        const size_t got = std::fread(out + total, 1, static_cast<size_t>(count - total), m_file);
        total += static_cast<int64_t>(got);
        if (got == 0) {
            if (std::ferror(m_file)) {
                m_error = std::strerror(errno);
                *failedOut = true;
            }
            break;
        }
    }
    return total;
}

void GzipIndexedReader::seekInput(const int64_t offset)
{
    if (fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0) {
        throw std::runtime_error(std::string("seek failed: ") + std::strerror(errno));
    }
    m_inFileOffset = offset;
    m_strm->next_in = m_in.data();
    m_strm->avail_in = 0;
}

bool GzipIndexedReader::refillInput()
{
    const size_t got = std::fread(m_in.data(), 1, m_in.size(), m_file);
    if (got == 0 && std::ferror(m_file)) {
        throw std::runtime_error(std::string("read failed: ") + std::strerror(errno));
    }
    m_inFileOffset += static_cast<int64_t>(got);
    m_strm->next_in = m_in.data();
    m_strm->avail_in = static_cast<uInt>(got);
    return got > 0;
}

int GzipIndexedReader::nextByte()
{
    if (m_strm->avail_in == 0 && !refillInput()) {
        return -1;
    }
    --m_strm->avail_in;
    return *(m_strm->next_in++);
}

void GzipIndexedReader::restart(const size_t pointIndex)
{
    const AccessPoint& point = m_points[pointIndex];
    m_streamValid = false;
    if (point.bits < 0) {
        seekInput(point.in);
        m_state = StreamState::MEMBER_HEADER;
        m_historyLength = 0;
    } else {
        if (inflateReset(m_strm) != Z_OK) {
            throw std::runtime_error("decompression stream reset failed");
        }
        seekInput(point.bits > 0 ? point.in - 1 : point.in);
        if (point.bits > 0) {
            const int c = nextByte();
            if (c < 0) {
                throw DataError("compressed data ends early");
            }
            inflatePrime(m_strm, point.bits, c >> (8 - point.bits));
        }
        if (!point.window.empty() &&
            inflateSetDictionary(m_strm, point.window.data(), static_cast<uInt>(point.window.size())) != Z_OK) {
            throw std::runtime_error("decompression dictionary refused");
        }
        std::memcpy(m_history.data(), point.window.data(), point.window.size());
        m_historyLength = point.window.size();
        m_state = StreamState::DEFLATE;
    }
    m_crc = point.crc;
    m_memberOut = point.memberOut;
    m_streamOut = point.out;
    m_chunkIndex = pointIndex;
    m_collected.clear();
    m_collecting = m_caching && !point.cached;
    m_streamValid = true;
}

void GzipIndexedReader::readMemberHeader()
{
    const int id1 = nextByte();
    if (id1 < 0) {
        m_state = StreamState::END;
        return;
    }
    const int id2 = nextByte();
    if (id1 != 0x1f || id2 != 0x8b) {
        // whatever follows the last member is not data
        m_state = StreamState::END;
        return;
    }
    int header[8];
    for (int& h : header) {
        h = nextByte();
        if (h < 0) {
            throw DataError("compressed data ends early");
        }
    }
    const int method = header[0];
    const int flags = header[1];
    if (method != 8 || (flags & 0xe0) != 0) {
        throw DataError("unknown compression method or header flags");
    }
    auto need = [this]() {
        const int c = nextByte();
        if (c < 0) {
            throw DataError("compressed data ends early");
        }
        return c;
    };
    if (flags & 4) {
        int length = need();
        length |= need() << 8;
        for (int i = 0; i < length; ++i) {
            need();
        }
    }
    for (const int bit : {8, 16}) {
        if (flags & bit) {
            while (need() != 0) {
            }
        }
    }
    if (flags & 2) {
        need();
        need();
    }
    if (inflateReset(m_strm) != Z_OK) {
        throw std::runtime_error("decompression stream reset failed");
    }
    m_crc = static_cast<uint32_t>(crc32(0, nullptr, 0));
    m_memberOut = m_streamOut;
    m_historyLength = 0;
    m_state = StreamState::DEFLATE;
}

void GzipIndexedReader::finishMember()
{
    uint32_t trailer[2] = {0, 0};
    for (int i = 0; i < 8; ++i) {
        const int c = nextByte();
        if (c < 0) {
            throw DataError("compressed data ends early");
        }
        trailer[i / 4] |= static_cast<uint32_t>(c) << (8 * (i % 4));
    }
    const uint32_t length = static_cast<uint32_t>((m_streamOut - m_memberOut) & 0xffffffffu);
    if (trailer[0] != m_crc || trailer[1] != length) {
        throw DataError("compressed data check failed");
    }
    m_state = StreamState::MEMBER_HEADER;
}

void GzipIndexedReader::endChunk()
{
    AccessPoint& point = m_points[m_chunkIndex];
    if (m_collecting && !point.cached) {
        // called with the stream exactly at the end of the span
        if (static_cast<int64_t>(m_collected.size()) == m_streamOut - point.out) {
            // kept as it is: trimming it would copy it again
            const int64_t bytes = static_cast<int64_t>(m_collected.capacity());
            if (reserveCache(bytes)) {
                point.chunk.swap(m_collected);
                point.cached = true;
                m_cachedBytes += bytes;
                m_collected = std::vector<unsigned char>();
                m_collected.reserve(static_cast<size_t>(spacing()) + OUTPUT_SIZE);
            }
        }
    }
    m_collected.clear();
    m_collecting = false;
}

void GzipIndexedReader::addPointHere()
{
    AccessPoint point;
    point.out = m_streamOut;
    point.in = m_inFileOffset - m_strm->avail_in;
    point.bits = m_strm->data_type & 7;
    point.crc = m_crc;
    point.memberOut = m_memberOut;
    const size_t windowLength = std::min(WINDOW_SIZE, m_historyLength);
    point.window.assign(m_history.begin() + static_cast<std::ptrdiff_t>(m_historyLength - windowLength),
                        m_history.begin() + static_cast<std::ptrdiff_t>(m_historyLength));
    endChunk();
    m_points.push_back(std::move(point));
    m_chunkIndex = m_points.size() - 1;
    m_collecting = m_caching;
}

int64_t GzipIndexedReader::produce(const unsigned char*& data)
{
    while (true) {
        if (m_state == StreamState::END) {
            if (m_totalOut < 0) {
                m_totalOut = m_streamOut;
            }
            if (m_collecting) {
                endChunk();
            }
            return 0;
        }
        if (m_state == StreamState::MEMBER_HEADER) {
            readMemberHeader();
            continue;
        }
        if (m_historyLength == m_history.size()) {
            std::memmove(m_history.data(), m_history.data() + m_historyLength - WINDOW_SIZE, WINDOW_SIZE);
            m_historyLength = WINDOW_SIZE;
        }
        if (m_strm->avail_in == 0 && !refillInput()) {
            throw DataError("compressed data ends early");
        }
        unsigned char* start = m_history.data() + m_historyLength;
        m_strm->next_out = start;
        m_strm->avail_out = static_cast<uInt>(m_history.size() - m_historyLength);
        int ret = inflate(m_strm, Z_BLOCK);
        if (ret == Z_OK && (m_strm->data_type & 192) == 192) {
            // After the last block: check the trailer now, so that a read ending with the data still sees damage.
            ret = inflate(m_strm, Z_BLOCK);
        }
        if (ret != Z_OK && ret != Z_STREAM_END) {
            throw DataError(m_strm->msg != nullptr ? m_strm->msg : "invalid compressed data");
        }
        const size_t produced = m_history.size() - m_historyLength - m_strm->avail_out;
        m_historyLength += produced;
        m_crc = static_cast<uint32_t>(crc32(m_crc, start, static_cast<uInt>(produced)));
        if (m_collecting) {
            m_collected.insert(m_collected.end(), start, start + produced);
        }
        m_streamOut += static_cast<int64_t>(produced);

        if (ret == Z_STREAM_END) {
            finishMember();
        } else if ((m_strm->data_type & 128) != 0 && (m_strm->data_type & 64) == 0) {
            if (m_chunkIndex + 1 < m_points.size()) {
                if (m_streamOut >= m_points[m_chunkIndex + 1].out) {
                    endChunk();
                    ++m_chunkIndex;
                    m_collecting = m_caching && !m_points[m_chunkIndex].cached;
                }
            } else if (m_streamOut - m_points.back().out >= spacing()) {
                addPointHere();
            }
        }
        if (produced > 0) {
            data = start;
            return static_cast<int64_t>(produced);
        }
    }
}

void GzipIndexedReader::enableCaching()
{
    if (m_caching || cacheBudget() <= 0) {
        return;
    }
    m_caching = true;
    if (m_streamValid && m_streamOut == m_points[m_chunkIndex].out) {
        m_collected.clear();
        m_collecting = !m_points[m_chunkIndex].cached;
    }
}

int64_t GzipIndexedReader::read(const int64_t position, void* dataOut, const int64_t count, bool* failedOut)
{
    *failedOut = false;
    unsigned char* out = static_cast<unsigned char*>(dataOut);
    if (m_plain) {
        return readPlain(position, out, count, failedOut);
    }
    int64_t delivered = 0;
    try {
        while (delivered < count) {
            const int64_t pos = position + delivered;
            if (m_totalOut >= 0 && pos >= m_totalOut) {
                break;
            }
            const auto after = std::upper_bound(m_points.begin(), m_points.end(), pos,
                                                [](const int64_t p, const AccessPoint& a) { return p < a.out; });
            const size_t k = static_cast<size_t>(after - m_points.begin()) - 1;
            const AccessPoint& point = m_points[k];
            if (point.cached && pos < point.out + static_cast<int64_t>(point.chunk.size())) {
                const int64_t offset = pos - point.out;
                const int64_t take = std::min(count - delivered, static_cast<int64_t>(point.chunk.size()) - offset);
                std::memcpy(out + delivered, point.chunk.data() + offset, static_cast<size_t>(take));
                delivered += take;
                continue;
            }
            const bool usable = m_streamValid && m_streamOut <= pos && m_streamOut >= point.out;
            if (!usable) {
                // Reads that jump about are worth keeping inflated.
                if (!m_streamValid || m_streamOut > pos || pos - m_streamOut >= FIRST_SPACING) {
                    enableCaching();
                }
                restart(k);
            } else if (pos - m_streamOut >= FIRST_SPACING) {
                enableCaching();
            }
            const unsigned char* data = nullptr;
            const int64_t spanStart = m_streamOut;
            const int64_t produced = produce(data);
            if (produced == 0) {
                continue; // the end is now known
            }
            const int64_t spanEnd = spanStart + produced;
            if (spanEnd > pos) {
                const int64_t take = std::min(spanEnd - pos, count - delivered);
                std::memcpy(out + delivered, data + (pos - spanStart), static_cast<size_t>(take));
                delivered += take;
            }
        }
    } catch (const std::exception& e) {
        m_error = e.what();
        m_streamValid = false;
        m_collecting = false;
        m_collected.clear();
        *failedOut = true;
        return delivered;
    }
    finishChunk();
    return delivered;
}

void GzipIndexedReader::finishChunk()
{
    // A span kept only in part would be inflated again by every later read in it.
    if (!m_collecting || !m_streamValid || g_cacheUsed.load() + 2 * spacing() > cacheBudget()) {
        return;
    }
    try {
        const size_t chunk = m_chunkIndex;
        const unsigned char* data = nullptr;
        while (m_collecting && m_chunkIndex == chunk && produce(data) > 0) {
        }
    } catch (const std::exception&) {
        // The damage is reported to whoever reads there.
        m_streamValid = false;
        m_collecting = false;
        m_collected.clear();
    }
}
