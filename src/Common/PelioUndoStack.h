#pragma once

#include <deque>

#include "PelioObject.h"

namespace pelio {

class PelioUndoCommand;

/// Ordered executed commands of one editor. Commands below the index are
/// applied, those at and above it are undone. Owns every command it holds.
class PelioUndoStack : public PelioObject
{
public:
    PelioUndoStack();
    ~PelioUndoStack() override;

    void clear();
    int32_t count() const;
    int32_t index() const { return m_undoStackIndex; }
    bool canUndo() const;
    bool canRedo() const;
    AString undoText() const;
    AString redoText() const;
    const PelioUndoCommand* command(int32_t position) const;
    void deleteCommandAtIndex(int32_t position);

    /// Takes ownership of a command that has already been executed.
    void push(PelioUndoCommand* command);
    /// Runs the command's redo, then pushes it whether or not the redo succeeded.
    bool pushAndRedo(PelioUndoCommand* command, int32_t windowIndex, AString& errorMessageOut);

    bool redoInWindow(int32_t windowIndex, AString& errorMessageOut);
    bool redo(AString& errorMessageOut);
    bool undoInWindow(int32_t windowIndex, AString& errorMessageOut);
    bool undo(AString& errorMessageOut);
    bool undoAll(AString& errorMessageOut);

    /// 0 means no limit; only accepted while the stack is empty.
    void setUndoLimit(int32_t undoLimit);
    int32_t undoLimit() const { return m_undoLimit; }

protected:
    virtual bool redoCommand(PelioUndoCommand* command, AString& errorMessageOut);
    virtual bool undoCommand(PelioUndoCommand* command, AString& errorMessageOut);

private:
    PelioUndoStack(const PelioUndoStack&) = delete;
    PelioUndoStack& operator=(const PelioUndoStack&) = delete;

    std::deque<PelioUndoCommand*> m_undoStack;
    int32_t m_undoStackIndex = 0;
    int32_t m_undoLimit = 0;
};

} // namespace pelio
