#pragma once

#include <vector>

#include "AString.h"

namespace pelio {

/// A captured call stack kept as raw addresses; symbols are looked up only
/// when the text is asked for. Also holds the back-trace services that the
/// system utilities offer.
class SystemBacktrace
{
public:
    SystemBacktrace();
    virtual ~SystemBacktrace();
    SystemBacktrace(const SystemBacktrace&) = default;
    SystemBacktrace& operator=(const SystemBacktrace&) = default;

    /// Symbol text of the captured frames, one per line; empty when none.
    AString toSymbolString() const;

    /// Current call stack, one symbol line per frame (newline-terminated); at most 1024 frames.
    static AString getBackTrace();
    /// Clears the vector, then appends one symbol line per frame.
    static void getBackTrace(std::vector<AString>& backTraceOut);
    /// Captures at most 512 raw frame addresses into the object.
    static void getBackTrace(SystemBacktrace& backTraceOut);

    static constexpr int MAXIMUM_TEXT_FRAMES = 1024;
    static constexpr int MAXIMUM_CAPTURED_FRAMES = 512;

private:
    std::vector<void*> m_frames;
    int m_count = 0;
};

} // namespace pelio
