#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct z_stream_s;

namespace pelio {

/// Reads a gzip file at any uncompressed position without inflating from the start each time.
///
/// On the way through the stream it keeps access points (the compressed position
/// and the 32 KiB of output before it) every megabyte or so; a read elsewhere
/// restarts from the nearest point before it. Once the reads jump about, the
/// inflated spans between points are also kept in memory while a process-wide
/// budget allows (PELIO_GZIP_CACHE_MB, default a quarter of physical memory), so
/// a file that fits is inflated about once whatever the order of the reads.
///
/// Concatenated members read as one stream and trailing non-gzip bytes are
/// ignored, as zlib's gzip reader does; a file that does not start with the gzip
/// magic is read as it is. Each member's CRC and length are checked.
class GzipIndexedReader
{
public:
    /// The file stays owned by the caller and must outlive the reader.
    explicit GzipIndexedReader(std::FILE* file);
    ~GzipIndexedReader();

    GzipIndexedReader(const GzipIndexedReader&) = delete;
    GzipIndexedReader& operator=(const GzipIndexedReader&) = delete;

    /// Reads up to count bytes from the uncompressed position. Returns the number
    /// read; fewer means the end of the data, or an error when failedOut is set
    /// (corrupt or truncated data, or a failing disk), described by errorText().
    int64_t read(int64_t position, void* dataOut, int64_t count, bool* failedOut);

    const std::string& errorText() const { return m_error; }

    /// Number of access points kept so far.
    int64_t numAccessPoints() const { return static_cast<int64_t>(m_points.size()); }

    /// Bytes that all readers of the process may keep inflated.
    static int64_t cacheBudget();

    /// Replaces the budget from the environment; 0 keeps nothing inflated.
    static void setCacheBudget(int64_t bytes);

private:
    struct AccessPoint
    {
        int64_t out = 0;
        int64_t in = 0;
        int bits = -1; // -1: a member header starts at `in`
        uint32_t crc = 0;
        int64_t memberOut = 0;
        std::vector<unsigned char> window;
        std::vector<unsigned char> chunk; // inflated bytes up to the next point, when kept
        bool cached = false;
    };

    int64_t readPlain(int64_t position, unsigned char* out, int64_t count, bool* failedOut);
    void restart(size_t pointIndex);
    int64_t produce(const unsigned char*& data);
    void seekInput(int64_t offset);
    bool refillInput();
    int nextByte();
    void readMemberHeader();
    void finishMember();
    void addPointHere();
    void endChunk();
    void enableCaching();
    void finishChunk();
    int64_t spacing() const;
    void releaseCache();

    std::FILE* m_file;
    bool m_plain = false;
    z_stream_s* m_strm = nullptr;
    std::vector<unsigned char> m_in;
    int64_t m_inFileOffset = 0;
    std::vector<unsigned char> m_history;
    size_t m_historyLength = 0;

    enum class StreamState
    {
        MEMBER_HEADER,
        DEFLATE,
        END
    };
    StreamState m_state = StreamState::MEMBER_HEADER;
    bool m_streamValid = false;
    int64_t m_streamOut = 0;
    int64_t m_memberOut = 0;
    uint32_t m_crc = 0;
    int64_t m_totalOut = -1;

    std::vector<AccessPoint> m_points;
    size_t m_chunkIndex = 0;
    bool m_collecting = false;
    std::vector<unsigned char> m_collected;
    bool m_caching = false;
    int64_t m_cachedBytes = 0;

    std::string m_error;
};

} // namespace pelio
