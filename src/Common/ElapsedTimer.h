#pragma once

#include <cstdint>

#include "PelioObject.h"

namespace pelio {

/// Wall-clock stopwatch with microsecond resolution.
class ElapsedTimer : public PelioObject
{
public:
    ElapsedTimer();
    ~ElapsedTimer() override;

    void start();
    void reset();
    bool isStarted() const { return m_started; }

    double getElapsedTimeMilliseconds() const;
    double getElapsedTimeSeconds() const;

    void printSeconds(const AString& label) const;

    AString toString() const override;

private:
    int64_t m_startSeconds;
    int64_t m_startMicroseconds;
    bool m_started;
};

} // namespace pelio
