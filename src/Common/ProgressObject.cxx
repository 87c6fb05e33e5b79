#include "ProgressObject.h"

#include <algorithm>

#include "EventManager.h"
#include "EventProgressUpdate.h"

using namespace pelio;

ProgressObject::ProgressObject(float weight, float resolution)
    : m_totalWeight(weight), m_internalWeight(weight), m_resolution(resolution)
{
}

ProgressObject::~ProgressObject()
{
    finishLevel();
    /* each child finishes itself and marks its entry; this object, finished already, ignores that */
    for (ProgressInfo& info : m_children) {
        delete info.m_child;
        info.m_child = nullptr;
    }
}

ProgressObject* ProgressObject::addAlgorithm(float weight, float childResolution)
{
    if (m_disabled) {
        return this;
    }
    ProgressObject* child = new ProgressObject(weight, childResolution);
    child->m_parent = this;
    child->m_indexInParent = static_cast<int32_t>(m_children.size());
    m_children.push_back(ProgressInfo{child, weight, 0.0f, false});
    recomputeTotalWeight();
    return child;
}

void ProgressObject::algorithmStartSentinel()
{
    if (m_started) {
        m_disabled = true;
    } else {
        m_started = true;
    }
}

void ProgressObject::setInternalWeight(const float& weight)
{
    m_internalWeight = weight;
    recomputeTotalWeight();
}

void ProgressObject::recomputeTotalWeight()
{
    float total = m_internalWeight;
    for (const ProgressInfo& info : m_children) {
        total += info.m_weight;
    }
    m_totalWeight = total;
}

void ProgressObject::forceFinish()
{
    finishLevel();
}

float ProgressObject::getCurrentProgressFraction() const
{
    if (m_totalWeight <= 0.0f) {
        return 0.0f;
    }
    return m_currentProgress / m_totalWeight;
}

float ProgressObject::getCurrentProgressPercent() const
{
    if (m_totalWeight <= 0.0f) {
        return 0.0f;
    }
    return m_currentProgress * 100.0f / m_totalWeight;
}

void ProgressObject::updateProgress()
{
    if (m_disabled || m_finished) {
        return;
    }
    /* weighted mean of the own work and the children, counted in units of weight */
    float done = m_internalProgress * m_internalWeight;
    for (const ProgressInfo& info : m_children) {
        done += (info.m_finished ? info.m_weight : info.m_weight * info.m_progress);
    }
    float fraction = 0.0f;
    if (m_totalWeight > 0.0f) {
        if (done >= m_totalWeight) {
            fraction = 1.0f;
        } else if (done > 0.0f) {
            fraction = done / m_totalWeight;
        }
    }
    m_currentProgress = fraction * m_totalWeight;

    if (m_parent != nullptr) {
        m_parent->m_children[m_indexInParent].m_progress = fraction;
        if ((fraction - m_lastPassedProgress) > m_resolution) {
            m_lastPassedProgress = fraction;
            m_parent->updateProgress();
        }
    }
    announce(Announce::AMOUNT);
}

void ProgressObject::finishLevel()
{
    if (m_finished) {
        return;
    }
    m_currentProgress = m_totalWeight;
    m_finished = true;
    if (m_parent != nullptr) {
        m_parent->m_children[m_indexInParent].m_finished = true;
        m_parent->updateProgress();
    }
    announce(Announce::FINISHED);
}

void ProgressObject::announce(Announce what)
{
    EventProgressUpdate event(this);
    switch (what) {
    case Announce::STARTED:
        event.setStarting(true);
        break;
    case Announce::TASK:
        event.setTaskChanged(true);
        break;
    case Announce::AMOUNT:
        event.setAmountChanged(true);
        break;
    case Announce::FINISHED:
        event.setFinished(true);
        break;
    }
    /* no event manager (a program that shows no progress) means nobody to tell */
    EventManager* eventManager = EventManager::get();
    if (eventManager != nullptr) {
        eventManager->sendEvent(event.getPointer());
    }
}

LevelProgress::LevelProgress(ProgressObject* myProgObj, float finishedProgress, float internalWeight, float resolution)
    : m_finishedProgress(finishedProgress), m_resolution(std::max(resolution, 0.001f)), m_progObj(myProgObj)
{
    if (m_progObj != nullptr) {
        m_progObj->setInternalWeight(internalWeight);
        m_progObj->announce(ProgressObject::Announce::STARTED);
    }
}

LevelProgress::~LevelProgress()
{
    if (m_progObj != nullptr) {
        try {
            m_progObj->finishLevel();
        } catch (...) {
            /* a destructor must not throw; a listener's failure is not the algorithm's */
        }
    }
}

void LevelProgress::reportProgress(float currentTotal)
{
    if ((m_progObj == nullptr) || m_progObj->isDisabled()) {
        return;
    }
    float fraction = currentTotal / m_finishedProgress;
    if (fraction > 1.0f) {
        fraction = 1.0f;
    }
    if (fraction < m_lastReported) {
        fraction = m_lastReported;
    }
    m_progObj->m_internalProgress = fraction;
    if ((fraction - m_lastReported) > m_resolution) {
        m_lastReported = fraction;
        m_progObj->updateProgress();
    }
}

void LevelProgress::setTask(const AString& taskDescription)
{
    if (m_progObj != nullptr) {
        m_progObj->m_taskDescription = taskDescription;
        m_progObj->announce(ProgressObject::Announce::TASK);
    }
}
