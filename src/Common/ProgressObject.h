#pragma once

#include <vector>

#include "AString.h"

namespace pelio {

class LevelProgress;

/// Node of a tree of weighted progress reporters; announces every change as an EventProgressUpdate.
class ProgressObject
{
public:
    ProgressObject(float weight, float resolution = 0.01f);
    ~ProgressObject();

    ProgressObject(const ProgressObject&) = delete;
    ProgressObject& operator=(const ProgressObject&) = delete;

    /// A child owned by this object, or this object itself when it is disabled.
    ProgressObject* addAlgorithm(float weight, float childResolution = 0.01f);

    void algorithmStartSentinel();
    bool isDisabled() const { return m_disabled; }
    void setInternalWeight(const float& weight);
    void forceFinish();
    float getCurrentProgressFraction() const;
    float getCurrentProgressPercent() const;
    const AString& getTaskDescription() const { return m_taskDescription; }

    void updateProgress();
    void finishLevel();

    struct ProgressInfo
    {
        ProgressObject* m_child;
        float m_weight;
        float m_progress;
        bool m_finished;
    };

private:
    enum class Announce
    {
        STARTED,
        TASK,
        AMOUNT,
        FINISHED
    };

    void recomputeTotalWeight();
    void announce(Announce what);

    std::vector<ProgressInfo> m_children;
    float m_totalWeight;
    float m_internalWeight;
    float m_internalProgress = 0.0f;
    float m_currentProgress = 0.0f;
    float m_lastPassedProgress = 0.0f;
    float m_resolution;
    AString m_taskDescription;
    ProgressObject* m_parent = nullptr;
    int32_t m_indexInParent = -1;
    bool m_started = false;
    bool m_disabled = false;
    bool m_finished = false;

    friend class LevelProgress;
};

/// Reports the progress of one level of work on a ProgressObject; a null object is accepted and ignored.
class LevelProgress
{
public:
    LevelProgress(ProgressObject* myProgObj, float finishedProgress = 1.0f, float internalWeight = 1.0f,
                  float resolution = 0.001f);
    ~LevelProgress();

    LevelProgress(const LevelProgress&) = delete;
    LevelProgress& operator=(const LevelProgress&) = delete;

    void reportProgress(float currentTotal);
    void setTask(const AString& taskDescription);

private:
    float m_finishedProgress;
    float m_lastReported = 0.0f;
    float m_resolution;
    ProgressObject* m_progObj;
};

} // namespace pelio
