#include "EventProgressUpdate.h"

using namespace pelio;

EventProgressUpdate::EventProgressUpdate(ProgressObject* progressObject)
    : Event(EventTypeEnum::EVENT_PROGRESS_UPDATE), m_minimumProgressValue(0), m_maximumProgressValue(100),
      m_progressValue(0), m_progressObject(progressObject)
{
}

EventProgressUpdate::EventProgressUpdate() : Event(EventTypeEnum::EVENT_PROGRESS_UPDATE) {}

EventProgressUpdate::EventProgressUpdate(const int minimumProgressValue, const int maximumProgressValue,
                                         const int progressValue, const QString& progressMessage)
    : Event(EventTypeEnum::EVENT_PROGRESS_UPDATE), m_minimumProgressValue(minimumProgressValue),
      m_maximumProgressValue(maximumProgressValue), m_progressValue(progressValue), m_progressMessage(progressMessage)
{
}

EventProgressUpdate::EventProgressUpdate(const QString& progressMessage)
    : Event(EventTypeEnum::EVENT_PROGRESS_UPDATE), m_progressMessage(progressMessage)
{
}

EventProgressUpdate::~EventProgressUpdate() = default;

void EventProgressUpdate::setProgress(const int progressValue, const QString& progressMessage)
{
    m_progressValue = progressValue;
    m_progressMessage = progressMessage;
}

void EventProgressUpdate::setProgressMessage(const QString& progressMessage)
{
    m_progressMessage = progressMessage;
}
