#pragma once

#include "PelioObject.h"

namespace pelio {

/// Base of every undoable edit. The undo stack runs redo and undo; both return
/// false and fill the error message on failure.
class PelioUndoCommand : public PelioObject
{
public:
    PelioUndoCommand();
    ~PelioUndoCommand() override;

    /// Absorbs a later command into this one; kinds that merge override it.
    virtual bool mergeWith(const PelioUndoCommand* command);
    virtual bool redo(AString& errorMessageOut) = 0;
    virtual bool undo(AString& errorMessageOut) = 0;

    AString getDescription() const { return m_description; }
    void setDescription(const AString& description) { m_description = description; }

    bool isMergeEnabled() const { return m_mergeEnabled; }
    void setMergeEnabled(bool mergeEnabled) { m_mergeEnabled = mergeEnabled; }

    /// Window in which the running redo or undo was asked; -1 when not running.
    int32_t getWindowIndex() const { return m_windowIndex; }
    void setWindowIndex(int32_t windowIndex) { m_windowIndex = windowIndex; }

private:
    PelioUndoCommand(const PelioUndoCommand&) = delete;
    PelioUndoCommand& operator=(const PelioUndoCommand&) = delete;

    AString m_description;
    int32_t m_windowIndex = -1;
    bool m_mergeEnabled = false;
};

} // namespace pelio
