#pragma once

#include <QString>

#include "Event.h"

namespace pelio {

class ProgressObject;

/// Progress of a long operation; a listener may set the cancelled flag to ask
/// the sender to stop. A value of -1 and an empty message mean "not given".
class EventProgressUpdate : public Event
{
public:
    /// Built by a progress object: range 0 to 100, value 0; the object is borrowed.
    explicit EventProgressUpdate(ProgressObject* progressObject);
    EventProgressUpdate();
    EventProgressUpdate(const int minimumProgressValue, const int maximumProgressValue, const int progressValue,
                        const QString& progressMessage);
    explicit EventProgressUpdate(const QString& progressMessage);
    ~EventProgressUpdate() override;

    void setProgress(const int progressValue, const QString& progressMessage);
    void setProgressMessage(const QString& progressMessage);

    int getMinimumProgressValue() const { return m_minimumProgressValue; }
    int getMaximumProgressValue() const { return m_maximumProgressValue; }
    int getProgressValue() const { return m_progressValue; }
    QString getProgressMessage() const { return m_progressMessage; }

    bool isCancelled() const { return m_cancelled; }
    void setCancelled(const bool cancelled) { m_cancelled = cancelled; }

    /// The progress object that sent this event; null for the other constructors.
    ProgressObject* getProgressObject() const { return m_progressObject; }

    // What changed on the progress object; set by the sender before sending.
    bool isStarting() const { return m_starting; }
    void setStarting(const bool starting) { m_starting = starting; }
    bool isTaskChanged() const { return m_taskChanged; }
    void setTaskChanged(const bool taskChanged) { m_taskChanged = taskChanged; }
    bool isAmountChanged() const { return m_amountChanged; }
    void setAmountChanged(const bool amountChanged) { m_amountChanged = amountChanged; }
    bool isFinished() const { return m_finished; }
    void setFinished(const bool finished) { m_finished = finished; }

private:
    int m_minimumProgressValue = -1;
    int m_maximumProgressValue = -1;
    int m_progressValue = -1;
    QString m_progressMessage;
    bool m_cancelled = false;

    ProgressObject* m_progressObject = nullptr;
    bool m_starting = false;
    bool m_taskChanged = false;
    bool m_amountChanged = false;
    bool m_finished = false;
};

} // namespace pelio
