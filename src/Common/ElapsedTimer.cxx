#include "ElapsedTimer.h"

#include <chrono>
#include <iostream>

using namespace pelio;

namespace {

void wallClockNow(int64_t& seconds, int64_t& microseconds)
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    seconds = us / 1000000;
    microseconds = us % 1000000;
}

} // namespace

ElapsedTimer::ElapsedTimer() : m_startSeconds(0), m_startMicroseconds(0), m_started(false) {}

ElapsedTimer::~ElapsedTimer() {}

void ElapsedTimer::start()
{
    wallClockNow(m_startSeconds, m_startMicroseconds);
    m_started = true;
}

void ElapsedTimer::reset()
{
    start();
}

double ElapsedTimer::getElapsedTimeMilliseconds() const
{
    int64_t seconds = 0;
    int64_t microseconds = 0;
    wallClockNow(seconds, microseconds);
    const double diffSeconds = static_cast<double>(seconds - m_startSeconds);
    const double diffMicro = static_cast<double>(microseconds - m_startMicroseconds);
    return diffSeconds * 1000.0 + diffMicro / 1000.0;
}

double ElapsedTimer::getElapsedTimeSeconds() const
{
    return getElapsedTimeMilliseconds() / 1000.0;
}

void ElapsedTimer::printSeconds(const AString& label) const
{
    std::cout << label << " " << getElapsedTimeSeconds() << " seconds" << std::endl;
}

AString ElapsedTimer::toString() const
{
    return "ElapsedTimer";
}
