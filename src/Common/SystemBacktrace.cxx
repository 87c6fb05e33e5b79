#include "SystemBacktrace.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <execinfo.h>

using namespace pelio;

namespace {

bool s_captureWarned = false;

std::vector<AString> symbolLines(void* const* frames, int count)
{
    std::vector<AString> lines;
    if (count <= 0) {
        return lines;
    }
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) {
        return lines;
    }
    lines.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        lines.emplace_back(AString(symbols[i]));
    }
    std::free(symbols);
    return lines;
}

std::vector<AString> currentStackLines()
{
    std::vector<void*> frames(SystemBacktrace::MAXIMUM_TEXT_FRAMES, nullptr);
    const int count = backtrace(frames.data(), SystemBacktrace::MAXIMUM_TEXT_FRAMES);
    return symbolLines(frames.data(), count);
}

} // namespace

SystemBacktrace::SystemBacktrace() = default;

SystemBacktrace::~SystemBacktrace() = default;

AString SystemBacktrace::toSymbolString() const
{
    AString s;
    for (const AString& line : symbolLines(m_frames.data(), m_count)) {
        s += line;
        s += QLatin1Char('\n');
    }
    return s;
}

AString SystemBacktrace::getBackTrace()
{
    AString s;
    for (const AString& line : currentStackLines()) {
        s += line;
        s += QLatin1Char('\n');
    }
    return s;
}

void SystemBacktrace::getBackTrace(std::vector<AString>& backTraceOut)
{
    backTraceOut = currentStackLines();
}

void SystemBacktrace::getBackTrace(SystemBacktrace& backTraceOut)
{
    backTraceOut.m_frames.assign(MAXIMUM_CAPTURED_FRAMES, nullptr);
    const int count = backtrace(backTraceOut.m_frames.data(), MAXIMUM_CAPTURED_FRAMES);
    backTraceOut.m_count = std::max(count, 0);
    backTraceOut.m_frames.resize(size_t(backTraceOut.m_count));
    backTraceOut.m_frames.shrink_to_fit();
    if (backTraceOut.m_count == MAXIMUM_CAPTURED_FRAMES && !s_captureWarned) {
        s_captureWarned = true;
        std::cerr << "PROGRAMMER WARNING: SystemUtilities::getBackTrace() size=" << MAXIMUM_CAPTURED_FRAMES
                  << " for callstack may be too small (or infinite loop) at line " << __LINE__ << " in " << __FILE__
                  << std::endl;
    }
}
